"""The laundry set: the clothes box, the washing machine with its drum, switch,
lights and handle, the detergent; the basket, ironing board, iron and the shelf
for folded clothes; eight garments, each dirty, clean, spread on the board with
its wrinkles, and folded. Positions are design units, y upwards; in a picture
y runs downwards."""
import math
import random

from svglib import C, NOSTROKE, OBJ, OUTLINE, circle, ellipse, group, line, path, rect, shadow, shine
from ui import star

WP = "Content/washing_place/"
IC = "Content/iron_clothes/"

# --- the eight garments -----------------------------------------------------------
# Each is drawn in a 200 x 160 box (centre (100, 80)) and scaled to the picture it
# goes into, so the dirty, clean, ironed and folded looks are one garment.

GARMENTS = [
    # (kind, colour, darker partner, detail colour)
    ("tshirt", "red", "red_d", "yellow"),
    ("trousers", "blue", "blue_d", "sky"),
    ("dress", "pink", "#e07a9c", "white"),
    ("socks", "yellow", "yellow_d", "orange"),
    ("sweater", "green", "green_d", "white"),
    ("shorts", "orange", "orange_d", "yellow"),
    ("towel", "purple", "purple_d", "pink_l"),
    ("shirt", "sky", "#5fb6e0", "white"),
]


def outline_of(kind):
    """The garment's outline path in its 200 x 160 box."""
    if kind == "tshirt":
        return ("M72 14 Q100 30 128 14 L176 40 L160 76 L140 68 L140 148 L60 148 L60 68 L40 76 "
                "L24 40 Z")
    if kind == "trousers":
        return "M56 8 L144 8 L156 150 L112 150 L100 58 L88 150 L44 150 Z"
    if kind == "dress":
        return ("M78 10 Q100 22 122 10 L134 16 L126 58 Q150 98 172 150 L28 150 Q50 98 74 58 "
                "L66 16 Z")
    if kind == "socks":
        return ("M30 12 L72 12 L72 96 Q72 118 96 124 L104 128 Q114 148 92 150 L52 150 Q28 150 30 122 Z "
                "M110 12 L152 12 L152 92 Q152 114 176 120 L184 124 Q194 144 172 146 L132 146 Q108 146 110 118 Z")
    if kind == "sweater":
        return ("M70 12 Q100 26 130 12 L170 32 Q184 80 190 140 L162 146 L148 72 L144 150 L56 150 L52 72 "
                "L38 146 L10 140 Q16 80 30 32 Z")
    if kind == "shorts":
        return "M44 26 L156 26 L174 130 L114 136 L100 84 L86 136 L26 130 Z"
    if kind == "towel":
        return "M26 16 L174 16 Q180 16 180 22 L180 142 Q180 148 174 148 L26 148 Q20 148 20 142 L20 22 Q20 16 26 16 Z"
    if kind == "shirt":
        return ("M74 12 L100 24 L126 12 L172 36 L160 78 L142 70 L142 150 L58 150 L58 70 L40 78 L28 36 Z")
    raise ValueError(kind)


