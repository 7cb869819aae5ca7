"""The scene backgrounds: 1024 x 768 JPEG each.

A background covers the screen and is cropped on the longer axis: on a 16:9
screen only rows 96-672 show, on a 20:9 phone rows 154-615; on a 5:4 screen
columns 32-992. So every picture keeps what matters in the middle band and lets
its top, bottom and side edges run on (more wall, more floor) without anything
that must be seen whole. Activity positions below are in the game's design
units (y upwards); in this picture y is downwards, so y_svg = 768 - y.
"""
from svglib import BG, C, NOSTROKE, OUTLINE, circle, ellipse, face, group, line, path, rect, shadow, shine
import scenery as s

W, H = 1024, 768
CROP = ("1024 x 768, the design area; cropped on the longer axis (16:9 keeps rows 96-672, "
        "5:4 keeps columns 32-992), so the edges hold only wall and floor")


def bg(name, note, body):
    return (f"UI/background/{name}.jpg", W, H, CROP + ". " + note, group(body, width=BG))


# --- home --------------------------------------------------------------------

def house(door_open):
    # Play stands at P(511.5, 371): y_svg 397, a 240 px disc from 277 to 517, so
    # it sits on the house front like a round sign above the door. The sound and
    # more-games buttons (150 px) stand at (238, 649) and (784, 649), so the
    # door (x 442-582, y 525-700) fits between them and under the sign. Roof top
    # at 112 stays inside the 16:9 crop; the door is whole down to 672.
    b = s.sky(0, 600) + s.sun(130, 175, 52)
    b += s.cloud(790, 150, 1.0) + s.cloud(980, 250, 0.7) + s.cloud(330, 110, 0.6)
    b += path("M-20 560 Q250 500 520 545 Q800 505 1044 550 L1044 790 L-20 790 Z", "green")
    b += path("M-20 650 Q300 610 1044 660 L1044 790 L-20 790 Z", "#8bd66a", "stroke:none")
    # chimney and roof
    b += rect(700, 120, 70, 110, "red_d", 6) + rect(690, 108, 90, 24, "red", 6)
    b += path("M130 290 L512 112 L894 290 Z", "red")
    for k in range(1, 4):
        y = 112 + k * 44
        x = (y - 112) / 178 * 382
        b += line(f"M{512 - x:.1f} {y} L{512 + x:.1f} {y}", 3.5, C["red_d"])
    b += circle(512, 205, 34, "yellow") + circle(512, 205, 22, "sky", "stroke-width:3.5")
    # wall
    b += rect(170, 280, 684, 430, "wall")
    for y in range(320, 700, 46):
        b += line(f"M172 {y} L852 {y}", 2.5, C["wall_d"])
    b += rect(140, 272, 744, 26, "red_d", 10)
    # windows with flower boxes
    for x in (205, 680):
        b += rect(x, 350, 140, 130, "sky", 6) + rect(x - 10, 340, 160, 150, "none", 10, "fill:none")
        b += line(f"M{x + 70} 350 L{x + 70} 480 M{x} 415 L{x + 140} 415", 8, C["white"])
        b += shine(f"M{x + 8} 400 L{x + 40} 358 L{x + 56} 358 L{x + 8} 420 Z", 0.4)
        if x == 205:
            b += window_cat(262, 482)
        b += rect(x - 12, 480, 164, 30, "wood", 8)
        for i, col in enumerate(("pink", "yellow", "red", "purple", "orange")):
            b += circle(x + 10 + i * 30, 472, 13, col, "stroke-width:3.5")
    # the door
    if door_open:
        b += path("M442 700 L442 585 A70 70 0 0 1 582 585 L582 700 Z", "#fff1a8")
        b += path("M442 700 L442 585 A70 70 0 0 1 582 585 L582 700 Z", "none",
                  "fill:url(#glow);stroke:none")
        b += rect(442, 660, 140, 40, "#f6c26b", 0, "stroke-width:3")
        b += s.teddy(540, 690, 0.5)
        b += path("M442 700 L442 540 L392 520 L392 724 Z", "red")
        b += circle(405, 620, 7, "yellow", "stroke-width:3")
        b += path("M442 700 L582 700 L640 748 L384 748 Z", "#fff1a8", "fill-opacity:0.55;stroke:none")
    else:
        b += path("M442 700 L442 585 A70 70 0 0 1 582 585 L582 700 Z", "red")
        b += path("M462 690 L462 590 A50 50 0 0 1 562 590 L562 690 Z", "red_d", "stroke-width:3")
        b += circle(560, 640, 8, "yellow", "stroke-width:3.5")
        b += circle(512, 585, 16, "sky", "stroke-width:3.5")
    b += rect(420, 698, 184, 22, "grey", 8)
    # path, bushes and flowers
    b += path("M430 720 L594 720 L660 790 L364 790 Z", "#f3d7a5")
    for x, r in ((110, 60), (930, 64), (175, 45), (860, 48)):
        b += circle(x, 690, r, "green_d")
    for x in (60, 140, 890, 990):
        b += circle(x, 668, 9, "pink", "stroke-width:3") + circle(x + 30, 700, 9, "yellow", "stroke-width:3")
    return b


