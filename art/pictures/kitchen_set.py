"""The kitchen set: the dining table with its six foods, their spots, the tray,
the dirty plates and the stain; the sink with its tap, running water, puddle,
sponges, five dishes with their dirt and the soap bubbles; the plate cupboard
with its four places and plates; the carrying hand; and the three backgrounds.

Each picture is drawn in its own pixels (y downwards). Design positions are
y upwards; a note says how a picture's size follows from the layout.
"""
import math
import random

from svglib import (BG, C, NOSTROKE, OUTLINE, circle, ellipse, face, group, line, path, rect, shadow,
                    shine)
import scenery as s
from cleaning import blob

DASH = "stroke-dasharray:14 10"


def ghost(body, opacity=0.28):
    """A pale, outline-free copy of a drawing: the hint inside an outlined spot or place."""
    return f'<g style="opacity:{opacity};stroke:none">{body}</g>'


# --- dining table ------------------------------------------------------------------

FOOD_W, FOOD_H = 160, 130
FOOD_NOTE = ("160 x 130: the spots stand 184-210 points apart (closest pair (708, 503.5) and (524.5, 584.5)), "
             "so a 160-point plate fits each spot with a gap; the food on the tray sits at (870, 375.5)")
FOODS = ["spaghetti", "chicken", "salad", "soup", "breakfast", "cake"]
PLATE_RIMS = ["#8cc8f2", "#f7a03c", "#72c653", "#f99bb8", "#ffd447", "#9d6fd8"]


def plate_top(cx, cy, rx, ry, rim):
    """A plate seen from a little above: a coloured rim and a white well."""
    body = shadow(cx, cy + ry * 0.75, rx * 1.02, ry * 0.45)
    body += ellipse(cx, cy, rx, ry, rim) + ellipse(cx, cy - 2, rx * 0.74, ry * 0.7, "white", "stroke-width:3.5")
    body += shine(f"M{cx - rx * 0.82:.1f} {cy - ry * 0.1:.1f} Q{cx - rx * 0.7:.1f} {cy - ry * 0.75:.1f} "
                  f"{cx - rx * 0.2:.1f} {cy - ry * 0.9:.1f} Q{cx - rx * 0.62:.1f} {cy - ry * 0.6:.1f} "
                  f"{cx - rx * 0.82:.1f} {cy - ry * 0.1:.1f} Z", 0.5)
    return body