def details_of(kind, col_d, detail, k):
    """Seams, prints and pockets drawn over the garment; k is the inverse of the
    scale the garment is drawn at, so inner lines keep their on-screen width."""
    w = 3.2 * k
    if kind == "tshirt":
        return (path("M72 14 Q100 42 128 14", "yellow", f"stroke-width:{w}") + star(100, 96, 26, detail, w)
                + line("M60 68 L60 60 M140 68 L140 60", w, col_d))
    if kind == "trousers":
        return (line("M56 22 L144 22", w) + line("M100 22 L100 58", w, C["blue_d"])
                + line("M64 34 Q74 48 88 34 M136 34 Q126 48 112 34", w, C["sky"])
                + circle(100, 15, 3.2, "yellow", f"stroke-width:{w * 0.8}"))
    if kind == "dress":
        dots = "".join(circle(x, y, 6, detail, f"stroke-width:{w * 0.7}")
                       for x, y in ((86, 80), (112, 96), (74, 122), (100, 128), (130, 124), (98, 40)))
        return dots + path("M74 58 Q100 68 126 58", "none", f"fill:none;stroke-width:{w}")
    if kind == "socks":
        return (line("M30 30 L72 30 M30 46 L72 46 M110 30 L152 30 M110 46 L152 46", 6 * k, C[detail])
                + path("M84 126 Q104 124 104 144 Q96 150 88 150 Z", C["orange_d"], f"stroke-width:{w * 0.8}")
                + path("M164 122 Q184 120 184 140 Q176 146 168 146 Z", C["orange_d"], f"stroke-width:{w * 0.8}"))
    if kind == "sweater":
        return (line("M56 108 L144 108 M56 122 L144 122", 6 * k, C[detail])
                + line("M13 126 L40 132 M187 126 L160 132", 6 * k, C[detail])
                + path("M70 12 Q100 40 130 12", C["green_d"], f"stroke-width:{w}"))
    if kind == "shorts":
        return (line("M44 40 L156 40", w) + line("M100 40 L100 84", w, C["orange_d"])
                + line("M92 30 Q96 48 88 56 M108 30 Q104 48 112 56", w * 0.8, C["red"])
                + rect(128, 60, 24, 22, detail, 4, f"stroke-width:{w * 0.8}"))
    if kind == "towel":
        return (line("M20 44 L180 44 M20 120 L180 120", 9 * k, C[detail])
                + line("M40 148 L40 156 M60 148 L60 156 M80 148 L80 156 M100 148 L100 156 M120 148 L120 156 "
                       "M140 148 L140 156 M160 148 L160 156", w, C["purple_d"]))
    if kind == "shirt":
        buttons = "".join(circle(100, y, 4, "white", f"stroke-width:{w * 0.7}") for y in (50, 78, 106, 132))
        return (path("M74 12 L100 24 L88 44 Z M126 12 L100 24 L112 44 Z", "white", f"stroke-width:{w}")
                + line("M100 24 L100 150", w, col_d) + buttons
                + rect(116, 62, 18, 18, C["white"], 3, f"fill-opacity:0.6;stroke-width:{w * 0.8}"))
    raise ValueError(kind)


def garment(i, k=1.0):
    kind, col, col_d, detail = GARMENTS[i - 1]
    return path(outline_of(kind), col) + details_of(kind, C.get(col_d, col_d), detail, k)


def stains(i):
    """Brown smudges and mud drops on a dirty garment, different for each."""
    rnd = random.Random(700 + i)
    body = ""
    for _ in range(3):
        x, y = rnd.uniform(56, 144), rnd.uniform(50, 130)
        rx, ry = rnd.uniform(12, 20), rnd.uniform(8, 13)
        body += ellipse(f"{x:.1f}", f"{y:.1f}", f"{rx:.1f}", f"{ry:.1f}", "#8a5a3b",
                        "fill-opacity:0.75;stroke:none")
        body += circle(f"{x + rx + 6:.1f}", f"{y - 4:.1f}", 4, "#8a5a3b", "fill-opacity:0.75;stroke:none")
    for _ in range(6):
        body += circle(f"{rnd.uniform(50, 150):.1f}", f"{rnd.uniform(40, 140):.1f}", f"{rnd.uniform(2, 3.5):.1f}",
                       "#6b4330", "fill-opacity:0.8;stroke:none")
    return body


def sparkle(x, y, r):
    d = (f"M{x} {y - r} Q{x + r * 0.18} {y - r * 0.18} {x + r} {y} Q{x + r * 0.18} {y + r * 0.18} {x} {y + r} "
         f"Q{x - r * 0.18} {y + r * 0.18} {x - r} {y} Q{x - r * 0.18} {y - r * 0.18} {x} {y - r} Z")
    return path(d, "#ffffff", "stroke-width:2.5")


