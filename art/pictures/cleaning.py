"""The cleaning set: bedroom bin, paper balls, mop and blot; kitchen counter,
smear, towel and the hint hand. Positions are design units, y upwards."""
import math
import random

from svglib import C, NOSTROKE, OBJ, OUTLINE, circle, ellipse, face, group, line, path, rect, shadow, shine


# --- bin -----------------------------------------------------------------------

BIN_W, BIN_H = 200, 230
BIN_NOTE = ("200 x 230: the bin halves stand at (171.5, 84), so the bin's lower 31 px sit below the "
            "bottom edge and its top at y 199; its 200 px width is the drop target for the 100 px balls, "
            "which jump into it at (171.5, 84)")


def bin_part(front):
    # rim ellipse centred at (100, 46), 176 x 56; body tapers to 150 at the bottom
    if not front:
        body = ellipse(100, 46, 88, 28, "green_d")
        body += ellipse(100, 50, 72, 20, "#2f6d2b", "stroke:none")
        return group(body)
    body = path("M14 46 L32 222 Q100 236 168 222 L186 46 Q100 82 14 46 Z", "green")
    for x in (58, 100, 142):
        body += line(f"M{x} {74 if x == 100 else 70} L{x + (x - 100) * 0.12} 214", 4, C["green_d"])
    body += shine("M28 60 Q34 64 38 68 L50 208 Q42 206 40 204 Z", 0.35)
    # front half of the rim
    body += path("M12 46 Q100 86 188 46 L188 56 Q100 98 12 56 Z", "#8fdc6d")
    body += ellipse(100, 150, 52, 34, "#ffffff", "fill-opacity:0.0;stroke:none")
    body += face(100, 140, 1.1)
    return group(body)


# --- paper balls -----------------------------------------------------------------

PAPERS = [("#ffffff", "#9fc9ee"), ("#dff0ff", "#7fb0e0"), ("#fff3b0", "#e8c15a"), ("#ffe0ea", "#f08fb0")]
BALL_NOTE = ("100 x 100, both looks the same size so the touch area stays put: a 90 px ball fits the "
             "200 px bin and stays easy to grab for a small finger")


def crumple(cx, cy, r, seed):
    rnd = random.Random(seed)
    pts = []
    n = 13
    for i in range(n):
        a = i * 2 * math.pi / n + rnd.uniform(-0.1, 0.1)
        rr = r * rnd.uniform(0.88, 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} " + " ".join(f"L{x:.1f} {y:.1f}" for x, y in pts[1:]) + " Z"
    creases = ""
    for _ in range(5):
        a = rnd.uniform(0, 2 * math.pi)
        b = a + rnd.uniform(1.2, 2.4)
        ra, rb = r * rnd.uniform(0.2, 0.75), r * rnd.uniform(0.2, 0.75)
        mx, my = cx + rnd.uniform(-r * 0.2, r * 0.2), cy + rnd.uniform(-r * 0.2, r * 0.2)
        creases += (f"M{cx + ra * math.cos(a):.1f} {cy + ra * math.sin(a):.1f} L{mx:.1f} {my:.1f} "
                    f"L{cx + rb * math.cos(b):.1f} {cy + rb * math.sin(b):.1f} ")
    return d, creases


def paper_ball(i, on_floor):
    paper, ink = PAPERS[i - 1]
    cy, ry = (50, 1.0) if not on_floor else (54, 0.9)
    d, creases = crumple(0, 0, 42, 40 + i)
    body = ""
    if on_floor:
        body += shadow(50, 88, 40, 8)
    inner = path(d, paper)
    inner += line(creases, 3, ink)
    inner += shine("M-26 -18 Q-20 -32 -4 -34 Q-18 -26 -22 -12 Z", 0.8)
    # a scribble on the paper: lines of a child's drawing
    inner += line("M-18 12 Q-8 6 2 12 T22 12", 3, ink)
    body += group(inner, 50, cy, 1) if ry == 1.0 else (
        f'<g class="o" transform="translate(50 {cy}) scale(1.06 {ry})" style="stroke-width:{OBJ / ry:.2f}">{inner}</g>')
    return group(body)


# --- mop -----------------------------------------------------------------------------

MOP_NOTE = ("240 x 400: the game rubs at the mop's centre minus (60, 162), so the head's middle is at "
            "(60, 362) in the picture; a 120 x 76 head there just meets the bottom-left corner, and the "
            "handle runs up to the top right")


