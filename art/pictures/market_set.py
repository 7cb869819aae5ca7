"""The market set: the stall desk, the toy car, the shopping list card and its
stamp, the fridge, and the seventeen goods in their still and carried looks.

This module is also the one source of the two layout files: DESK and FRIDGE
below place every good, and write_layouts() turns them into
buyVegetableConfig.json and putVegetableConfig.json, so moving a good here
moves it in the game. Positions are design units of the standard set, y
upwards (the game's), while drawing is SVG, y downwards.
"""
import json
import math
import os
import sys

from svglib import C, NOSTROKE, OUTLINE, circle, ellipse, face, group, line, path, rect, shadow, shine

BUY = "Content/vegetables/buy_vegetables/"
PUT = "Content/vegetables/put_vegetables/"
SELECT_SOUND = "Sounds/purchase/pop.mp3"
GOOD_LINE = 4.5  # outline of a good, in output pixels at its resting size

# --- the goods, each drawn in a 100 x 100 box standing on y 94 ------------------


def g_tomato():
    b = ellipse(50, 60, 40, 34, "red")
    b += path("M50 28 L34 22 L42 34 L50 16 L58 34 L66 22 Z", "green", "stroke-width:3.5")
    b += shine("M20 56 Q22 38 38 34 Q28 44 26 58 Z", 0.6)
    return b + face(50, 62, 0.75)


def g_eggplant():
    b = path("M30 30 Q16 46 20 70 Q26 94 52 92 Q80 90 84 68 Q86 52 70 46 Q56 42 50 30 Z", "purple")
    b += path("M26 22 Q40 16 54 26 Q46 36 36 36 Q28 34 26 22 Z", "green", "stroke-width:3.5")
    b += line("M40 18 Q42 10 48 6", 5, C["green_d"])
    b += shine("M28 56 Q28 44 36 38 Q34 50 34 62 Z", 0.5)
    return b


def g_potato():
    b = path("M20 48 Q22 30 46 28 Q72 26 82 42 Q92 60 80 80 Q66 94 44 90 Q18 86 16 66 Q15 56 20 48 Z", "#d8a766")
    for x, y in ((38, 48), (62, 44), (70, 70), (44, 74), (54, 60)):
        b += ellipse(x, y, 4, 2.6, "#a8743e", NOSTROKE)
    b += shine("M26 50 Q30 36 44 34 Q34 42 32 54 Z", 0.45)
    return b


def g_onion():
    b = path("M50 18 Q56 30 70 40 Q88 54 82 74 Q74 92 50 92 Q26 92 18 74 Q12 54 30 40 Q44 30 50 18 Z", "#e7a04a")
    b += line("M50 24 Q40 50 42 88 M50 24 Q62 50 60 88", 3, "#b9702a")
    b += line("M50 18 L46 8 M50 18 L56 6", 4, "#7c9a3a")
    b += line("M42 92 L38 98 M50 92 L50 99 M58 92 L62 98", 3, "#b9702a")
    b += shine("M26 60 Q28 46 38 40 Q32 52 32 64 Z", 0.5)
    return b


def g_cabbage():
    b = circle(50, 56, 38, "#8fd46a")
    b += path("M16 50 Q30 20 58 22 Q42 34 40 56 Q36 74 48 92 Q20 84 16 50 Z", "#b6e58f", "stroke-width:3.5")
    b += path("M84 50 Q74 24 54 22 Q66 40 62 60 Q58 78 48 92 Q80 84 84 50 Z", "#a3dd78", "stroke-width:3.5")
    b += line("M50 40 Q54 60 50 84 M30 54 Q40 60 46 72 M72 54 Q62 62 56 74", 3, C["green_d"])
    return b


def g_carrot():
    b = path("M58 26 Q78 30 80 42 L26 92 Q20 96 18 90 Z", "orange")
    b += line("M46 52 L56 58 M36 70 L44 74 M58 40 L66 46", 3, C["orange_d"])
    for rot, dx in ((-30, -6), (0, 0), (30, 6)):
        b += (f'<ellipse cx="{74 + dx}" cy="20" rx="7" ry="16" transform="rotate({rot + 40} {74 + dx} 28)" '
              f'style="fill:{C["green"]};stroke-width:3.5"/>')
    b += path("M58 26 Q78 30 80 42 L26 92 Q20 96 18 90 Z", "none", "fill:none")
    return b