CLOTHES_W, CLOTHES_H = 180, 150
CLOTHES_NOTE = ("180 x 150, dirty and clean the same size: eight of them fit in the 360 px box (x 180-320, "
                "y 110-150), and one fits the 196 px drum it is dropped into")


def small_clothes(i, dirty):
    s = 0.86
    inner = garment(i, 1 / s)
    if dirty:
        inner += stains(i)
        # creases of a crumpled garment
        inner += line("M70 60 Q84 70 76 84 M128 96 Q118 108 128 122", 3 / s, OUTLINE)
    body = group(inner, 90 - 100 * s, 75 - 80 * s + 2, s) if not dirty else (
        f'<g class="o" transform="translate(90 77) rotate({(-6, 5, -4, 7, -5, 4, -7, 6)[i - 1]}) '
        f'translate({-100 * s} {-80 * s}) scale({s})" style="stroke-width:{OBJ / s:.3f}">{inner}</g>')
    if not dirty:
        body += sparkle(24, 26, 13) + sparkle(158, 120, 10) + sparkle(160, 22, 8)
    return group(body)


IRON_W, IRON_H = 532, 425
IRON_NOTE = ("532 x 425: the clothes lie on the board at (400, 444) and their wrinkles are a child at "
             "(266, 212.5), the picture's centre, so both pictures are the same size")


def spread(i):
    s = 2.6
    return group(shadow(266, 405, 200, 12) + group(garment(i, 1 / s), 266 - 100 * s, 212.5 - 80 * s, s))


def wrinkles(i):
    """Crease lines in the garment's darker colour, kept inside its outline."""
    s = 2.6
    kind, col, col_d, _ = GARMENTS[i - 1]
    rnd = random.Random(900 + i)
    d = ""
    for _ in range(9):
        x, y = rnd.uniform(40, 160), rnd.uniform(24, 140)
        a = rnd.uniform(-0.6, 0.6)
        L = rnd.uniform(22, 40)
        dx, dy = L * math.cos(a), L * math.sin(a)
        d += (f"M{x - dx:.1f} {y - dy:.1f} Q{x - dx / 3:.1f} {y - dy / 3 - 7:.1f} {x:.1f} {y:.1f} "
              f"T{x + dx:.1f} {y + dy:.1f} ")
    clip = f'<clipPath id="g{i}"><path d="{outline_of(kind)}"/></clipPath>'
    inner = (f'<g clip-path="url(#g{i})">'
             + path(outline_of(kind), "#ffffff", "fill-opacity:0.22;stroke:none")
             + line(d, 9 / s, OUTLINE) + line(d, 5 / s, C.get(col_d, col_d)) + "</g>")
    return group(inner, 266 - 100 * s, 212.5 - 80 * s, s), clip


FOLD_W, FOLD_H = 180, 170
FOLD_NOTE = ("180 x 170: ironed clothes go to (574, 188.5) (tags 1-4) or (771, 188.5) (tags 5-8) on the "
             "shelf, one on top of the other at the same place; each picture draws its garment one layer "
             "higher than the one put there before it, so the pile grows in the shelf's 183 px opening")