def window_cat(x, y):
    """A ginger cat sitting on the window sill behind the flower box, (x, y) the middle of its seat:
    a round head with pointed ears, stripes, whiskers and a tail hanging over the box."""
    b = path(f"M{x - 30} {y + 4} Q{x - 34} {y - 40} {x} {y - 44} Q{x + 34} {y - 40} {x + 30} {y + 4} Z", "orange", "stroke-width:4")
    b += line(f"M{x - 22} {y - 22} Q{x - 14} {y - 18} {x - 18} {y - 8} M{x + 22} {y - 22} Q{x + 14} {y - 18} {x + 18} {y - 8}",
              3, C["orange_d"])
    # the tail, curled up beside it
    b += path(f"M{x + 26} {y - 4} Q{x + 56} {y - 6} {x + 52} {y - 38} Q{x + 50} {y - 50} {x + 42} {y - 46} "
              f"Q{x + 46} {y - 30} {x + 24} {y - 16} Z", "orange", "stroke-width:4")
    hx, hy = x, y - 62
    b += path(f"M{hx - 26} {hy - 8} L{hx - 24} {hy - 36} L{hx - 8} {hy - 22} Z", "orange", "stroke-width:4")
    b += path(f"M{hx + 26} {hy - 8} L{hx + 24} {hy - 36} L{hx + 8} {hy - 22} Z", "orange", "stroke-width:4")
    b += path(f"M{hx - 21} {hy - 12} L{hx - 20} {hy - 28} L{hx - 11} {hy - 20} Z", "pink", "stroke:none")
    b += path(f"M{hx + 21} {hy - 12} L{hx + 20} {hy - 28} L{hx + 11} {hy - 20} Z", "pink", "stroke:none")
    b += ellipse(hx, hy, 30, 25, "orange", "stroke-width:4")
    b += line(f"M{hx - 6} {hy - 24} L{hx - 4} {hy - 16} M{hx + 6} {hy - 24} L{hx + 4} {hy - 16} M{hx} {hy - 25} L{hx} {hy - 17}",
              3, C["orange_d"])
    b += ellipse(hx, hy + 10, 12, 8, "#ffe3c4", "stroke:none")
    b += face(hx, hy + 1, 0.5)
    b += path(f"M{hx - 3} {hy + 6} L{hx + 3} {hy + 6} L{hx} {hy + 9} Z", "pink", "stroke-width:2")
    b += line(f"M{hx - 12} {hy + 9} L{hx - 32} {hy + 6} M{hx - 12} {hy + 12} L{hx - 30} {hy + 15} "
              f"M{hx + 12} {hy + 9} L{hx + 32} {hy + 6} M{hx + 12} {hy + 12} L{hx + 30} {hy + 15}", 2)
    # its two front paws on the box
    b += ellipse(x - 12, y + 2, 9, 6, "orange", "stroke-width:3.5") + ellipse(x + 12, y + 2, 9, 6, "orange", "stroke-width:3.5")
    return b


GLOW = ('<radialGradient id="glow" cx="0.5" cy="0.6" r="0.6">'
                       '<stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
                       '<stop offset="1" stop-color="#ffd35c" stop-opacity="0"/></radialGradient>')


# --- cleaning ------------------------------------------------------------------

