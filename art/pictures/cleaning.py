"""The cleaning set: bedroom bin, paper balls, mop and blot; kitchen counter,
smear, towel and the hint hand. Positions are design units, y upwards."""
import math
import random

from svglib import C, NOSTROKE, OBJ, OUTLINE, circle, crisp, ellipse, face, group, line, path, rect, shadow, shine


# --- bin -----------------------------------------------------------------------

BIN_W, BIN_H = 200, 230
BIN_NOTE = ("200 x 230: the bin halves stand at (171.5, 84), so the picture runs from y -31 to 199; the "
            "bin is drawn in its upper 190 rows, standing with its shadow on the floor at y 10-14 inside "
            "the screen, its top at y 193; its 176 px opening takes the 100 px balls, which jump into it "
            "at (171.5, 84)")
# The bin's foot in the picture: row 186, design y 13 (84 + 115 - 186).
BIN_FOOT = 186


def bin_part(front):
    # rim ellipse centred at (100, 34), 176 x 52; the body tapers to 144 at its foot
    if not front:
        body = ellipse(100, 34, 88, 26, "green_d")
        body += ellipse(100, 38, 72, 18, "#2f6d2b", "stroke:none")
        return group(body)
    foot = BIN_FOOT
    body = shadow(100, foot + 2, 92, 8)
    body += path(f"M14 34 L30 {foot - 8} Q100 {foot + 8} 170 {foot - 8} L186 34 Q100 68 14 34 Z", "green")
    for x in (58, 100, 142):
        body += line(f"M{x} {62 if x == 100 else 58} L{x + (x - 100) * 0.12:.1f} {foot - 12}", 4, C["green_d"])
    body += shine(f"M28 48 Q34 52 38 56 L48 {foot - 16} Q40 {foot - 18} 38 {foot - 20} Z", 0.35)
    # front half of the rim
    body += path("M12 34 Q100 72 188 34 L188 44 Q100 84 12 44 Z", "#8fdc6d")
    body += face(100, 122, 1.1)
    return group(body)


# --- paper balls -----------------------------------------------------------------

# paper, its shaded side, and the pencil of the drawing on it
PAPERS = [("#ffffff", "#dfe6ee", "#6fa6dc"), ("#e3f2ff", "#bcd8f2", "#4f8fd0"),
          ("#fff3b0", "#efd97a", "#e08a2c"), ("#ffe3ec", "#f5bccd", "#e0608a")]
BALL_NOTE = ("100 x 100, both looks the same size so the touch area stays put: a 90 px ball fits the "
             "200 px bin and stays easy to grab for a small finger. A crumpled sheet: a lumpy, jagged "
             "outline, flat facets in two shades and sharp creases, a scrap of a drawing on one facet")


def crumple(r, seed):
    """A crumpled sheet of radius r about (0, 0): its outline, its facets in a light and a shaded
    tone (paths) and the creases between them."""
    rnd = random.Random(seed)
    n = 14
    pts = []
    for i in range(n):
        a = i * 2 * math.pi / n + rnd.uniform(-0.1, 0.1)
        rr = r * (rnd.uniform(0.92, 1.0) if i % 2 == 0 else rnd.uniform(0.76, 0.86))
        pts.append((rr * math.cos(a), rr * math.sin(a)))
    outline = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
    # two knots where the folds meet, one a little up and left, one down and right
    knots = [(rnd.uniform(-0.3, -0.1) * r, rnd.uniform(-0.3, -0.1) * r),
             (rnd.uniform(0.1, 0.3) * r, rnd.uniform(0.1, 0.3) * r)]
    light, shaded, creases = "", "", ""
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        k = knots[0] if mx + my < 0 else knots[1]
        tri = f"M{k[0]:.1f} {k[1]:.1f} L{a[0]:.1f} {a[1]:.1f} L{b[0]:.1f} {b[1]:.1f} Z "
        # facets turned to the light (upper left) are lit, those turned away (lower right) shaded
        if i % 3 == 0 and mx + my < 0:
            light += tri
        elif i % 2 == 0 and mx + my > -0.2 * r:
            shaded += tri
        if i % 2 == 1:
            creases += f"M{k[0]:.1f} {k[1]:.1f} L{a[0] * 0.9:.1f} {a[1] * 0.9:.1f} "
    creases += f"M{knots[0][0]:.1f} {knots[0][1]:.1f} L{knots[1][0]:.1f} {knots[1][1]:.1f} "
    return outline, light, shaded, creases, knots