def folded(i):
    kind, col, col_d, detail = GARMENTS[i - 1]
    col_d = C.get(col_d, col_d)
    level = 8 - i if i >= 5 else 4 - i  # tags 8 and 4 go first, at the bottom
    y = FOLD_H - 8 - 38 * (level + 1)
    x0, x1 = 18, 162
    body = rect(x0, y, x1 - x0, 36, col, 10)
    body += line(f"M{x0 + 10} {y + 26} L{x1 - 10} {y + 26}", 3, col_d)
    cx = 90
    if kind in ("tshirt", "sweater", "shirt"):
        # the collar on top of the folded pile
        body += path(f"M{cx - 22} {y} Q{cx} {y + 16} {cx + 22} {y}", "yellow" if kind == "tshirt" else detail,
                     "stroke-width:3")
    if kind == "tshirt":
        body += star(cx, y + 15, 9, detail, 2.5)
    elif kind == "sweater":
        body += line(f"M{x0 + 4} {y + 18} L{x1 - 4} {y + 18}", 5, C[detail])
    elif kind == "shirt":
        body += "".join(circle(cx, y + yy, 3, "white", "stroke-width:2") for yy in (12, 22))
    elif kind == "trousers":
        body += line(f"M{x0 + 4} {y + 8} L{x1 - 4} {y + 8}", 3) + circle(cx, y + 8, 3, "yellow", "stroke-width:2")
    elif kind == "dress":
        body += "".join(circle(x, y + 14, 4, detail, "stroke-width:2") for x in (50, 80, 110, 140))
    elif kind == "socks":
        body = rect(x0, y, 68, 36, col, 10) + rect(x0 + 76, y, 68, 36, col, 10)
        body += line(f"M{x0 + 4} {y + 12} L{x0 + 64} {y + 12} M{x0 + 80} {y + 12} L{x0 + 140} {y + 12}", 5, C[detail])
    elif kind == "shorts":
        body += line(f"M{x0 + 4} {y + 9} L{x1 - 4} {y + 9}", 3) + rect(118, y + 14, 18, 14, detail, 3, "stroke-width:2")
    elif kind == "towel":
        body += line(f"M{x0 + 30} {y + 2} L{x0 + 30} {y + 34} M{x1 - 30} {y + 2} L{x1 - 30} {y + 34}", 6, C[detail])
    body += shine(f"M{x0 + 8} {y + 6} L{x1 - 40} {y + 6} Q{x0 + 30} {y + 12} {x0 + 8} {y + 14} Z", 0.45)
    if level == 0:
        body = shadow(90, FOLD_H - 8, 76, 6) + body
    return group(body)


# --- washing place --------------------------------------------------------------------

BOX_W, BOX_H = 360, 200
BOX_NOTE = ("360 x 200: both halves stand at (251.5, 99), x 71.5-431.5, y -1-199; the clothes lie at "
            "x 180-320, y 110-150, between the back (drawn below them) and the front (above them), whose "
            "rim at y 119 leaves their upper halves showing")


def box(front):
    if not front:
        body = path("M20 20 L340 20 L328 190 L32 190 Z", "wood_d")
        body += path("M36 34 L324 34 L316 120 L44 120 Z", "#8a5a3b", "stroke-width:3.5")
        body += rect(16, 10, 328, 22, "wood", 8)
        return group(body)
    body = shadow(180, 194, 170, 6)
    body += path("M8 88 L352 88 L338 192 L22 192 Z", "wood")
    body += line("M14 140 L346 140", 3.5, C["wood_d"])
    body += rect(4, 80, 352, 22, "wood_l", 8)
    # a handle hole and a little painted heart
    body += rect(146, 160, 68, 18, "#6b4330", 9, "stroke-width:3.5")
    body += path("M180 126 Q168 110 160 118 Q154 128 180 142 Q206 128 200 118 Q192 110 180 126 Z", "red",
                 "stroke-width:3.5")
    body += shine("M18 90 L120 90 Q60 94 22 100 Z", 0.5)
    return group(body)


WASHER_W, WASHER_H = 500, 480
WASHER_NOTE = ("500 x 480, both looks the same size: the washer lands at (856, 319); its drum turns at "
               "(745.5, 309.5), so the door ring (radius 118) is centred at (139.5, 249.5) here; the lights "
               "sit at 0.43 and 0.5 of its width and the switch at 0.57, 0.82 and 0.83 of its height up, on "
               "the panel; the handle goes at (888, 300), just right of the ring. The machine's body spans "
               "x 6-410 (design 612-1016), so it stands whole on a 4:3 screen; the rest is clear")
DRUM_X, DRUM_Y = 139.5, 249.5