def bedroom():
    # The bin rises to (171.5, 84), y_svg 684, bottom left; the paper balls stop
    # at (495, 501.5), (404, 239.5), (688.5, 205), (1029, 228.5): y_svg 266-563,
    # all on the floor, so the floor starts at y_svg 235. The blot is at
    # (503.5, 306.5) = y_svg 461.5, the middle of a bare stretch of boards; the
    # mop arrives at (804.5, 352.5) in front of the chest of drawers.
    # The top-row buttons cover rows 20-124 at columns 19-371 and 902-1006 on
    # 4:3, and rows 96-194 on 16:9, so the bed and the chest stand on the floor
    # with their tops from row 196 down, and only the window and a picture hang
    # higher, between the two groups of buttons.
    b = s.wallpaper(0, 240, "#cfe6fb", "#ffffff")
    b += rect(0, 150, 1024, 6, "#b7d6f2", 0, NOSTROKE)
    b += s.window(420, 56, 190, 130, "yellow")
    b += s.frame_picture(654, 96, 96, 78, "fish")
    b += s.skirting(240, "white")
    b += s.planks(246, 790)
    b += path("M400 246 L630 246 L760 560 L270 560 Z", "#ffffff", "fill-opacity:0.12;stroke:none")
    # a little rug by the bed
    b += ellipse(220, 446, 160, 30, "#a8e6c8") + ellipse(220, 446, 134, 20, "#d7f5e6", "stroke-width:3")
    b += s.bed(6, 200, 372, 404)
    # chest of drawers on the right, standing on the floor
    b += shadow(880, 352, 128, 10)
    b += rect(790, 338, 20, 16, "wood_d", 4, "stroke-width:3.5") + rect(950, 338, 20, 16, "wood_d", 4, "stroke-width:3.5")
    b += rect(772, 196, 216, 148, "wood_l", 12)
    b += rect(764, 190, 232, 18, "wood", 7)
    for k in range(3):
        b += rect(788, 218 + k * 40, 184, 32, "wood", 8, "stroke-width:3.5")
        b += circle(880, 234 + k * 40, 6, "yellow", "stroke-width:3")
    b += s.flower_pot(804, 190, 0.62)
    b += face(804, 178, 0.34)
    for k, col in enumerate(("red", "blue", "yellow")):
        b += rect(836 + k * 3, 176 - k * 12, 60 - k * 6, 12, col, 3, "stroke-width:3")
    return bg("bg_bedroom", "Bedroom: wall 0-240, the bed and the chest standing on the floor below the "
              "top-row buttons; room for the bin, the balls, the blot (503.5, 306.5) and the mop", b)