def food_on_plate(kind, cx=80, cy=62):
    """The food itself, on a plate of the given well centre (pixels of a 160 x 130 picture)."""
    if kind == "spaghetti":
        b = path(f"M{cx - 44} {cy + 10} Q{cx - 46} {cy - 20} {cx} {cy - 26} Q{cx + 46} {cy - 20} {cx + 44} {cy + 10} "
                 f"Q{cx} {cy + 26} {cx - 44} {cy + 10} Z", "#ffd95a")
        b += line(f"M{cx - 34} {cy + 2} Q{cx - 18} {cy - 14} {cx - 2} {cy + 4} T{cx + 32} {cy} "
                  f"M{cx - 26} {cy - 12} Q{cx - 4} {cy - 24} {cx + 20} {cy - 10} M{cx - 20} {cy + 12} Q{cx + 4} {cy + 2} {cx + 28} {cy + 12}",
                  3, C["yellow_d"])
        b += path(f"M{cx - 22} {cy - 10} Q{cx - 24} {cy - 28} {cx} {cy - 30} Q{cx + 24} {cy - 28} {cx + 22} {cy - 10} "
                  f"Q{cx} {cy} {cx - 22} {cy - 10} Z", "red", "stroke-width:3.5")
        b += circle(cx - 2, cy - 20, 9, "brown", "stroke-width:3.5") + circle(cx - 5, cy - 23, 2.5, "white", NOSTROKE)
        b += ellipse(cx + 14, cy - 26, 8, 4, "leaf", "stroke-width:3")
    elif kind == "chicken":
        b = ellipse(cx + 2, cy - 4, 38, 22, "#d98a3a")
        b += ellipse(cx - 2, cy - 10, 24, 10, "#f0b060", NOSTROKE)
        b += line(f"M{cx + 34} {cy - 8} L{cx + 50} {cy - 22}", 12, OUTLINE) + line(f"M{cx + 34} {cy - 8} L{cx + 50} {cy - 22}", 6, "white")
        b += circle(cx + 52, cy - 26, 6, "white", "stroke-width:3") + circle(cx + 47, cy - 28, 5, "white", "stroke-width:3")
        for x in (-34, -22):
            b += circle(cx + x, cy + 14, 7, "#72c653", "stroke-width:3")
        b += circle(cx - 10, cy + 16, 6, "#ef5b4c", "stroke-width:3")
    elif kind == "salad":
        rnd = random.Random(3)
        b = ""
        for _ in range(9):
            x, y = cx + rnd.uniform(-36, 36), cy + rnd.uniform(-18, 12)
            b += ellipse(x, y, 16, 10, rnd.choice(["#72c653", "#8fd46a", "#5cb85c"]), "stroke-width:3")
        for x, y in ((-18, -6), (16, -12), (6, 8)):
            b += circle(cx + x, cy + y, 9, "red", "stroke-width:3") + circle(cx + x, cy + y, 4, "#ffb3a0", NOSTROKE)
        for x, y in ((-30, 6), (28, 4)):
            b += ellipse(cx + x, cy + y, 8, 5, "#fff1a8", "stroke-width:3")
    elif kind == "soup":
        b = ellipse(cx, cy - 4, 46, 26, "#f6f1e6") + ellipse(cx, cy - 6, 36, 18, "#f7a03c", "stroke-width:3.5")
        b += ellipse(cx - 12, cy - 8, 6, 3, "#ffd08a", NOSTROKE) + ellipse(cx + 10, cy - 2, 5, 3, "#ffd08a", NOSTROKE)
        b += circle(cx + 6, cy - 10, 3, "#72c653", "stroke:none") + circle(cx - 4, cy - 2, 3, "#72c653", "stroke:none")
        b += line(f"M{cx + 30} {cy - 2} L{cx + 58} {cy - 30}", 9, OUTLINE) + line(f"M{cx + 30} {cy - 2} L{cx + 58} {cy - 30}", 4, C["grey"])
        b += line(f"M{cx - 14} {cy - 30} Q{cx - 20} {cy - 40} {cx - 14} {cy - 48} M{cx + 2} {cy - 32} Q{cx - 4} {cy - 42} {cx + 2} {cy - 50}", 3, "#ffffff")
    elif kind == "breakfast":
        b = path(f"M{cx - 44} {cy - 22} Q{cx - 46} {cy - 34} {cx - 30} {cy - 34} L{cx - 4} {cy - 34} Q{cx + 8} {cy - 34} {cx + 6} {cy - 22} "
                 f"L{cx + 4} {cy + 8} L{cx - 42} {cy + 8} Z", "#e0a15a")
        b += rect(cx - 38, cy - 26, 38, 28, "#f6d29a", 6, "stroke-width:3")
        b += path(blob(cx + 22, cy - 2, 30, 20, 11, 10, 0.15), "white")
        b += circle(cx + 22, cy - 4, 10, "#ffc21a", "stroke-width:3.5") + circle(cx + 19, cy - 7, 3, "white", NOSTROKE)
        b += rect(cx - 26, cy + 8, 44, 12, "#c9443a", 6, "stroke-width:3")
    else:  # cake
        b = path(f"M{cx - 40} {cy + 10} L{cx - 40} {cy - 16} L{cx + 26} {cy - 34} L{cx + 40} {cy - 16} L{cx + 40} {cy + 10} Z", "#ffe9c2")
        b += path(f"M{cx - 40} {cy - 16} L{cx + 26} {cy - 34} L{cx + 40} {cy - 16} Z", "#f99bb8")
        b += line(f"M{cx - 40} {cy - 2} L{cx + 40} {cy - 2}", 5, "#f99bb8")
        b += circle(cx + 18, cy - 34, 8, "red", "stroke-width:3") + line(f"M{cx + 18} {cy - 42} Q{cx + 22} {cy - 50} {cx + 28} {cy - 52}", 3)
        for x in (-28, -10, 8):
            b += circle(cx + x, cy - 22 + (x + 28) * -0.2, 2.5, "#ffffff", NOSTROKE)
    return b


def food(k, outlined):
    rim = PLATE_RIMS[k - 1]
    if not outlined:
        body = plate_top(80, 68, 74, 52, rim) + food_on_plate(FOODS[k - 1])
        return group(body)
    # the outlined spot: a dashed plate with a pale picture of its food, so the child sees what goes here
    body = ellipse(80, 68, 74, 52, "#ffffff", f"fill-opacity:0.45;stroke:{rim};stroke-width:6;{DASH}")
    body += ghost(food_on_plate(FOODS[k - 1]), 0.35)
    return group(body)