def washer(closed):
    x0, x1, top, bottom = 6, 410, 8, 460
    body = shadow((x0 + x1) / 2, 472, 210, 9)
    body += rect(x0 + 30, bottom - 14, 56, 26, "grey_d", 6) + rect(x1 - 86, bottom - 14, 56, 26, "grey_d", 6)
    body += rect(x0, top, x1 - x0, bottom - top, "white", 34)
    body += path(f"M{x0 + 10} {bottom - 30} L{x1 - 10} {bottom - 30}", "none", f"stroke:{C['grey']};stroke-width:4")
    # the panel: a detergent drawer at the left, sockets for the lights and the switch, a dial
    body += path(f"M{x0} 124 L{x1} 124", "none", "stroke-width:5")
    body += rect(x0 + 18, 30, 118, 56, "grey_l", 10, "stroke-width:4.5")
    body += rect(x0 + 52, 66, 50, 10, "grey_d", 5, "stroke-width:3")
    body += rect(192, 52, 126, 66, "grey_l", 16, "stroke-width:4")
    body += circle(362, 76, 24, "sky", "stroke-width:4.5") + line("M362 76 L362 58", 4.5)
    for a in range(0, 360, 60):
        r = math.radians(a)
        body += circle(f"{362 + 32 * math.cos(r):.1f}", f"{76 + 32 * math.sin(r):.1f}", 2.6, OUTLINE, NOSTROKE)
    # the door ring and the glass (closed) or the empty drum (open)
    body += circle(DRUM_X, DRUM_Y, 118, "grey") + circle(DRUM_X, DRUM_Y, 100, "grey_d", "stroke-width:4")
    if closed:
        body += circle(DRUM_X, DRUM_Y, 92, "#8fd0f5", "stroke-width:4")
        body += shine(f"M{DRUM_X - 62} {DRUM_Y - 20} A70 70 0 0 1 {DRUM_X - 10} {DRUM_Y - 70} "
                      f"A82 82 0 0 0 {DRUM_X - 62} {DRUM_Y - 20} Z", 0.7)
        body += shine(f"M{DRUM_X + 30} {DRUM_Y + 60} A70 70 0 0 0 {DRUM_X + 64} {DRUM_Y + 26} "
                      f"A84 84 0 0 1 {DRUM_X + 30} {DRUM_Y + 60} Z", 0.45)
    else:
        body += circle(DRUM_X, DRUM_Y, 92, "#55606e", "stroke-width:4")
        for a in range(0, 360, 45):
            r = math.radians(a)
            body += circle(f"{DRUM_X + 56 * math.cos(r):.1f}", f"{DRUM_Y + 56 * math.sin(r):.1f}", 6, "#3c4550",
                           NOSTROKE)
        body += circle(DRUM_X, DRUM_Y, 18, "#3c4550", NOSTROKE)
        # the door, swung open towards the player at the left
        body += ellipse(40, DRUM_Y, 36, 112, "grey") + ellipse(44, DRUM_Y, 24, 88, "#8fd0f5", "stroke-width:4")
        body += shine(f"M32 {DRUM_Y - 40} Q36 {DRUM_Y - 70} 44 {DRUM_Y - 78} Q40 {DRUM_Y - 50} 38 {DRUM_Y - 30} Z", 0.7)
    # bubbles painted on the side
    for x, y, r in ((330, 300, 20), (372, 352, 13), (340, 392, 9)):
        body += circle(x, y, r, "#d7eef8", "stroke-width:3.5")
        body += circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff", NOSTROKE)
    body += shine(f"M{x0 + 14} {top + 22} Q{x0 + 16} {top + 8} {x0 + 34} {top + 6} L{x0 + 160} {top + 6} "
                  f"Q{x0 + 60} {top + 12} {x0 + 20} {top + 40} Z", 0.8)
    return group(body)


DRUM_NOTE = ("196 x 196: the drum turns at (745.5, 309.5) inside the washer's 92 px glass; it fades in over "
             "the closed door while the wash runs, full of suds and tumbling colours")