def mop():
    body = shadow(62, 392, 70, 8)
    body += line("M76 318 L214 22", 22, OUTLINE) + line("M76 318 L214 22", 11, C["wood_l"])
    body += circle(216, 18, 11, "red", "stroke-width:5")
    # the holder
    body += path("M30 316 L110 316 Q118 316 116 324 L110 340 L30 340 L24 324 Q22 316 30 316 Z", "yellow")
    # strings of the mop head
    strings = ""
    for k in range(10):
        x = 4 + k * 12
        strings += path(f"M{x + 6} 342 Q{x - 4 + (k % 3) * 4} 370 {x + (k - 4.5) * 2} 394 "
                        f"Q{x + 7 + (k - 4.5) * 2} 399 {x + 12 + (k - 4.5) * 2} 392 Q{x + 12} 368 {x + 16} 342 Z",
                        "#bfe6ff" if k % 2 else "#e8f6ff", "stroke-width:4")
    body += strings
    body += rect(14, 334, 112, 14, "yellow_d", 6, "stroke-width:5")
    return group(body)


# --- blot and smear --------------------------------------------------------------------

BLOT_NOTE = ("300 x 200: the blot lies at (503.5, 306.5); the mop head reaches y 18 to 479 and the "
             "whole width, and a 96 px brush clears it in eight to ten strokes. Opaque mud, dark brown "
             "rim, no black pixels: the game counts pixels with alpha above 10 and some colour")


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
    return f"<g>{body}</g>"


SMEAR_NOTE = ("340 x 200: the smear lies at (490.5, 392) on the counter (558, 440), inside the towel's "
              "reach (x 68-1268, y 100-645). Opaque sauce with a darker rim, no black pixels: the game "
              "counts pixels with alpha above 10 and some colour")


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
    return f"<g>{body}</g>"


# --- counter, towel, hand -------------------------------------------------------------

DESK_NOTE = ("900 x 440: the counter stands at (558, 440), x 108-1008 and y 220-660; it carries the "
             "smear at (490.5, 392) and the towel waiting at (918, 375.5) with the hand beside it")


def desk():
    body = shadow(450, 430, 440, 10)
    body += rect(6, 6, 888, 396, "#f7f1e6", 34)
    # a soft marble pattern
    for d in ("M60 80 Q200 40 320 110 T620 90", "M120 300 Q300 240 460 320 T820 280", "M500 40 Q600 140 780 120"):
        body += line(d, 3, "#e8dccb")
    body += shine("M40 40 Q44 24 70 22 L300 22 Q200 34 60 60 Z", 0.8)
    body += rect(6, 360, 888, 72, "#f2b765", 20)
    body += rect(6, 356, 888, 28, "#e2d4bd", 12)
    return group(body)


TOWEL_NOTE = ("150 x 120: the towel waits at (918, 375.5) and rubs where its centre is; 150 px keeps the "
              "hand at (1000, 375.5) partly in view beside it")


def towel():
    body = shadow(75, 112, 62, 7)
    body += rect(8, 10, 134, 96, "#6cc8f0", 20)
    for y in (30, 86):
        body += rect(8, y - 7, 134, 14, "white", 0, "stroke:none")
    body += rect(8, 10, 134, 96, "none", 20, "fill:none")
    body += path("M8 60 Q75 72 142 60", "none", "fill:none;stroke-width:3.5")
    body += face(75, 50, 0.75)
    return group(body)


HAND_NOTE = ("150 x 150: the hint hand stands at (1000, 375.5), beside the towel at (918, 375.5); its "
             "finger points left, to the towel, and the towel covers the fingertip")


def hand():
    # a cartoon hand with the index finger pointing left, a sleeve at the right
    body = rect(110, 44, 34, 76, "blue", 12)
    body += path("M118 50 L70 48 L22 56 Q6 60 8 72 Q10 84 24 84 L62 82 Q58 96 64 108 Q72 122 96 122 "
                 "L118 118 Z", "skin")
    body += line("M62 82 L92 80 M66 96 L96 96 M70 108 L98 110", 4, C["skin_d"])
    body += ellipse(20, 70, 7, 5, "#ffe9d6", "stroke:none")
    return group(body, 0, 8, 1)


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
        ("Content/dining_table/hand.png", 150, 150, HAND_NOTE, hand()),
    ]