TABLE_W, TABLE_H = 720, 600
TABLE_NOTE = ("720 x 600: the table stands at (520.5, 384), x 160.5-880.5 and y 84-684; the six spots "
              "(160 x 130 each, x 236-815, y 140-650), the four dirty plates and the stain at its centre "
              "all lie on its cloth. Nothing is drawn where they go")


def table():
    """The dining table seen from above: a wooden top with a gingham cloth and a lace runner."""
    body = rect(16, 20, 700, 574, "#000000", 36, "fill-opacity:0.16;stroke:none")
    body += rect(6, 6, 700, 570, C["wood"], 36)
    body += rect(22, 22, 668, 538, C["wood_l"], 26, "stroke-width:3.5")
    # the cloth: sky-blue gingham on white
    cloth = rect(46, 40, 620, 502, "white", 18)
    for x in range(66, 660, 56):
        cloth += rect(x, 42, 26, 498, "#9fdcf7", 0, "fill-opacity:0.55;stroke:none")
    for y in range(60, 540, 56):
        cloth += rect(48, y, 616, 26, "#9fdcf7", 0, "fill-opacity:0.55;stroke:none")
    cloth += rect(46, 40, 620, 502, "none", 18, "fill:none")
    body += cloth
    # scalloped hem showing at the sides
    for y in range(60, 530, 40):
        body += circle(46, y + 20, 10, "white", "stroke-width:3.5") + circle(666, y + 20, 10, "white", "stroke-width:3.5")
    body += rect(46, 40, 620, 502, "none", 18, "fill:none;stroke-width:3.5")
    body += shine("M60 54 L300 54 Q180 62 60 80 Z", 0.5)
    return group(body)


TRAY_NOTE = ("230 x 500: the tray rides on the hand at (870, 375.5), its two plate stacks at 1.1 and -0.1 "
             "of the hand's 300-point height (y 555.5 and 195.5), so 500 points hold both 130-point stacks; "
             "a food on it sits in its middle")


def tray():
    body = rect(14, 14, 210, 480, "#000000", 30, "fill-opacity:0.18;stroke:none")
    body += rect(6, 6, 210, 480, "red", 30)
    body += rect(22, 36, 178, 420, "#ff8a7a", 20, "stroke-width:3.5")
    for y in (16, 468):
        body += rect(76, y, 70, 14, "red_d", 7, "stroke-width:3.5")
    for x, y in ((52, 120), (168, 250), (60, 380)):
        body += circle(x, y, 6, "#ffd0c8", NOSTROKE)
    body += shine("M30 44 L30 200 Q38 120 60 44 Z", 0.4)
    return group(body)


DESK_PLATE_NOTE = ("150 x 130: the dirty plates stand at (409, 473), (650.5, 493.5), (402.5, 285.5) and (658, 299), "
                   "240 points apart across and 190 down; the same picture is the stack on the tray it goes onto")


def desk_plate(k):
    rim = ("#4aa8f0", "#72c653")[k - 1]
    body = plate_top(75, 66, 70, 52, rim)
    if k == 1:
        # sauce smears, a bone and crumbs
        body += path(blob(62, 58, 26, 12, 41, 10, 0.2), "#e4552f", "stroke:#a8321f;stroke-width:3")
        body += line("M82 70 L102 58", 8, OUTLINE) + line("M82 70 L102 58", 3.5, "white")
        for x, y in ((50, 76), (96, 78), (70, 44)):
            body += circle(x, y, 3.5, "#b8773d", NOSTROKE)
    else:
        # a smear of gravy, peas and a fork lying across
        body += path(blob(78, 64, 28, 14, 43, 10, 0.2), "#a8744a", "stroke:#6b4226;stroke-width:3")
        for x, y in ((48, 60), (56, 74), (104, 70)):
            body += circle(x, y, 5, "#72c653", "stroke-width:2.5")
        body += line("M44 46 L110 84", 7, OUTLINE) + line("M44 46 L110 84", 3, C["grey_l"])
    return group(body)


BLOT_NOTE = ("320 x 220: the stain lies at (520.5, 384), the table's middle, where the plates have been; "
             "the towel (150 x 120) rubs while its centre is over it. Spilled juice, fully opaque")


def table_blot():
    rim = "stroke:#b5473a;stroke-width:5"
    body = path(blob(160, 110, 138, 86, 17), "#e8735c", rim)
    body += path(blob(150, 100, 90, 50, 19), "#f08a6e", "stroke:none")
    for x, y, r in ((30, 40, 12), (292, 170, 14), (280, 38, 10), (56, 186, 9)):
        body += circle(x, y, r, "#e8735c", rim)
    body += ellipse(110, 80, 24, 10, "#ffb49a", "stroke:none") + ellipse(200, 130, 14, 7, "#ffb49a", "stroke:none")
    return f"<g>{body}</g>"