def paper_ball(i, on_floor):
    paper, shade, ink = PAPERS[i - 1]
    cy, ry = (50, 1.0) if not on_floor else (54, 0.9)
    outline, light, shaded, creases, knots = crumple(43, 40 + i)
    body = ""
    if on_floor:
        body += shadow(50, 88, 40, 8)
    inner = path(outline, paper)
    inner += path(light, "#ffffff", "stroke:none;fill-opacity:0.7")
    inner += path(shaded, shade, "stroke:none")
    inner += line(creases, 2.5, "#a59a9e")
    # a scrap of a child's drawing, broken by the folds: a zigzag and a little sun
    kx, ky = knots[0]
    inner += line(f"M{kx - 18:.1f} {ky - 2:.1f} l6 -8 l6 8 l6 -8", 3, ink)
    inner += circle(kx + 18, ky + 20, 5, "none", f"fill:none;stroke:{ink};stroke-width:2.5")
    inner += path(outline, "none", "fill:none")
    body += group(inner, 50, cy, 1) if ry == 1.0 else (
        f'<g class="o" transform="translate(50 {cy}) scale(1.06 {ry})" style="stroke-width:{OBJ / ry:.2f}">{inner}</g>')
    return group(body)


# --- mop -----------------------------------------------------------------------------

MOP_NOTE = ("240 x 400: the game rubs at the mop's centre minus (60, 162), so the head's middle is at "
            "(60, 362) in the picture; a 120 x 76 head there just meets the bottom-left corner, and the "
            "handle runs up to the top right")


def mop():
    """A string mop: a fluffy bundle of thick cotton strings under a blue
    collar, centred on (60, 362), and the handle running up to the top right."""
    body = shadow(62, 392, 70, 7)
    body += line("M72 312 L214 22", 22, OUTLINE) + line("M72 312 L214 22", 11, C["wood_l"])
    body += line("M68 306 L206 26", 3, "#f6d4a4")
    body += circle(216, 18, 11, "red", "stroke-width:5")

    def strand(x0, x1, y1, bend, col):
        # a wavy string: it flares out, then swings back a little at its tip
        off = x1 - x0
        d = (f"M{x0:.1f} 334 C{x0 + off * 0.9 + bend:.1f} 350 {x1 + off * 0.25 - bend:.1f} {y1 - 26:.1f} "
             f"{x1 + bend * 0.6:.1f} {y1 - 8:.1f} Q{x1 - bend * 0.4:.1f} {y1 + 2:.1f} {x1 - off * 0.06:.1f} {y1:.1f}")
        return line(d, 22, OUTLINE) + line(d, 14.5, col)

    # the back row of strings, a shade darker, then the front row
    for k in range(8):
        x1 = 12 + k * 13.7
        body += strand(42 + k * 5.1, x1, 380 + (k % 2) * 5, (k - 3.5) * 2.2, "#c6e3f8")
    for k in range(7):
        x1 = 18 + k * 14
        body += strand(44 + k * 5.3, x1, 384 + ((k + 1) % 2) * 3, (3 - k) * 2.5, "#f4fbff")
    # a few fibres drawn inside the front strings, and a highlight
    for k in (1, 3, 5):
        x1 = 18 + k * 14
        body += line(f"M{44 + k * 5.3 + 2:.1f} 344 Q{44 + k * 5.3 + (x1 - 44 - k * 5.3) * 0.9:.1f} 360 {x1 + 1:.1f} {374:.1f}", 2.5, "#a9d2f0")
    # the collar that holds the strings
    body += rect(30, 312, 60, 28, "blue", 11, "stroke-width:5")
    body += line("M38 326 L82 326", 3, C["blue_d"])
    body += shine("M36 316 L64 316 Q52 320 36 323 Z", 0.6)
    return group(body)