def g_meat():
    # a ham on the bone: pink meat, a white rim of fat, the bone's knob at the right
    b = line("M60 58 L86 34", 14, OUTLINE) + line("M60 58 L86 34", 7, "#fff6df")
    b += circle(88, 28, 8, "#fff6df", "stroke-width:3.5") + circle(94, 36, 7, "#fff6df", "stroke-width:3.5")
    b += path("M14 62 Q12 36 38 30 Q62 26 70 48 Q76 72 58 86 Q40 98 22 86 Q14 78 14 62 Z", "#f48c8c")
    b += path("M24 62 Q24 44 40 40 Q56 38 60 52 Q64 70 50 78 Q34 84 26 74 Z", "#e0605e", "stroke-width:3")
    b += line("M34 56 Q42 52 50 58", 3, "#fff6df")
    b += shine("M20 54 Q22 40 34 36 Q26 46 26 58 Z", 0.5)
    return b


def g_mushroom():
    b = path("M40 56 L38 88 Q50 96 62 88 L60 56 Z", "#fff6df")
    b += path("M10 58 Q12 18 50 16 Q88 18 90 58 Q70 66 50 64 Q30 66 10 58 Z", "#c98a55")
    b += ellipse(30, 34, 6, 4, "#e8b888", NOSTROKE) + ellipse(62, 28, 8, 5, "#e8b888", NOSTROKE)
    b += ellipse(74, 46, 5, 3, "#e8b888", NOSTROKE)
    b += shine("M18 48 Q20 30 34 24 Q26 36 26 50 Z", 0.45)
    return b


def g_cauliflower():
    b = ""
    for dx, rot in ((-34, -40), (34, 40), (-16, -15), (16, 15)):
        b += (f'<ellipse cx="{50 + dx}" cy="70" rx="14" ry="24" transform="rotate({rot} {50 + dx} 70)" '
              f'style="fill:{C["green"]};stroke-width:3.5"/>')
    for x, y, r in ((32, 50, 16), (68, 50, 16), (50, 38, 18), (40, 64, 15), (60, 64, 15), (50, 54, 14)):
        b += circle(x, y, r, "#fff6df", "stroke-width:3.5")
    for x, y in ((46, 34), (28, 48), (66, 46)):
        b += circle(x, y, 3, "#e9dcb8", NOSTROKE)
    return b


def g_apple():
    b = path("M50 32 Q30 18 18 36 Q8 60 24 82 Q36 98 50 88 Q64 98 76 82 Q92 60 82 36 Q70 18 50 32 Z", "#9bd15a")
    b += line("M50 32 Q50 20 56 12", 5, C["brown"])
    b += (f'<ellipse cx="66" cy="18" rx="12" ry="6" transform="rotate(-25 66 18)" '
          f'style="fill:{C["leaf"]};stroke-width:3.5"/>')
    b += shine("M22 52 Q24 36 36 32 Q30 44 28 56 Z", 0.55)
    return b


def g_banana():
    b = ""
    for k, dy in enumerate((0, 12, 24)):
        col = ("#ffd447", "#ffe173", "#ffd447")[k]
        b += path(f"M14 {38 + dy} Q40 {74 + dy} 84 {40 + dy} Q88 {56 + dy} 78 {62 + dy} Q44 {86 + dy} 12 {48 + dy} Z", col)
    b += rect(82, 32, 10, 14, C["brown"], 3, "stroke-width:3")
    b += line("M14 38 L10 34 M12 50 L8 46 M12 62 L8 58", 4)
    return b