# --- the carrying hand --------------------------------------------------------------

HAND_NOTE = ("480 x 300: the hand waits at (918, 375.5), x 678-1158, and carries on its palm the tray "
             "(at 0.4 x 0.5 of its size, (870, 375.5)), a dish or a plate (at (800, 375.5)); its pointing "
             "finger reaches to its left edge, past what it carries, low where round dishes leave room")


def hand():
    body = ""
    # the sleeve at the right edge
    body += rect(392, 60, 96, 190, "blue", 24) + rect(380, 52, 34, 206, "#2f86d1", 14)
    # fingers curled under the palm
    for k, y in enumerate((92, 130, 168)):
        body += rect(250 - k * 10, y, 80, 34, "skin", 17, "stroke-width:5")
    # the palm
    body += path("M384 66 Q300 54 230 76 Q170 96 150 150 Q146 204 190 238 Q250 262 330 252 L384 244 Z", "skin")
    body += line("M220 120 Q250 150 232 196 M262 112 Q300 150 280 210", 3.5, C["skin_d"])
    # the thumb, on top
    body += path("M300 72 Q262 30 214 22 Q188 20 190 40 Q194 56 222 66 L262 86 Z", "skin")
    body += ellipse(200, 34, 7, 5, "#ffe9d6", "stroke:none")
    # the pointing finger, low and long to the left edge
    body += path("M196 214 L60 226 Q14 230 10 246 Q8 264 30 266 L70 264 L200 256 Z", "skin")
    body += line("M40 238 Q44 250 40 262", 3, C["skin_d"])
    body += ellipse(24, 246, 9, 6, "#ffe9d6", "stroke:none")
    body += shine("M200 88 Q172 110 166 150 Q186 118 214 100 Z", 0.45)
    return group(body)


# --- the sink -------------------------------------------------------------------------

FAUCET_NOTE = ("200 x 220: the tap stands at (509, 580.5) on the sink's back rim (the sink rectangle runs "
               "from y 197 to 577); its spout ends 30 points below its centre, over the dish place "
               "(514.5, 391.5), and it is drawn over the dishes")


def faucet():
    body = shadow(100, 70, 80, 12)
    # the base plate and the two handles on the back rim
    body += rect(30, 30, 140, 40, "grey", 18)
    for x, col in ((38, "#ef5b4c"), (162, "#4aa8f0")):
        body += circle(x, 40, 20, "grey_l") + circle(x, 40, 9, col, "stroke-width:3")
    # the swan neck, coming forwards over the sink, and its spout
    neck = "M88 52 L88 26 Q88 4 110 4 L110 4 Q132 4 132 26 L132 40"
    body += line("M100 56 L100 30 Q100 14 116 14 Q124 14 124 30 L124 130", 30, OUTLINE)
    body += line("M100 56 L100 30 Q100 14 116 14 Q124 14 124 30 L124 130", 19, C["grey_l"])
    body += rect(104, 118, 40, 24, "grey", 8)
    body += ellipse(124, 142, 14, 5, "#6f7c89", "stroke-width:3")
    body += shine("M96 50 L96 32 Q98 20 110 18 Q102 26 102 50 Z", 0.7)
    body += face(100, 48, 0.45)
    _ = neck
    return group(body)


WATER_NOTE = ("120 x 400: the running water is a child of the tap at its centre, behind it, so its middle "
              "is the tap's centre (509, 580.5); the stream leaves the spout 30 points below and falls "
              "to the dish place, 190 points below the centre")


def water(frame):
    """One frame of the stream: the same column with its ripples moved down a little each frame."""
    # the tap's spout is at x 124 of the 200-point tap, 24 right of its centre: x 84 here
    x = 84
    top, bottom = 228, 392
    shift = {1: 0, 3: 10, 4: 20, 5: 30}[frame]
    body = path(f"M{x - 10} {top} L{x + 10} {top} Q{x + 14} {bottom - 30} {x + 16} {bottom - 10} "
                f"L{x - 16} {bottom - 10} Q{x - 14} {bottom - 30} {x - 10} {top} Z",
                "#9fdcf7", "fill-opacity:0.85;stroke:#4aa8f0;stroke-width:3.5")
    for k in range(5):
        y = top + 10 + ((k * 34 + shift) % 150)
        body += line(f"M{x - 4} {y} Q{x} {y + 8} {x - 2} {y + 16}", 3, "#ffffff")
    # splashes where it lands, changing frame by frame
    rnd = random.Random(frame)
    for _ in range(4):
        dx, dy = rnd.uniform(-40, 40), rnd.uniform(-14, 2)
        body += circle(x + dx, bottom - 6 + dy, rnd.uniform(3, 6), "#c8ecfb", "stroke:#4aa8f0;stroke-width:2.5")
    body += ellipse(x, bottom - 8, 30, 7, "#c8ecfb", "fill-opacity:0.8;stroke:#4aa8f0;stroke-width:3")
    return f"<g>{body}</g>"