def drum():
    c = 98
    body = circle(c, c, 90, "#5fb6f0")
    # tumbling clothes: coloured swirls, so the turning shows
    for k, col in enumerate(("red", "yellow", "green", "pink")):
        a = math.radians(k * 90)
        x, y = c + 44 * math.cos(a), c + 44 * math.sin(a)
        body += path(f"M{x - 22:.1f} {y:.1f} Q{x:.1f} {y - 26:.1f} {x + 22:.1f} {y:.1f} Q{x:.1f} {y + 14:.1f} "
                     f"{x - 22:.1f} {y:.1f} Z", col, "stroke-width:3.5",)
    for a, r in ((20, 12), (110, 9), (200, 14), (290, 8), (65, 7), (245, 10)):
        ra = math.radians(a)
        x, y = c + 62 * math.cos(ra), c + 62 * math.sin(ra)
        body += circle(f"{x:.1f}", f"{y:.1f}", r, "#ffffff", "fill-opacity:0.9;stroke-width:3")
    body += circle(c, c, 16, "#ffffff", "stroke-width:3.5")
    return group(body)


def switch():
    body = circle(32, 32, 26, "red_d") + circle(32, 29, 20, "red", NOSTROKE)
    body += line("M32 17 L32 30", 4.5, C["white"])
    body += path("M24 21 A13 13 0 1 0 40 21", "none", "fill:none;stroke:#ffffff;stroke-width:4.5")
    return group(body)


def light(col):
    body = circle(16, 16, 12, col, "stroke-width:4") + circle(12, 12, 4, "#ffffff", "fill-opacity:0.8;stroke:none")
    return group(body)


def handle():
    body = rect(8, 6, 30, 78, "grey_l", 14) + rect(30, 18, 22, 54, "grey_d", 10, "stroke-width:4.5")
    body += shine("M14 14 L20 12 L20 74 L14 72 Z", 0.7)
    return group(body)


BOTTLE_W, BOTTLE_H = 120, 170
BOTTLE_NOTE = ("120 x 170: the bottle waits at (292.5, 540) on the wall shelf (its base at 455) and is "
               "tipped over the washer at (510, 610); its liquid is a child at 0.65 and 0.6 of this size")


def bottle(open_cap):
    body = shadow(60, 164, 46, 5)
    body += path("M22 160 L22 70 Q22 50 42 46 L42 30 L78 30 L78 46 Q98 50 98 70 L98 160 Q60 166 22 160 Z", "blue")
    body += rect(30, 84, 60, 54, "white", 12, "stroke-width:4")
    for x, y, r in ((50, 104, 11), (70, 118, 8), (68, 98, 6)):
        body += circle(x, y, r, "sky", "stroke-width:3")
    if open_cap:
        body += rect(46, 14, 28, 18, "yellow", 5, "stroke-width:4.5") + rect(52, 4, 16, 12, "yellow_d", 4, "stroke-width:4")
    else:
        body += rect(38, 10, 44, 26, "yellow", 7)
        body += line("M46 16 L46 30 M56 16 L56 30 M66 16 L66 30 M74 16 L74 30", 3, C["yellow_d"])
    body += shine("M30 66 Q32 54 42 52 L40 150 L30 150 Z", 0.55)
    return group(body)


LIQUID_W, LIQUID_H = 230, 160
LIQUID_NOTE = ("230 x 160: a child of the bottle at 0.65 and 0.6 of its size, turned -90 inside the bottle "
               "tipped by 100, so it stands 10 degrees off upright; the bottle's mouth is at (183, 62) here "
               "and the stream lands on the washer's drawer at (214, 105)")


def liquid():
    d = "M176 58 Q200 52 210 70 Q220 90 218 108 L208 108 Q206 88 196 76 Q188 68 178 70 Z"
    body = path(d, "#7fd0ff", "stroke-width:4")
    body += ellipse(214, 110, 14, 6, "#7fd0ff", "stroke-width:3.5")
    for x, y, r in ((196, 96, 5), (226, 100, 4), (204, 120, 4)):
        body += circle(x, y, r, "#bfe8ff", "stroke-width:2.5")
    return group(body)


# --- ironing corner -------------------------------------------------------------------