def g_grapes():
    b = line("M50 22 Q52 12 60 8", 5, C["brown"])
    b += (f'<ellipse cx="36" cy="18" rx="12" ry="6" transform="rotate(20 36 18)" '
          f'style="fill:{C["leaf"]};stroke-width:3.5"/>')
    for x, y in ((30, 34), (50, 30), (70, 34), (38, 52), (60, 52), (48, 70), (28, 52), (72, 52), (50, 86), (38, 70), (62, 70)):
        b += circle(x, y, 12, C["purple"], "stroke-width:3.5")
        b += circle(x - 4, y - 4, 3, "#ffffff", "fill-opacity:0.55;stroke:none")
    return b


def g_eggs():
    # an open egg box with three eggs
    b = ""
    for x in (28, 50, 72):
        b += ellipse(x, 50, 13, 17, "#fff6df", "stroke-width:3.5")
        b += ellipse(x - 4, 44, 3, 5, "#ffffff", NOSTROKE)
    b += path("M8 58 L92 58 L86 90 Q50 96 14 90 Z", "#bcd3e3")
    b += line("M36 62 L34 88 M64 62 L66 88", 3, "#8aa8bf")
    return b


def g_cheese():
    b = path("M10 56 L84 30 L92 52 L92 86 L10 86 Z", "yellow")
    b += path("M10 56 L84 30 L92 52 Z", "#ffe37a", "stroke-width:3.5")
    for x, y, r in ((30, 70, 7), (56, 66, 5), (74, 76, 6), (80, 58, 4)):
        b += circle(x, y, r, C["yellow_d"], "stroke-width:3")
    return b


def g_fish():
    b = path("M70 58 L94 36 L92 80 Z", C["blue_d"])
    b += path("M8 58 Q30 26 60 34 Q76 40 78 58 Q76 76 60 82 Q30 90 8 58 Z", C["blue"])
    b += path("M40 36 Q48 22 60 30", "none", "fill:none;stroke-width:3.5")
    b += line("M54 40 Q60 58 54 76", 3, C["navy"])
    b += circle(24, 54, 5, OUTLINE, NOSTROKE) + circle(22.5, 52.5, 1.6, "#ffffff", NOSTROKE)
    b += line("M12 64 Q16 66 20 64", 3)
    b += shine("M24 42 Q38 32 52 36 Q38 38 28 46 Z", 0.5)
    return b


def g_strawberry():
    b = path("M50 92 Q22 74 16 48 Q14 30 32 28 Q42 28 50 34 Q58 28 68 28 Q86 30 84 48 Q78 74 50 92 Z", "red")
    for x, y in ((34, 44), (50, 48), (66, 44), (40, 62), (60, 62), (50, 76), (26, 52), (74, 52)):
        b += ellipse(x, y, 2.4, 3.4, "#fff1a8", NOSTROKE)
    b += path("M50 34 L32 24 L44 22 L50 10 L56 22 L68 24 Z", "green", "stroke-width:3.5")
    b += shine("M22 44 Q22 34 32 32 Q26 40 28 50 Z", 0.55)
    return b


def g_watermelon():
    b = path("M6 40 Q50 112 94 40 Z", "green")
    b += path("M14 42 Q50 98 86 42 Z", "#ff6f7a", "stroke-width:3")
    b += line("M6 40 L94 40", 5)
    for x, y in ((34, 52), (50, 62), (66, 52), (42, 72), (58, 72)):
        b += ellipse(x, y, 2.6, 4, C["brown"], NOSTROKE)
    return b


# id order of both layout files: the nine of the shopping list first (hint
# picture order), then the rest of the fridge.
GOODS = [
    ("tomato", g_tomato), ("eggplant", g_eggplant), ("potato", g_potato), ("onion", g_onion),
    ("cabbage", g_cabbage), ("carrot", g_carrot), ("meat", g_meat), ("mushroom", g_mushroom),
    ("cauliflower", g_cauliflower), ("apple", g_apple), ("banana", g_banana), ("grapes", g_grapes),
    ("eggs", g_eggs), ("cheese", g_cheese), ("fish", g_fish), ("strawberry", g_strawberry),
    ("watermelon", g_watermelon),
]
DRAW = dict(GOODS)