PUDDLE_NOTE = ("420 x 320: the water in the sink lies at (517.5, 391), inside the sink rectangle (460 x 380 "
               "at 4:3), over the dish being rinsed: clear, with ripples")


def puddle():
    body = ellipse(210, 160, 200, 148, "#9fdcf7", "fill-opacity:0.4;stroke:#4aa8f0;stroke-width:4;stroke-opacity:0.6")
    for rx, ry in ((150, 104), (96, 64)):
        body += ellipse(210, 164, rx, ry, "none", "fill:none;stroke:#ffffff;stroke-width:4;stroke-opacity:0.7")
    body += shine("M60 110 Q90 50 170 36 Q110 64 78 120 Z", 0.45)
    return f"<g>{body}</g>"


SPONGE_NOTE = ("130 x 100: the sponges wait on the worktop at (107.5, 443.5), (115.5, 258.5) and (923.5, 531.5), "
               "beside the sink, and scrub where their centre is")
SPONGES = [("#ffd447", "#72c653"), ("#f99bb8", "#9d6fd8"), ("#9fdcf7", "#3d5a9e")]


def sponge(k):
    top, scour = SPONGES[k - 1]
    body = shadow(65, 90, 58, 8)
    body += rect(8, 14, 114, 72, top, 18)
    body += rect(8, 14, 114, 22, scour, 12)
    for x, y in ((30, 60), (96, 66), (44, 76), (84, 52)):
        body += circle(x, y, 4, "#ffffff", "fill-opacity:0.55;stroke:none")
    body += face(65, 58, 0.7)
    return group(body)


DISH_NOTE = ("190 x 190 at most: a dish glides to (514.5, 391.5) inside the sink (460 x 380) and is carried "
             "at (800, 375.5), 122 points into the hand, whose finger shows past it at the lower left")
DISHES = [
    ("plate", "#4aa8f0"),
    ("bowl", "#ef5b4c"),
    ("mug", "#72c653"),
    ("small", "#f7a03c"),
    ("pan", "#9d6fd8"),
]


def dish_shape(kind, col):
    """(body, dirt places): the clean dish and where its dirt lies."""
    if kind == "plate":
        b = circle(95, 95, 88, col) + circle(95, 95, 76, "white", "stroke-width:3.5")
        b += circle(95, 95, 56, "none", "fill:none;stroke-width:3;stroke:#c9d3dc")
        b += shine("M30 70 Q44 30 86 20 Q52 40 40 80 Z", 0.6)
        spots = [(70, 80, 34, 22), (120, 118, 30, 20), (128, 66, 18, 12)]
    elif kind == "bowl":
        b = circle(95, 95, 86, col) + circle(95, 95, 66, "#ffe9e5", "stroke-width:4")
        b += circle(95, 95, 40, "none", "fill:none;stroke:#f6c2ba;stroke-width:3")
        b += shine("M30 70 Q44 30 86 18 Q52 40 40 80 Z", 0.5)
        spots = [(80, 86, 30, 24), (118, 112, 22, 16)]
    elif kind == "mug":
        b = path("M140 72 Q174 72 174 100 Q174 128 140 126", "none", "fill:none;stroke-width:24")
        b += path("M140 72 Q174 72 174 100 Q174 128 140 126", "none", f"fill:none;stroke:{col};stroke-width:12")
        b += circle(86, 98, 76, col) + circle(86, 98, 58, "#fff6df", "stroke-width:4")
        b += shine("M26 80 Q38 40 78 28 Q48 48 38 88 Z", 0.5)
        spots = [(80, 96, 36, 28)]
    elif kind == "small":
        b = circle(95, 95, 80, col) + circle(95, 95, 70, "white", "stroke-width:3.5")
        for a in range(0, 360, 45):
            r = math.radians(a)
            b += circle(95 + 66 * math.cos(r), 95 + 66 * math.sin(r), 5, "yellow", "stroke-width:2.5")
        spots = [(84, 88, 30, 20), (116, 110, 20, 14)]
    else:  # pan
        b = line("M140 50 L172 18", 26, OUTLINE) + line("M140 50 L172 18", 14, C["brown"])
        b += circle(86, 104, 82, "#5b6672") + circle(86, 104, 66, "#7d8a97", "stroke-width:4")
        b += shine("M30 90 Q40 50 80 38 Q50 60 42 98 Z", 0.35)
        spots = [(74, 100, 36, 26), (112, 128, 22, 14)]
    return b, spots