BASKET_W, BASKET_H = 340, 230
BASKET_NOTE = ("340 x 230: the basket lands at (304.5, 195.5) and the eight clean clothes (180 x 150) "
               "pop up at that same point, lying over its middle")


def basket():
    body = shadow(170, 220, 160, 8)
    body += path("M14 70 L326 70 L300 212 Q170 224 40 212 Z", "wood_l")
    for k in range(1, 9):
        x = 14 + k * 312 / 9
        body += line(f"M{x:.1f} 74 L{40 + (x - 14) * 260 / 312:.1f} 210", 3.5, C["wood_d"])
    for y in (110, 150, 190):
        body += line(f"M{14 + (y - 70) * 0.18:.1f} {y} L{326 - (y - 70) * 0.18:.1f} {y}", 3.5, C["wood_d"])
    body += rect(6, 58, 328, 26, "wood", 12)
    for cx in (70, 270):
        body += path(f"M{cx - 34} 64 Q{cx - 34} 16 {cx} 16 Q{cx + 34} 16 {cx + 34} 64 L{cx + 20} 64 "
                     f"Q{cx + 20} 30 {cx} 30 Q{cx - 20} 30 {cx - 20} 64 Z", "wood", "stroke-width:4.5")
    return group(body)


SHELF_W, SHELF_H = 440, 300
SHELF_NOTE = ("440 x 300: the shelf slides to (683.5, 180), x 463.5-903.5, y 30-330; its two openings "
              "are centred on the folded clothes' places, x 110.5 and 307.5 here (design 574 and 771), "
              "their floor at 222, where the piles stand")


def shelf():
    body = shadow(210, 292, 214, 7)
    body += rect(4, 4, 412, 276, "wood", 16)
    body += rect(18, 26, 186, 196, "wood_d", 8, "stroke-width:4")
    body += rect(216, 26, 183, 196, "wood_d", 8, "stroke-width:4")
    body += rect(0, 0, 420, 26, "wood_l", 10)
    body += rect(14, 236, 392, 32, "wood_l", 8, "stroke-width:4")
    body += circle(210, 252, 6, "yellow", "stroke-width:3")
    body += shine("M8 6 L160 6 Q60 10 10 20 Z", 0.5)
    return group(body)


BOARD_W, BOARD_H = 900, 340
BOARD_NOTE = ("900 x 340: the board slides to (538, 444), x 88-988, y 274-614; the clothes (532 x 425) lie "
              "on its wide end at (400, 444) and hang over its edges, and the iron rests on its nose at "
              "(800, 444)")


def board():
    body = line("M260 250 L380 336 M380 250 L260 336", 14, OUTLINE) + line("M260 250 L380 336 M380 250 L260 336", 7, C["grey_d"])
    body += shadow(450, 300, 420, 16)
    top = "M60 40 L700 40 Q880 60 890 150 Q880 244 700 262 L60 262 Q10 262 10 151 Q10 40 60 40 Z"
    body += path(top, "#c9d3dc")
    inner = "M66 56 L700 56 Q860 72 870 151 Q860 230 700 246 L66 246 Q28 246 28 151 Q28 56 66 56 Z"
    body += path(inner, "#f0f7ff", "stroke-width:3.5")
    # a cheerful print on the cover
    for x in range(110, 760, 90):
        for y in (96, 196):
            body += circle(x + (45 if y == 196 else 0), y, 10, "#9fdcf7", "stroke:none")
    body += shine("M70 62 L640 62 Q300 70 80 86 Z", 0.6)
    return group(body)


IRON_TOOL_W, IRON_TOOL_H = 220, 160
IRON_TOOL_NOTE = ("220 x 160: the iron rests at (800, 444) on the board's nose and is rubbed over the 532 x "
                  "425 clothes; its sole plate is the bottom edge")