def good(name, size, carried=False, width=GOOD_LINE, on_shelf=True):
    """A good drawn into a size x size picture. Carried: lifted a little, tilted,
    with a small hand holding it from above, and no contact shadow."""
    s = size / 100
    if not carried:
        body = shadow(50, 95, 36, 4) if on_shelf else ""
        body += group(DRAW[name](), 0, 0, 1, width=width)
        return group(body, 0, 0, s, width=width * s)
    body = group(f'<g transform="translate(-50 -54)">{DRAW[name]()}</g>', 50, 56, 0.86, rot=-8, width=width)
    body += hand_grip(62, 6)
    return group(body, 0, 0, s, width=width * s)


def hand_grip(x, y):
    """Three fingertips and a sleeve cuff reaching down from the top edge."""
    b = rect(x - 4, y - 10, 30, 14, "blue", 5, "stroke-width:3.5")
    b += path(f"M{x} {y + 2} L{x} {y + 14} Q{x + 4} {y + 20} {x + 8} {y + 14} Q{x + 12} {y + 20} {x + 16} {y + 14} "
              f"Q{x + 20} {y + 20} {x + 24} {y + 14} L{x + 22} {y + 2} Z", "skin", "stroke-width:3.5")
    return b


# --- where the goods go ------------------------------------------------------------