def dish(k):
    kind, col = DISHES[k - 1]
    return group(dish_shape(kind, col)[0])


def dish_dirt(k):
    kind, col = DISHES[k - 1]
    _, spots = dish_shape(kind, col)
    body = ""
    for i, (x, y, rx, ry) in enumerate(spots):
        body += path(blob(x, y, rx, ry, 60 + k * 7 + i, 12, 0.22), ("#a8744a", "#e4552f", "#8fbf3a")[(k + i) % 3],
                     "stroke:#6b4226;stroke-width:3")
        body += circle(x + rx * 0.9, y - ry * 0.8, 5, "#a8744a", "stroke:#6b4226;stroke-width:2.5")
    return f"<g>{body}</g>"


BUBBLE_NOTE = ("44 x 44: a soap bubble, added where a sponge scrubs and grown from 0.01; each sponge has "
               "its own tint (bubble_1 for sponge 1 and so on), up to 50 on a 190-point dish")


def bubble(k):
    tint = ("#fff6b8", "#ffd0de", "#c8ecfb")[k - 1]
    body = circle(22, 22, 18, tint, "fill-opacity:0.55;stroke:#7fb0e0;stroke-width:3")
    body += path("M10 20 Q12 10 22 8", "none", "fill:none;stroke:#ffffff;stroke-width:4")
    body += circle(30, 30, 3, "#ffffff", NOSTROKE)
    return f"<g>{body}</g>"


# --- the plate cupboard -----------------------------------------------------------------

SHELF_NOTE = ("660 x 560: the cupboard hangs at (519, 453), x 189-849 and y 173-733; its lower board is "
              "at y 200 and its upper boards at y 410.5 (left) and 401.5 (right), where the places' "
              "bottom edges stand (table points less half a 180-point place)")


def shelf():
    # It hangs on the wall (the floor of a background moves with the screen's shape, the wall does not
    # end): a soft shadow on the wall behind it, and two brackets under it.
    body = rect(18, 52, 640, 496, "#000000", 20, "fill-opacity:0.16;stroke:none")
    for x in (70, 590):
        body += path(f"M{x - 26} 530 L{x + 26} 530 L{x} 556 Z", C["wood_d"], "stroke-width:4")
    body += rect(6, 40, 648, 496, C["wood"], 20)
    body += path("M20 44 Q60 4 130 18 Q200 -6 330 10 Q460 -6 530 18 Q600 4 640 44 Z", C["wood_l"])
    body += circle(330, 22, 12, "yellow", "stroke-width:3.5")
    # two compartments, each with its back and two boards
    for x0, x1, upper in ((22, 320, 322.5), (340, 638, 331.5)):
        body += rect(x0, 56, x1 - x0, 466, "#ffe9c2", 10, "stroke-width:3.5")
        for x in range(int(x0) + 20, int(x1), 40):
            body += line(f"M{x} 60 L{x} 518", 2.5, "#f6d29a")
        for top in (upper, 533):
            body += rect(x0 - 4, top, x1 - x0 + 8, 14, C["wood_l"], 4, "stroke-width:3.5")
            body += rect(x0, top + 14, x1 - x0, 6, "#000000", 0, "fill-opacity:0.12;stroke:none")
    body += shine("M26 60 L26 180 Q34 110 60 60 Z", 0.4)
    return group(body)


PLATE_NOTE = ("180 x 180: a plate stands on its board face on; the places are 395 points apart across and "
              "210 down, and a plate brought at (800, 375.5) leaves the hand's finger showing at its lower left")
CLEAN_PLATES = [("#4aa8f0", "star"), ("#ef5b4c", "heart"), ("#72c653", "leaf"), ("#f7a03c", "sun")]