# --- blot and smear --------------------------------------------------------------------

BLOT_NOTE = ("300 x 200: the blot lies at (503.5, 306.5); the mop head reaches y 18 to 479 and the "
             "whole width, and a 96 px brush clears it in eight to ten strokes. Opaque mud, dark brown "
             "rim, no black pixels: the game counts pixels with alpha above 10 and some colour. Crisp "
             "edges: a pixel is all dirt or none, so the last dab leaves nothing")


def blob(cx, cy, rx, ry, seed, n=14, jitter=0.18):
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = i * 2 * math.pi / n
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    # smooth closed curve through the points (quadratic through midpoints)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{mids[-1][0]:.1f} {mids[-1][1]:.1f} "
    for i in range(n):
        d += f"Q{pts[i][0]:.1f} {pts[i][1]:.1f} {mids[i][0]:.1f} {mids[i][1]:.1f} "
    return d + "Z"


def blot():
    rim = "stroke:#6b4226;stroke-width:5"
    body = path(blob(150, 100, 128, 78, 7), "#946238", rim)
    body += path(blob(132, 92, 80, 46, 9), "#a8744a", "stroke:none")
    for x, y, r in ((36, 40, 11), (272, 150, 13), (250, 36, 9), (60, 168, 8)):
        body += circle(x, y, r, "#946238", rim)
    body += ellipse(110, 78, 22, 10, "#c7976a", "stroke:none") + ellipse(190, 120, 14, 7, "#c7976a", "stroke:none")
    return crisp(body)


SMEAR_NOTE = ("340 x 200: the smear lies at (490.5, 392) on the counter (558, 440), inside the towel's "
              "reach (x 68-1268, y 100-645). Opaque sauce with a darker rim, no black pixels: the game "
              "counts pixels with alpha above 10 and some colour. Crisp edges: a pixel is all dirt or "
              "none, so the last dab leaves nothing")


def smear():
    rim = "stroke:#a8321f;stroke-width:5"
    body = ""
    # three wiped streaks of tomato sauce and a few drops
    for k, (y, rx, ry) in enumerate(((62, 140, 36), (104, 150, 40), (146, 118, 32))):
        body += path(blob(170 + (k - 1) * 12, y, rx, ry, 20 + k, 12, 0.12), "#e4552f", rim)
    body += path(blob(170, 104, 110, 26, 30, 12, 0.1), "#f07a48", "stroke:none")
    for x, y, r in ((22, 36, 10), (318, 160, 12), (300, 30, 8)):
        body += circle(x, y, r, "#e4552f", rim)
    body += ellipse(120, 90, 24, 7, "#ffb08a", "stroke:none") + ellipse(220, 132, 18, 6, "#ffb08a", "stroke:none")
    return crisp(body)


# --- counter, towel, hand -------------------------------------------------------------

DESK_NOTE = ("900 x 440: the counter stands at (558, 440), x 108-1008 and y 220-660; it carries the "
             "smear at (490.5, 392) and the towel waiting at (918, 375.5) with the hand beside it. In the "
             "picture the smear covers x 212-552, y 168-368 and the towel x 735-885, y 224-344, so the "
             "sauce jar (top left) and the cutting board (top right) stand clear of both")

TOP, TOP_SEAM, TOP_GRAIN = "#f4d29e", "#d9a466", "#e8bb7e"
EDGE, EDGE_D = "#d99a5b", "#b8773d"