def kitchen():
    # The counter top "kitchen/desk.png" (900 x 440) stands at (558, 440):
    # x 108-1008, y_svg 108-548 on a 4:3 screen. The content keeps its scale
    # while the background covers the screen, so on 16:9 the desk spans the
    # background's rows 177-506 and columns 209-884, on 20:9 rows 219-483 and
    # columns 270-810. The background's own worktop edge at row 450 therefore
    # stays hidden behind the desk on every screen and the cupboard fronts run
    # on below it; the wall strips at the sides hold the clock, a utensil rail
    # and two small shelves, below the top-row buttons (rows 0-130 on 4:3,
    # 96-194 on 16:9).
    b = s.tiles(0, 0, 1024, 470, dots="#c6e4f3")
    b += s.cabinet_row(-10, -20, 1034, 104, "#f6c17a")
    b += rect(-10, 100, 1044, 12, "#e0a866", 0, "stroke-width:3")
    # the left strip (4:3 shows columns 0-108, 16:9 0-209)
    b += s.wall_clock(54, 300, 36)
    b += rect(12, 364, 84, 12, "grey_d", 5, "stroke-width:3.5")
    b += line("M30 376 L30 404 M54 376 L54 400 M78 376 L78 406", 4)
    b += path("M22 404 Q30 436 38 404 Z", "grey", "stroke-width:3.5")
    b += ellipse(54, 416, 11, 18, "wood", "stroke-width:3.5")
    b += rect(70, 406, 16, 30, "grey", 4, "stroke-width:3.5") + line("M70 416 L86 416 M70 426 L86 426", 2.5, C["grey_d"])
    # The shelves hang where the desk hides them whole on 4:3 (columns 108-1008) and wider screens
    # show them whole (16:9 hides only columns 209-884): no shelf is ever cut by the desk's edge.
    b += s.wall_shelf(116, 360, 88, (("jar", 24, "#ffe08a"), ("jar", 66, "#c8efc0")))
    # the right strip (16:9 shows columns 884-1024)
    b += s.wall_shelf(892, 330, 104, (("pot", 30, None), ("cup", 70, "pink")))
    b += s.wall_shelf(892, 440, 104, (("bottle", 30, "#9fd3ef"), ("jar", 74, "#ffc7a0")))
    # the worktop and the cupboards under it
    b += rect(-10, 450, 1044, 30, "#f4efe6", 6)
    b += rect(-10, 480, 1044, 262, "#f6c17a", 0)
    n = 6
    dw = 1044 / n
    for i in range(n):
        x = -10 + i * dw
        b += rect(x + 10, 494, dw - 20, 236, "#f9d49b", 12, "stroke-width:3.5")
        b += rect(x + 24, 508, dw - 48, 208, "#ffffff", 8, "fill-opacity:0.22;stroke-width:2.5")
        hx = x + dw - 40 if i % 2 == 0 else x + 40
        b += rect(hx - 6, 566, 12, 56, "grey", 6, "stroke-width:3.5")
    b += rect(-10, 742, 1044, 40, "#c98b55", 0)
    b += rect(-10, 742, 1044, 10, "#000000", 0, "fill-opacity:0.12;stroke:none")
    return bg("bg_kitchen", "Kitchen: the counter top covers the middle; cupboards above and below it, "
              "wall shelves at the sides", b)


# --- kitchen set: the dining table, sink and plate cupboard are drawn with their activity (kitchen_set.py)


# --- laundry set ----------------------------------------------------------------

def washing_place():
    # The washer (body 404 x 452, its picture 500 x 480) lands at (856, 319): its body spans x 612-1016,
    # y_svg 217-669, feet at 689; the box of clothes at (251.5, 99), y_svg 569-769; the detergent waits at
    # (292.5, 540), its 170 px bottle from y_svg 143 to 313, on a wall shelf whose board is at 313. The top
    # buttons cover x 0-370 and 900-1010 down to y_svg 125 (16:9 shows rows 96-672, so they reach 190 of
    # the picture there): the clothesline runs between them, below the 16:9 top row, and its clothes hang
    # in the free middle, left of where the washer's edge falls on every screen (column 612 at 4:3, 587 at
    # 16:9, 572 at 20:9).
    b = s.tiles(0, 0, 1024, 560, "#dff3ea", "#bfe3d2")
    b += s.window(46, 230, 132, 112, "blue")
    # clothesline from hook to hook with three small clothes pegged on it
    b += circle(408, 196, 7, "grey_d", "stroke-width:3") + circle(884, 196, 7, "grey_d", "stroke-width:3")
    b += line("M408 196 Q646 246 884 196", 4)
    for x, col, kind in ((436, "pink", "sock"), (490, "yellow", "tee"), (542, "green", "sock")):
        y = 196 + 50 * (1 - ((x - 646) / 238) ** 2)
        if kind == "tee":
            b += s.tshirt(x, y + 44, 0.36, col, "red")
        else:
            b += path(f"M{x - 12} {y} L{x + 12} {y} L{x + 12} {y + 40} Q{x + 12} {y + 50} {x + 24} {y + 54} "
                      f"Q{x + 30} {y + 66} {x + 18} {y + 68} L{x - 2} {y + 68} Q{x - 12} {y + 68} {x - 12} {y + 54} Z", col)
        b += rect(x - 4, y - 10, 8, 20, "wood", 3, "stroke-width:2.5")
    b += s.wall_shelf(200, 313, 200, ())
    b += s.skirting(560, "white")
    b += s.tiles(0, 560, 1024, 790, "#c9d8e8", "#a9bdd3", 96)
    b += s.flower_pot(560, 640, 0.7)
    return bg("bg_washing_place", "Laundry room: tiles, a window and a shelf for the detergent at the left, "
              "a clothesline between the top buttons, floor from 560", b)