def motif(kind, cx, cy, r):
    if kind == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
        return path("M" + " L".join(pts) + " Z", "yellow", "stroke-width:3.5")
    if kind == "heart":
        return path(f"M{cx} {cy + r * 0.8} Q{cx - r * 1.2} {cy} {cx - r * 0.6} {cy - r * 0.6} Q{cx} {cy - r} {cx} {cy - r * 0.3} "
                    f"Q{cx} {cy - r} {cx + r * 0.6} {cy - r * 0.6} Q{cx + r * 1.2} {cy} {cx} {cy + r * 0.8} Z", "pink", "stroke-width:3.5")
    if kind == "leaf":
        return (path(f"M{cx - r} {cy + r * 0.5} Q{cx - r * 0.6} {cy - r} {cx + r} {cy - r * 0.6} Q{cx + r * 0.6} {cy + r * 0.8} {cx - r} {cy + r * 0.5} Z",
                     "leaf", "stroke-width:3.5") + line(f"M{cx - r * 0.8} {cy + r * 0.4} Q{cx} {cy - r * 0.1} {cx + r * 0.8} {cy - r * 0.5}", 3))
    return circle(cx, cy, r * 0.6, "yellow", "stroke-width:3.5") + "".join(
        line(f"M{cx + r * 0.8 * math.cos(a):.1f} {cy + r * 0.8 * math.sin(a):.1f} L{cx + r * 1.05 * math.cos(a):.1f} "
             f"{cy + r * 1.05 * math.sin(a):.1f}", 4, C["yellow_d"]) for a in [i * math.pi / 4 for i in range(8)])


def clean_plate(k):
    col, kind = CLEAN_PLATES[k - 1]
    body = shadow(90, 174, 64, 5)
    body += circle(90, 88, 84, col) + circle(90, 88, 62, "white", "stroke-width:4")
    body += motif(kind, 90, 88, 30)
    body += shine("M22 70 Q34 30 74 14 Q44 38 32 78 Z", 0.5)
    return group(body)


def plate_place(k):
    col, kind = CLEAN_PLATES[k - 1]
    body = circle(90, 88, 84, "#ffffff", f"fill-opacity:0.5;stroke:{col};stroke-width:6;{DASH}")
    body += ghost(motif(kind, 90, 88, 30), 0.4)
    return group(body)


# --- backgrounds ---------------------------------------------------------------------

CROP = ("1024 x 768, the design area; cropped on the longer axis (16:9 keeps rows 96-672, "
        "5:4 keeps columns 32-992), so the edges hold only wall, floor and worktop")


def bg(name, note, body):
    return (f"UI/background/{name}.jpg", 1024, 768, CROP + ". " + note, group(body, width=BG))


def bg_dining():
    # The table (its own picture) covers x 160-880, y_svg 84-684; round it: the
    # floor, a big rug whose fringes run out under the table, and chairs tucked in
    # at the sides, partly under the table's edge, as seen from above.
    b = s.planks(0, 790, "wood_l", "wood")
    b += s.patterned_rug(70, 40, 954, 728)
    for x, y in ((118, 250), (118, 520), (906, 250), (906, 520)):
        b += rect(x - 56, y - 70, 112, 140, "#000000", 24, "fill-opacity:0.15;stroke:none")
        b += rect(x - 60, y - 76, 112, 140, "red", 24) + rect(x - 44, y - 60, 80, 108, "#ff8a7a", 16, "stroke-width:3")
    b += s.big_plant(40, 760, 0.7) + s.big_plant(990, 760, 0.7)
    return bg("bg_dining_table", "Dining room seen from above: a rug under the table, chairs tucked in at the sides; "
              "the table itself is the activity's picture", b)


def bg_wash():
    # The sink rectangle is (0.2832, 0.2565) + (0.4492, 0.4948) of the screen: at 4:3
    # x 290-750, y_svg 191-571; its width follows the screen, so the basin is drawn
    # on exactly those columns. The tap (its own picture) stands on the back rim at
    # y_svg 187.5; the sponges sit on the worktop at (107.5, 324.5), (115.5, 509.5)
    # and (923.5, 236.5) in this picture's rows.
    b = s.tiles(0, 0, 1024, 120, "#d7eef8", "#b9dcee")
    b += rect(-10, 100, 1044, 700, "#f4efe6")
    b += rect(-10, 100, 1044, 22, "#e5ddd0")
    for x in range(-60, 1100, 150):
        b += line(f"M{x} 122 Q{x + 40} 400 {x + 10} 790", 2.5, "#e9e2d6")
    # the basin: a steel rim and a deep well
    b += rect(270, 171, 500, 420, "grey", 42)
    b += rect(290, 191, 460, 380, "#b8c6d3", 32)
    b += path("M300 226 Q300 201 325 201 L715 201 Q740 201 740 226 L740 256 Q520 236 300 256 Z", "#9fb0c0", "stroke:none")
    b += circle(517.5, 377, 26, "grey_d") + circle(517.5, 377, 14, "#6f7c89", "stroke-width:3")
    b += line("M505 377 L530 377 M517.5 365 L517.5 390", 3)
    b += shine("M300 550 Q300 510 330 500 L340 510 Q314 520 314 550 Z", 0.4)
    # a dish rack at the bottom right and a soap bottle at the top right, clear of the sponges
    b += rect(830, 600, 180, 120, "#c9d3dc", 16)
    for x in range(850, 1000, 30):
        b += line(f"M{x} 610 L{x} 700", 5, C["grey_d"])
    b += s.plate(870, 690, 40, False)
    b += rect(960, 330, 44, 74, "pink", 10) + rect(970, 308, 24, 26, "white", 6)
    b += s.flower_pot(70, 700, 0.8)
    return bg("bg_wash_dishes", "Kitchen sink from above: the basin on the sink rectangle's columns, worktop round "
              "it for the sponges, a dish rack and soap at the edges", b)