def iron():
    body = path("M14 136 Q30 60 120 50 L196 50 Q210 50 210 66 L210 136 Z", "teal")
    body += path("M8 136 L214 136 L214 150 Q110 156 8 150 Z", "grey", "stroke-width:5")
    body += path("M92 50 Q92 12 130 12 L176 12 Q196 12 196 32 L196 50 L176 50 L176 34 Q176 30 170 30 L134 30 "
                 "Q112 30 112 50 Z", "red")
    body += circle(150, 96, 14, "white", "stroke-width:4") + line("M150 96 L158 88", 3.5)
    body += circle(92, 110, 5, "#d7eef8", "stroke-width:2.5") + circle(60, 120, 4, "#d7eef8", "stroke-width:2.5")
    body += shine("M40 112 Q60 74 112 64 Q70 84 54 116 Z", 0.55)
    return group(body)


def pictures():
    out = [
        (WP + "box_1.png", BOX_W, BOX_H, BOX_NOTE + ". Front (drawn over the clothes)", box(True)),
        (WP + "box_2.png", BOX_W, BOX_H, BOX_NOTE + ". Back and inside (drawn under them)", box(False)),
        (WP + "washer_1.png", WASHER_W, WASHER_H, WASHER_NOTE + ". Door closed", washer(True)),
        (WP + "washer_2.png", WASHER_W, WASHER_H, WASHER_NOTE + ". Door open", washer(False)),
        (WP + "rotation.png", 196, 196, DRUM_NOTE, drum()),
        (WP + "switch.png", 64, 64, "64 x 64: the switch at 0.57 x 0.82 of the washer, pulsing 0.9-1.1, "
         "right of the two lights", switch()),
        (WP + "light_1.png", 32, 32, "32 x 32: the ready light at 0.5 of the washer's width; bright green, "
         "tinted grey while washing", light("#6fe05a")),
        (WP + "light_2.png", 32, 32, "32 x 32: the running light at 0.43 of the washer's width; bright "
         "orange, tinted grey while idle", light("#ffb13b")),
        (WP + "handle.png", 60, 90, "60 x 90, shown at 1.2: the door handle at (888, 300), its grip just "
         "over the door ring's right edge at 864", handle()),
        (WP + "detergent_1.png", BOTTLE_W, BOTTLE_H, BOTTLE_NOTE + ". Waiting, capped", bottle(False)),
        (WP + "detergent_1_1.png", BOTTLE_W, BOTTLE_H, BOTTLE_NOTE + ". Held, the cap open", bottle(True)),
        (WP + "detergent_2_1.png", LIQUID_W, LIQUID_H, LIQUID_NOTE, liquid()),
        (IC + "basket.png", BASKET_W, BASKET_H, BASKET_NOTE, basket()),
        (IC + "folded_shelf.png", SHELF_W, SHELF_H, SHELF_NOTE, shelf()),
        (IC + "ironing_board.png", BOARD_W, BOARD_H, BOARD_NOTE, board()),
        (IC + "iron.png", IRON_TOOL_W, IRON_TOOL_H, IRON_TOOL_NOTE, iron()),
    ]
    for i in range(1, 9):
        name = GARMENTS[i - 1][0]
        out.append((WP + f"dirty_clothes_{i}.png", CLOTHES_W, CLOTHES_H, CLOTHES_NOTE + f". A dirty {name}",
                    small_clothes(i, True)))
        out.append((WP + f"cleaned_clothes_{i}.png", CLOTHES_W, CLOTHES_H,
                    CLOTHES_NOTE + f". The same {name}, clean", small_clothes(i, False)))
        out.append((IC + f"iron_clothes{i}_1.png", IRON_W, IRON_H, IRON_NOTE + f". The {name}, spread flat",
                    spread(i)))
        body, clip = wrinkles(i)
        out.append((IC + f"iron_clothes{i}_2.png", IRON_W, IRON_H, IRON_NOTE + f". The {name}'s wrinkles",
                    body, clip))
        out.append((IC + f"folded_clothes_{i}.png", FOLD_W, FOLD_H, FOLD_NOTE + f". The {name}, folded",
                    folded(i)))
    return out