DESK_POS = (528, 388.5)
DESK_W, DESK_H = 560, 380
DESK_GOOD = 104  # picture size of a good on the desk
# three tiers of three, left to right, top to bottom, in id order
DESK_COLS = (392, 528, 664)
DESK_ROWS = (505, 400, 295)
DESK = [(i + 1, GOODS[i][0], DESK_COLS[i % 3], DESK_ROWS[i // 3]) for i in range(9)]

FRIDGE_POS = (529.5, 342)
FRIDGE_W, FRIDGE_H = 920, 644
FRONT_POS = (538, 315.5)
FRONT_W, FRONT_H = 937, 591
FRIDGE_GOOD = 100  # picture size of a good in the fridge
DROP_PAD = 8  # a drop area reaches this far round its good's picture
MILK = (70, 100)
TIN = (80, 100)
FIXED = [("icebox_milk", (128.5, 542.5)), ("icebox_milk", (348.5, 542.5)), ("icebox_tin", (293, 395)),
         ("icebox_tin", (158, 266)), ("icebox_tin", (428, 266))]
# The shelves' rows (a good's centre); a good stands 50 above its shelf. The
# bottom drawer has only its right half: the car stands in front of the left,
# and the third shelf keeps clear of (287, 200), where each good hops out of it.
SHELF_Y = (542.5, 395, 266, 137)
FRIDGE_SLOTS = ([(238.5, 0), (478, 0), (598, 0), (718, 0), (838, 0)] +
                [(158, 1), (438, 1), (578, 1), (718, 1), (858, 1)] +
                [(548, 2), (668, 2), (788, 2), (908, 2)] +
                [(578, 3), (718, 3), (858, 3)])
# which good goes where: mixed so that each shelf holds a bit of everything
FRIDGE_ORDER = ["cheese", "tomato", "apple", "strawberry", "grapes",
                "eggs", "onion", "carrot", "potato", "banana",
                "meat", "fish", "eggplant", "mushroom",
                "cabbage", "cauliflower", "watermelon"]
FRIDGE = [(i + 1, name, FRIDGE_SLOTS[FRIDGE_ORDER.index(name)][0], SHELF_Y[FRIDGE_SLOTS[FRIDGE_ORDER.index(name)][1]])
          for i, (name, _) in enumerate(GOODS)]


def svg_y(y, top, height):
    """A design y (upwards) inside a picture whose top edge is at design y `top`."""
    return top - y


# --- the desk ------------------------------------------------------------------------

DESK_NOTE = (f"{DESK_W} x {DESK_H}: the stall desk stands at (528, 388.5), x 248-808 and y 198.5-578.5, right "
             "of the shopping card (x 66-194); its three shelves carry the nine goods (104 px pictures) at "
             "x 392, 528, 664 and y 505, 400, 295, as buyVegetableConfig.json says; the car's roof (y 240) "
             "passes in front of its legs")


def desk():
    top = DESK_POS[1] + DESK_H / 2
    b = shadow(280, 372, 262, 7)
    # legs, back board with an awning stripe, and three shelves; the lowest is the
    # thick counter board with a price tag on its front
    b += rect(34, 340, 30, 34, "wood_d", 6) + rect(496, 340, 30, 34, "wood_d", 6)
    b += rect(24, 8, 512, 330, "#f7e2b6", 18)
    b += rect(24, 8, 512, 34, "red", 14)
    for x in range(60, 520, 72):
        b += rect(x, 8, 36, 34, "white", 0, NOSTROKE)
    b += rect(24, 8, 512, 34, "none", 14, "fill:none")
    for k, row in enumerate(DESK_ROWS):
        y = svg_y(row - DESK_GOOD / 2, top, DESK_H)
        depth = 30 if k == 2 else 20
        b += rect(10, y - 4, 540, depth, "wood", 8) + line(f"M22 {y + 4} L538 {y + 4}", 3, "#ecb97c")
    b += rect(244, 338, 72, 20, "yellow", 6, "stroke-width:3.5") + circle(262, 348, 4.5, "red", "stroke-width:2.5")
    return group(b)


# --- the car -----------------------------------------------------------------------

CAR_W, CAR_H = 300, 170
WHEEL = 64
CAR_NOTE = ("300 x 170: the car stands with its anchor (0.8692, 0), under the front wheel, at (385, 70), so it "
            "covers x 124-424 and y 70-240 below the desk's bottom shelf; the wheels sit on its bottom edge at "
            "0.4 and 0.87 of its width; goods dropped on it fade into the basket at (-80, 80) from the anchor")


def car_body(wheel_gap=True):
    """A toy pickup facing right: a basket behind, the cab in front; drawn so
    that its bottom edge is the axle line."""
    b = ""
    # the basket, open at the top, with a little pile of shopping peeking out
    b += ellipse(110, 64, 26, 22, "#9bd15a") + ellipse(150, 62, 24, 20, "red")
    b += path("M62 56 Q70 30 84 40 Q92 50 88 64 Z", "orange", "stroke-width:4")
    b += path("M14 70 L196 70 L192 150 L18 150 Z", "yellow")
    for x in range(38, 190, 30):
        b += line(f"M{x} 76 L{x - 1} 146", 3.5, "yellow_d")
    b += line("M18 100 L194 100", 3.5, "yellow_d")
    b += rect(8, 62, 194, 16, "orange", 7)
    # the cab and its window, a little driver's face
    b += path("M192 150 L192 44 Q192 24 212 24 L244 24 Q262 24 270 42 L288 86 Q296 90 296 104 L296 150 Z", "red")
    b += path("M206 84 L206 42 Q206 36 214 36 L242 36 Q252 36 256 46 L270 84 Z", "sky", "stroke-width:4")
    b += face(232, 62, 0.5)
    b += rect(282, 110, 16, 14, "yellow", 4, "stroke-width:3.5")
    b += shine("M200 140 L200 52 Q202 40 208 36 Q204 60 206 140 Z", 0.4)
    if wheel_gap:
        for x in (0.4 * CAR_W, 0.87 * CAR_W):
            b += path(f"M{x - 40} 170 Q{x - 40} 132 {x} 132 Q{x + 40} 132 {x + 40} 170 Z", OUTLINE, NOSTROKE)
    b += rect(4, 148, 292, 14, "red_d", 6, "stroke-width:4")
    return b


def wheel(x, y, r):
    b = circle(x, y, r, "#4b4650")
    b += circle(x, y, r * 0.46, "grey", "stroke-width:4")
    b += circle(x, y, r * 0.14, "grey_d", NOSTROKE)
    return b + shine(f"M{x - r * 0.7} {y - r * 0.2} Q{x - r * 0.6} {y - r * 0.62} {x - r * 0.2} {y - r * 0.72} "
                     f"Q{x - r * 0.5} {y - r * 0.45} {x - r * 0.7} {y - r * 0.2} Z", 0.35)


PUT_CAR_W, PUT_CAR_H = 300, 204
PUT_CAR_NOTE = ("300 x 204: the car stops at (287, 71) in front of the fridge's bottom left, x 137-437 and y "
                "-31-173, wheels included; each good grows out of it at (287, 70) and hops up to (287, 200)")


def put_car():
    b = shadow(150, 198, 140, 6)
    b += car_body()
    for x in (0.4 * CAR_W, 0.87 * CAR_W):
        b += wheel(x, 170, 30)
    return group(b)


# --- the list card and its stamp ---------------------------------------------------------

HINT_W, HINT_H = 128, 184
HINT_PIC = 48
HINT_NOTE = ("128 x 184: the card hangs at (130, 526.5); its rows lie at y 135, 88 and 41 of the card, each a "
             "48 px picture of a good at x 29.5 and its count (30 pt) and stamp at x 95; the clip at the top "
             "stays above the first row")


def hint_card():
    b = rect(4, 14, 120, 166, "wood", 14)
    b += rect(12, 26, 104, 146, "cream", 6, "stroke-width:3.5")
    for row in (135, 88, 41):
        y = HINT_H - row
        b += line(f"M18 {y + 23} L110 {y + 23}", 2.5, "#e9d6ac")
        b += circle(72, y, 2.6, "#c9b58c", NOSTROKE)
    b += rect(40, 2, 48, 22, "grey", 7, "stroke-width:4") + rect(54, 8, 20, 8, "grey_d", 3, NOSTROKE)
    return group(b, width=5)


CANCEL_NOTE = ("56 x 50: the stamp comes down over a row's count at x 95 of the card when its good is all "
               "bought: a green tick in a ring, no words")


def hint_cancel():
    b = circle(28, 25, 21, "#ffffff", "fill-opacity:0.85;stroke:#4fa43a;stroke-width:4")
    tick = "M14 26 L24 36 L44 12"
    b += line(tick, 13, OUTLINE) + line(tick, 7, C["green"])
    return f"<g>{b}</g>"


# --- the fridge ---------------------------------------------------------------------------

def fridge_box(x, y, w, h):
    """Design (x, y) centre and size to SVG left, top inside the fridge body."""
    left = FRIDGE_POS[0] - FRIDGE_W / 2
    top = FRIDGE_POS[1] + FRIDGE_H / 2
    return x - w / 2 - left, top - (y + h / 2)


FRIDGE_NOTE = (f"{FRIDGE_W} x {FRIDGE_H}: the open fridge stands at (529.5, 342), x 69.5-989.5 and y 20-664; "
               "inside, four shelves under the goods' rows at y 542.5, 395, 266 and 137 (a good stands on the "
               "shelf 50 below its centre), as putVegetableConfig.json places them; the car covers the bottom "
               "left, so the drawer's goods are on the right")


def fridge_body():
    b = rect(4, 4, FRIDGE_W - 8, FRIDGE_H - 8, "#f4f8fb", 34)
    b += rect(24, 24, FRIDGE_W - 48, FRIDGE_H - 44, "#d9eef9", 18, "stroke-width:4")
    b += rect(34, 28, FRIDGE_W - 68, 30, "#eaf6fc", 8, NOSTROKE)
    # the light at the top and its glow
    b += rect(FRIDGE_W / 2 - 50, 30, 100, 16, "yellow", 8, "stroke-width:3.5")
    b += ellipse(FRIDGE_W / 2, 70, 300, 40, "#ffffff", "fill-opacity:0.45;stroke:none")
    # the back of each shelf: a thin line where the glass meets the wall
    for k, y in enumerate(SHELF_Y):
        _, sy = fridge_box(0, y - FRIDGE_GOOD / 2, 0, 0)
        b += line(f"M30 {sy - 8} L{FRIDGE_W - 30} {sy - 8}", 2.5, "#b9dcee")
    # the drawer's back: a pale bin behind its goods
    _, dy = fridge_box(0, SHELF_Y[3] - FRIDGE_GOOD / 2, 0, 0)
    b += rect(440, dy - 130, 456, 124, "#c4e4f4", 14, "stroke-width:3.5")
    return group(b)


def fridge_front():
    """What stands in front of the goods at rest: the shelf lips (just under the
    goods), the frame's sides and foot, and the right-hand door seen edge on."""
    left = FRONT_POS[0] - FRONT_W / 2
    top = FRONT_POS[1] + FRONT_H / 2
    b = ""
    for k, y in enumerate(SHELF_Y):
        sy = top - (y - FRIDGE_GOOD / 2)
        x0 = 89.5 - left
        x1 = 969.5 - left
        if k == 3:
            x0 = 440 + 69.5 - left
        b += rect(x0, sy, x1 - x0, 14, "#eaf6fc", 6, "fill-opacity:0.92;stroke-width:4")
        b += shine(f"M{x0 + 8} {sy + 3} L{x1 - 8} {sy + 3} L{x1 - 8} {sy + 6} L{x0 + 8} {sy + 6} Z", 0.9)
    # the frame: left and right sides, the foot
    fl = 69.5 - left
    fr = 989.5 - left
    b += rect(fl, 120, 20, top - 20 - 120 - 4, "#f4f8fb", 8, "stroke-width:4")
    b += rect(fr - 20, 120, 20, top - 20 - 120 - 4, "#f4f8fb", 8, "stroke-width:4")
    b += rect(fl, top - 40, fr - fl, 36, "#f4f8fb", 12, "stroke-width:4.5")
    b += rect(fl + 40, top - 30, 60, 12, "grey", 5, "stroke-width:3")
    # the open door, edge on, hinged at the right
    b += rect(fr - 4, 60, FRONT_W - (fr - 4) - 3, top - 20 - 60 - 8, "#dfe9f1", 6, "stroke-width:4")
    b += rect(fr + 2, 240, 8, 80, "grey_d", 4, NOSTROKE)
    return group(b)


MILK_NOTE = "70 x 100: a milk carton on the top shelf at (128.5, 542.5) and (348.5, 542.5), standing on y 492.5"
TIN_NOTE = "80 x 100: a tin standing on its shelf at (293, 395), (158, 266) and (428, 266), 50 above its centre"


def milk():
    b = shadow(35, 96, 28, 3.5)
    b += path("M8 30 L35 10 L62 30 Z", "#fff6df", "stroke-width:4")
    b += rect(8, 30, 54, 64, "white", 6, "stroke-width:4")
    b += rect(8, 52, 54, 24, "sky", 0, "stroke-width:3.5")
    b += circle(35, 64, 7, "#ffffff", "stroke-width:3")
    b += rect(30, 2, 10, 10, "blue", 3, "stroke-width:3")
    return group(b, width=4.5)


def tin():
    b = shadow(40, 96, 32, 3.5)
    b += rect(12, 40, 56, 54, "grey", 10, "stroke-width:4")
    b += rect(12, 52, 56, 28, "red", 0, "stroke-width:3.5")
    b += ellipse(40, 40, 28, 7, "grey_l", "stroke-width:4")
    b += circle(40, 66, 8, "yellow", "stroke-width:3")
    return group(b, width=4.5)


# --- the list of pictures --------------------------------------------------------------

def pictures():
    out = [
        (BUY + "desk.png", DESK_W, DESK_H, DESK_NOTE, desk()),
        (BUY + "car_1.png", CAR_W, CAR_H, CAR_NOTE, group(car_body())),
        (BUY + "car_2.png", WHEEL, WHEEL, "64 x 64: a wheel, centred on the car's bottom edge at 0.4 and 0.87 of "
         "its width, so it reaches 32 px below the car", group(wheel(32, 32, 28))),
        (BUY + "hint.png", HINT_W, HINT_H, HINT_NOTE, hint_card()),
        (BUY + "hint_cancel.png", 56, 50, CANCEL_NOTE, hint_cancel()),
        (PUT + "car.png", PUT_CAR_W, PUT_CAR_H, PUT_CAR_NOTE, put_car()),
        (PUT + "icebox_1.png", FRIDGE_W, FRIDGE_H, FRIDGE_NOTE, fridge_body()),
        (PUT + "icebox_2.png", FRONT_W, FRONT_H,
         f"{FRONT_W} x {FRONT_H}: the fridge front stands at (538, 315.5), x 69.5-1006.5 and y 20-611, in front of "
         "the goods at rest: the shelf lips just under them, the frame and the open door's edge", fridge_front()),
        (PUT + "icebox_milk.png", *MILK, MILK_NOTE, milk()),
        (PUT + "icebox_tin.png", *TIN, TIN_NOTE, tin()),
    ]
    for name, _ in GOODS[:9]:
        out.append((BUY + f"hint_{name}.png", HINT_PIC, HINT_PIC,
                    f"48 x 48: the {name} in a row of the shopping card, at x 29.5; drawn with thinner lines to "
                    "read at list size", good(name, HINT_PIC, width=7, on_shelf=False)))
    for gid, name, x, y in DESK:
        note = f"{DESK_GOOD} x {DESK_GOOD}: the {name} on the desk at ({x}, {y}), a big target for a small finger, clear of its neighbours"
        out.append((BUY + f"{name}.png", DESK_GOOD, DESK_GOOD, note + ", at rest", good(name, DESK_GOOD)))
        out.append((BUY + f"{name}_1.png", DESK_GOOD, DESK_GOOD, note + ", carried by a hand",
                    good(name, DESK_GOOD, carried=True)))
    for gid, name, x, y in FRIDGE:
        note = f"{FRIDGE_GOOD} x {FRIDGE_GOOD}: the {name}, whose place in the fridge is ({x}, {y})"
        out.append((PUT + f"{name}.png", FRIDGE_GOOD, FRIDGE_GOOD, note + ", at rest", good(name, FRIDGE_GOOD)))
        out.append((PUT + f"{name}_1.png", FRIDGE_GOOD, FRIDGE_GOOD, note + ", carried by a hand",
                    good(name, FRIDGE_GOOD, carried=True)))
    return out


# --- the layout files ----------------------------------------------------------------------

def rect_text(x, y, w, h):
    """The game's rectangle text: four integers, a rectangle that covers (x, y, w, h)."""
    x0, y0 = math.floor(x), math.floor(y)
    x1, y1 = math.ceil(x + w), math.ceil(y + h)
    return f"{x0} {y0} {x1 - x0} {y1 - y0}"


def num(v):
    return int(v) if float(v).is_integer() else v


def buy_records():
    half = DESK_GOOD / 2
    return [{"id": gid, "x": num(x), "y": num(y), "actionRect": rect_text(x - half, y - half, DESK_GOOD, DESK_GOOD),
             "stillName": f"{name}.png", "handMovingName": f"{name}_1.png", "selectEffect": SELECT_SOUND}
            for gid, name, x, y in DESK]


def put_records():
    reach = FRIDGE_GOOD / 2 + DROP_PAD
    return [{"id": gid, "x": num(x), "y": num(y), "targetRect": rect_text(x - reach, y - reach, 2 * reach, 2 * reach),
             "stillName": f"{name}.png", "handMovingName": f"{name}_1.png", "selectEffect": SELECT_SOUND}
            for gid, name, x, y in FRIDGE]


def layout_text(records):
    rows = ",\n".join("    " + json.dumps(r, separators=(", ", ": ")) for r in records)
    return '{\n  "vegetable": [\n' + rows + "\n  ]\n}\n"


def write_layouts(res):
    for name, records in (("buyVegetableConfig.json", buy_records()), ("putVegetableConfig.json", put_records())):
        text = layout_text(records)
        dst = os.path.join(res, name)
        old = open(dst).read() if os.path.exists(dst) else None
        if old != text:
            with open(dst, "w") as fh:
                fh.write(text)


if __name__ == "__main__":
    write_layouts(sys.argv[1])