def bg_put_plate():
    # The cupboard (its own picture) hangs on the wall at (519, 453): x 189-849,
    # y_svg 35-595. The wall runs on behind it on every screen shape; the floor
    # starts at y_svg 690, below the cupboard at 4:3 and out of sight on wide screens.
    b = s.wallpaper(0, 690, "#fff0c9", "#ffd89b")
    b += s.window(40, 200, 110, 150, "green") + s.window(880, 200, 110, 150, "green")
    b += s.skirting(690, "white")
    b += s.planks(696, 790, "#e8a866", "#c4844a")
    return bg("bg_put_plate", "Kitchen wall for the hanging plate cupboard: wallpaper, two windows at the sides, "
              "the floor low enough to stay below the cupboard", b)


def pictures():
    out = []
    for k in range(1, 7):
        out.append((f"Content/dining_table/food_{k}.png", FOOD_W, FOOD_H, FOOD_NOTE + f". Food {k}: {FOODS[k - 1]}",
                    food(k, False)))
        out.append((f"Content/dining_table/food_{k}_1.png", FOOD_W, FOOD_H,
                    FOOD_NOTE + f". The outlined spot of food {k}", food(k, True)))
    out += [
        ("Content/dining_table/desk.png", TABLE_W, TABLE_H, TABLE_NOTE, table()),
        ("Content/dining_table/tray_plate.png", 230, 500, TRAY_NOTE, tray()),
        ("Content/dining_table/desk_plate_1.png", 150, 130, DESK_PLATE_NOTE + ". Blue rim", desk_plate(1)),
        ("Content/dining_table/desk_plate_2.png", 150, 130, DESK_PLATE_NOTE + ". Green rim", desk_plate(2)),
        ("Content/dining_table/blot.png", 320, 220, BLOT_NOTE, table_blot()),
        ("Content/wash_dishes/hand.png", 480, 300, HAND_NOTE, hand()),
        ("Content/wash_dishes/faucet.png", 200, 220, FAUCET_NOTE, faucet()),
        ("Content/wash_dishes/waterlogging.png", 420, 320, PUDDLE_NOTE, puddle()),
    ]
    for k in (1, 3, 4, 5):
        out.append((f"Content/wash_dishes/water_{k}.png", 120, 400, WATER_NOTE + f". Frame {k}", water(k)))
    for k in range(1, 4):
        out.append((f"Content/wash_dishes/sponge_{k}.png", 130, 100, SPONGE_NOTE, sponge(k)))
        out.append((f"Content/wash_dishes/bubble_{k}.png", 44, 44, BUBBLE_NOTE, bubble(k)))
    for k in range(1, 6):
        out.append((f"Content/wash_dishes/plate_{k}.png", 190, 190, DISH_NOTE + f". A {DISHES[k - 1][0]}", dish(k)))
        out.append((f"Content/wash_dishes/plate_{k}_1.png", 190, 190,
                    DISH_NOTE + ". Its dirt, a child at its centre, over the dish only", dish_dirt(k)))
    out.append(("Content/put_plate/desk.png", 660, 560, SHELF_NOTE, shelf()))
    for k in range(1, 5):
        out.append((f"Content/put_plate/put_plate_{k}.png", 180, 180, PLATE_NOTE + ". The outlined place", plate_place(k)))
        out.append((f"Content/put_plate/plate_{k}_1.png", 180, 180, PLATE_NOTE + ". The clean plate", clean_plate(k)))
    out += [bg_dining(), bg_wash(), bg_put_plate()]
    return out