def sauce_jar(x, y):
    """A smiling jar of tomato sauce, its base centred at (x, y): the sauce on the counter is its."""
    body = shadow(x, y + 2, 46, 8)
    body += path(f"M{x - 36} {y - 84} Q{x - 44} {y - 70} {x - 42} {y - 40} L{x - 40} {y - 10} Q{x - 40} {y} {x - 28} {y} "
                 f"L{x + 28} {y} Q{x + 40} {y} {x + 40} {y - 10} L{x + 42} {y - 40} Q{x + 44} {y - 70} {x + 36} {y - 84} Z",
                 "#ef5b4c")
    body += rect(x - 30, y - 62, 60, 34, "#fff6df", 8, "stroke-width:3.5")
    body += face(x, y - 50, 0.62)
    body += rect(x - 38, y - 104, 76, 24, "yellow", 8)
    body += line(f"M{x - 28} {y - 96} L{x - 28} {y - 88} M{x - 12} {y - 96} L{x - 12} {y - 88} "
                 f"M{x + 4} {y - 96} L{x + 4} {y - 88} M{x + 20} {y - 96} L{x + 20} {y - 88}", 3, C["yellow_d"])
    body += shine(f"M{x - 30} {y - 76} Q{x - 36} {y - 50} {x - 32} {y - 14} L{x - 24} {y - 14} Q{x - 28} {y - 48} {x - 22} {y - 76} Z", 0.45)
    # a drip down the side, the way it spilled
    body += path(f"M{x + 26} {y - 84} Q{x + 34} {y - 80} {x + 36} {y - 66} Q{x + 38} {y - 56} {x + 31} {y - 56} "
                 f"Q{x + 26} {y - 60} {x + 26} {y - 84} Z", "#c9443a", "stroke:none")
    return body


def cutting_board(x, y):
    """A round-ended cutting board lying on the counter with a tomato and a knife-free slice of bread."""
    body = shadow(x + 100, y + 116, 104, 10)
    body += path(f"M{x} {y + 20} Q{x} {y} {x + 20} {y} L{x + 172} {y} Q{x + 196} {y} {x + 196} {y + 24} "
                 f"L{x + 200} {y + 92} Q{x + 200} {y + 112} {x + 180} {y + 112} L{x + 16} {y + 112} Q{x - 4} {y + 112} {x - 2} {y + 92} Z",
                 "#c9844a")
    body += path(f"M{x + 6} {y + 22} Q{x + 6} {y + 8} {x + 22} {y + 8} L{x + 170} {y + 8} Q{x + 188} {y + 8} {x + 188} {y + 26} "
                 f"L{x + 190} {y + 84} Q{x + 190} {y + 98} {x + 174} {y + 98} L{x + 20} {y + 98} Q{x + 6} {y + 98} {x + 6} {y + 84} Z",
                 "#e6a865", "stroke:none")
    body += circle(x + 180, y + 56, 6, "#f4d29e", "stroke-width:3")
    body += line(f"M{x + 24} {y + 34} Q{x + 70} {y + 28} {x + 120} {y + 36} M{x + 30} {y + 76} Q{x + 80} {y + 70} {x + 140} {y + 80}",
                 2.5, "#c9844a")
    # a tomato and its cut half
    body += ellipse(x + 62, y + 50, 34, 30, "red")
    body += path(f"M{x + 62} {y + 22} L{x + 48} {y + 16} L{x + 56} {y + 28} L{x + 62} {y + 12} L{x + 68} {y + 28} "
                 f"L{x + 78} {y + 16} Z", "green", "stroke-width:3")
    body += shine(f"M{x + 40} {y + 44} Q{x + 42} {y + 30} {x + 54} {y + 28} Q{x + 46} {y + 38} {x + 40} {y + 44} Z", 0.6)
    body += ellipse(x + 130, y + 62, 30, 24, "red") + ellipse(x + 130, y + 62, 22, 17, "#ff8a6a", "stroke-width:3")
    for dx, dy in ((-9, -4), (8, -5), (-4, 8), (10, 7)):
        body += ellipse(x + 130 + dx, y + 62 + dy, 3.5, 2.5, "#fff1a8", "stroke:none")
    return body