def iron_clothes():
    # The ironing board (900 x 340) stands at (538, 444): x 88-988, y_svg 154-494, over most of the wall;
    # the basket at (304.5, 195.5), y_svg 572.5; the shelf for folded clothes at (683.5, 180), y_svg 588;
    # the iron waits at (800, 444). The floor line at y_svg 520 puts the basket and the shelf on the floor
    # and the board in front of the wall. Above the board only a band shows (16:9 keeps rows 96-154 of
    # it) and the top buttons take its corners, so the wall's one decoration is a garland of little flags
    # hung between the buttons, its lowest flag (148) clear of the board's top edge.
    b = s.stripes(0, 520, "#fde9b8", "#fbdc9c", 80)
    b += circle(392, 100, 7, "grey_d", "stroke-width:3") + circle(880, 100, 7, "grey_d", "stroke-width:3")
    b += line("M392 100 Q636 144 880 100", 4)
    cols = ("red", "yellow", "blue", "green", "purple", "orange", "pink")
    for k in range(11):
        x = 418 + k * 43
        y = 100 + 22 * (1 - ((x - 636) / 244) ** 2)
        b += path(f"M{x - 14:.1f} {y - 2:.1f} L{x + 14:.1f} {y - 2:.1f} L{x:.1f} {y + 26:.1f} Z", cols[k % 7],
                  "stroke-width:3")
    b += s.skirting(520, "white")
    b += s.planks(526, 790, "#e8a866", "#c4844a")
    b += s.big_plant(960, 660, 0.75)
    return bg("bg_iron_clothes", "Ironing corner: striped wall with a garland of flags between the top "
              "buttons, floor from 520", b)


# --- market set -------------------------------------------------------------------

def buy_vegetables():
    # The stall counter "vegetables/buy_vegetables/desk.png" is at (528, 388.5),
    # y_svg 379.5, covering the middle; the car drives in along the bottom to
    # (385, 70), y_svg 698; the shopping card hangs at (130, 526.5), y_svg 241.5,
    # over the left wall. A striped awning and crates of produce frame it.
    b = s.wallpaper(0, 560, "#fff3d1", "#ffe2a0")
    b += s.awning(12, 60)
    b += s.wall_shelf(10, 436, 180) + s.wall_shelf(846, 286, 170)
    b += s.crate(40, 500, 150, 60, "carrot") + s.crate(834, 500, 150, 60, "apple")
    b += s.crate(860, 230, 140, 56, "tomato") + s.crate(30, 380, 140, 56, "cabbage")
    b += rect(-10, 560, 1044, 240, "#e6d3b3")
    for x in range(0, 1024, 96):
        b += line(f"M{x} 560 L{x} 790", 2.5, "#cdb692")
    b += line("M0 656 L1024 656", 2.5, "#cdb692")
    return bg("bg_buy_vegetables", "Market stall: awning at the top, produce crates at the sides, floor for the car", b)


def put_vegetables():
    # The fridge stands at (529.5, 342), y_svg 426, its door at (538, 315.5); the
    # car comes up to (287, 71), y_svg 697, bottom left, and the goods go into the
    # fridge shelves between x 128 and 428 (design units of the layout file, in
    # the content box). A kitchen wall with cupboards around the fridge.
    b = s.tiles(0, 0, 1024, 640, "#fde2d2", "#f6c7ad")
    b += s.cabinet_row(-10, -20, 230, 110, "#9fd3ef") + s.cabinet_row(830, -20, 1034, 110, "#9fd3ef")
    b += s.window(850, 200, 140, 130, "yellow", True)
    b += s.counter_front(-10, 440, 200, 640) + s.counter_front(860, 440, 1034, 640)
    b += s.flower_pot(80, 440, 0.7)
    b += s.planks(640, 790, "#d7a36c", "#b8773d")
    return bg("bg_put_vegetables", "Kitchen with room for the fridge in the middle, worktops at the sides", b)


def pictures():
    return [
        bg("bg_home_close", "Home: the house front, door closed", house(False)) + (GLOW,),
        bg("bg_home_open", "Home: the house front, door open (shown when play is tapped)", house(True)) + (GLOW,),
        bedroom(), kitchen(),
        washing_place(), iron_clothes(), buy_vegetables(), put_vegetables(),
    ]