def desk():
    """A wooden worktop seen from the front and a little above: the top of
    butcher-block boards, a thick front edge, and things at the back corners."""
    body = shadow(450, 430, 440, 9)
    # the top: the back edge a little narrower than the front, for depth
    top = "M30 10 L870 10 Q884 10 886 24 L894 334 L6 334 L14 24 Q16 10 30 10 Z"
    body += path(top, TOP)
    seams = ""
    for k, y in enumerate((90, 172, 254)):
        xl, xr = 14 - (y - 10) / 324 * 8, 886 + (y - 10) / 324 * 8
        seams += f"M{xl + 3:.1f} {y} L{xr - 3:.1f} {y} "
        # staggered butt joints of the boards
        jx = (200, 640, 380)[k]
        seams += f"M{jx} {y - 76} L{jx} {y - 6} "
    seams += "M520 260 L520 328 "
    body += line(seams, 3, TOP_SEAM)
    grain = ""
    rnd = random.Random(5)
    for k in range(4):
        y0 = 10 + k * 81
        for _ in range(3):
            x0 = rnd.uniform(40, 700)
            yy = y0 + rnd.uniform(18, 62)
            ln = rnd.uniform(90, 180)
            grain += f"M{x0:.0f} {yy:.0f} Q{x0 + ln / 2:.0f} {yy - 7:.0f} {x0 + ln:.0f} {yy + 1:.0f} "
    body += line(grain, 2.5, TOP_GRAIN)
    for x, y in ((330, 48), (720, 214), (90, 292)):
        body += ellipse(x, y, 9, 5, "none", f"fill:none;stroke:{TOP_GRAIN};stroke-width:2.5")
    body += path(top, "none", "fill:none")
    body += shine("M40 22 L430 22 Q300 32 40 52 Z", 0.5)
    # the thick front edge
    body += rect(4, 326, 892, 96, EDGE, 18)
    body += rect(4, 326, 892, 22, "#ecc48a", 10, "stroke-width:4")
    body += line("M40 378 Q200 372 360 380 M520 388 Q680 380 860 386 M120 402 Q260 398 380 404", 3, EDGE_D)
    body += shine("M24 352 L300 352 Q200 358 24 364 Z", 0.35)
    # the things at the back corners, away from the smear and the towel
    body += sauce_jar(100, 150)
    body += cutting_board(560, 26)
    return group(body)


TOWEL_NOTE = ("150 x 120: the towel waits at (918, 375.5) and rubs where its centre is. A folded tea "
              "towel: two layers of striped cloth, the fold on the left, a fringed end and a hanging loop, "
              "so it reads as cloth and not as a cushion")


def towel():
    body = shadow(75, 112, 64, 7)
    # the lower layer shows a little below and right of the upper one, the way a folded cloth lies
    lower = "M14 24 L134 18 Q142 18 142 26 L144 100 Q144 106 138 106 L18 108 Q12 108 12 102 Z"
    body += path(lower, "#4aa8f0")
    body += rect(12, 84, 132, 10, "white", 0, "stroke:none;fill-opacity:0.9")
    upper = "M10 14 L128 10 Q136 10 136 18 L136 90 Q136 96 130 96 L14 98 Q8 98 8 92 L8 20 Q8 14 14 14 Z"
    body += path(upper, "#6cc8f0")
    # woven stripes across the cloth, and a soft wrinkle
    for y0 in (28, 70):
        body += path(f"M9 {y0} L135 {y0 - 3} L135 {y0 + 9} L9 {y0 + 12} Z", "white", "stroke:none")
        body += path(f"M9 {y0 + 16} L135 {y0 + 13} L135 {y0 + 17} L9 {y0 + 20} Z", "#ef5b4c", "stroke:none")
    body += line("M40 52 Q70 46 104 54", 3, "#3f94cc")
    body += path(upper, "none", "fill:none")
    # the fold on the left: a rounded edge where the cloth turns under
    body += path("M8 20 Q0 56 8 92", "none", "fill:none;stroke-width:4")
    # the fringe on the right end
    fringe = "".join(f"M136 {y} L146 {y + 1}" for y in range(20, 92, 8))
    body += line(fringe, 3.5, "#3a2b2e")
    # the hanging loop at the top left
    body += path("M26 13 Q22 -2 36 0 Q46 2 40 12", "none", "fill:none;stroke-width:4")
    body += shine("M16 20 L60 18 Q40 24 16 30 Z", 0.55)
    return group(body)


HAND_NOTE = ("260 x 300: the hint hand stands at (1000, 375.5), under the towel at (918, 375.5) "
             "(x 843-993, y 315.5-435.5), so the picture spans x 870-1130 and y 225.5-525.5. The hand "
             "comes from the upper right and its index finger points down at the towel's top edge, "
             "the fingertip at about (905, 440): on a 4:3 screen (x up to 1024) finger and knuckles "
             "show above the towel, and the sleeve runs off the right edge")


def hand():
    # picture (x, y) = design (870 + x, 525.5 - y); the towel's top edge is picture row 90
    body = ""
    # the sleeve, off to the top right
    body += path("M214 -10 L270 -10 L270 70 L236 84 Q206 60 196 20 Z", "blue")
    body += line("M204 34 Q226 56 250 66", 4, C["blue_d"])
    # the back of the hand with the folded fingers, the thumb on top, the index finger pointing
    # down-left at the towel
    palm = ("M204 26 Q170 8 138 22 Q112 34 100 52 L46 78 Q30 86 36 98 Q44 108 58 100 L112 76 "
            "Q118 96 140 102 Q170 108 192 92 Q214 74 212 48 Z")
    body += path(palm, "skin")
    body += line("M120 72 Q136 84 156 82 M132 58 Q150 70 170 68 M150 92 Q168 96 184 86", 4, C["skin_d"])
    # the thumb, resting along the index finger
    body += line("M170 50 Q140 42 116 62", 4.5)
    # the fingernail at the tip
    body += ellipse(44, 90, 7, 5, "#ffe9d6", "stroke:none")
    body += shine("M150 26 Q176 18 196 30 Q176 28 154 34 Z", 0.5)
    return group(body, 0, 0, 1)


def pictures():
    return [
        ("Content/bedroom/trash_1.png", BIN_W, BIN_H, BIN_NOTE + ". Front half (drawn over the balls)", bin_part(True)),
        ("Content/bedroom/trash_2.png", BIN_W, BIN_H, BIN_NOTE + ". Back half: the opening", bin_part(False)),
        *[(f"Content/bedroom/spitball_{i}.png", 100, 100, BALL_NOTE + ". Rolling or held", paper_ball(i, False))
          for i in range(1, 5)],
        *[(f"Content/bedroom/spitball_{i}_1.png", 100, 100, BALL_NOTE + ". Lying on the floor",
           paper_ball(i, True)) for i in range(1, 5)],
        ("Content/bedroom/mop.png", 240, 400, MOP_NOTE, mop()),
        ("Content/bedroom/blot.png", 300, 200, BLOT_NOTE, blot()),
        ("Content/kitchen/desk.png", 900, 440, DESK_NOTE, desk()),
        ("Content/kitchen/desk_blot.png", 340, 200, SMEAR_NOTE, smear()),
        ("Content/dining_table/towel.png", 150, 120, TOWEL_NOTE, towel()),
        ("Content/dining_table/hand.png", 260, 300, HAND_NOTE, hand()),
    ]
