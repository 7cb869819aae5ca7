"""The four pages of the chore-set scroller, 1024 x 768 JPEG each.

The scroller lives in the background layer, so a page is cropped like a
background: 16:9 keeps rows 96-672, 20:9 rows 154-614. On 20:9 the top-row
buttons reach down to row 227 and the page dots (at y 70) start at row 564.
So each page is one card, frame and all between rows 232 and 556 and columns
168 and 856, on a sunburst that may be cut anywhere: every screen from 4:3 to
20:9 shows the whole card, clear of the buttons and the dots. Inside it, a
small picture of the set's room, one look per chore set, no words.
"""
import math

from svglib import BG, C, NOSTROKE, OBJ, circle, ellipse, face, group, line, path, rect, shadow, shine
import cleaning
import scenery as s

NOTE = ("1024 x 768: one page of the scroller, as wide as the design (pages are 1024 apart); "
        "the card and its frame stay inside rows 232-556 and columns 168-856, which every screen from "
        "4:3 to 20:9 shows whole, clear of the top buttons and the page dots")

# The card's picture area (inside the frame).
X0, Y0, X1, Y1 = 182, 246, 842, 542
W, H = X1 - X0, Y1 - Y0


def sunburst(col, ray):
    body = rect(0, 0, 1024, 768, col, 0, NOSTROKE)
    for i in range(18):
        a0, a1 = i * math.pi / 9, i * math.pi / 9 + math.pi / 18
        body += path(f"M512 384 L{512 + 1200 * math.cos(a0):.1f} {384 + 1200 * math.sin(a0):.1f} "
                     f"L{512 + 1200 * math.cos(a1):.1f} {384 + 1200 * math.sin(a1):.1f} Z", ray, NOSTROKE)
    return body


def card(inner, rim):
    clip = f'<clipPath id="card"><rect x="{X0}" y="{Y0}" width="{W}" height="{H}" rx="34"/></clipPath>'
    body = rect(X0 + 6, Y0 + 12, W, H, "#000000", 34, "fill-opacity:0.15;stroke:none")
    body += rect(X0 - 12, Y0 - 12, W + 24, H + 24, rim, 44)
    body += f'<g clip-path="url(#card)">{inner}</g>'
    body += rect(X0, Y0, W, H, "none", 34, "fill:none")
    return clip, body


def page(n, col, ray, rim, inner):
    clip, body = card(inner, rim)
    return (f"UI/scene_select/bg_select_0{n}.jpg", 1024, 768, NOTE,
            group(sunburst(col, ray) + body, width=OBJ), clip)


def car(x, y):
    """A little red toy car, wheels on the line y."""
    body = shadow(x, y + 4, 150, 10)
    body += path(f"M{x - 150} {y - 30} L{x - 150} {y - 90} Q{x - 150} {y - 100} {x - 140} {y - 100} L{x + 60} {y - 100} "
                 f"L{x + 100} {y - 150} L{x + 140} {y - 150} Q{x + 150} {y - 150} {x + 150} {y - 140} L{x + 150} {y - 30} Z", "red")
    body += path(f"M{x + 74} {y - 100} L{x + 104} {y - 138} L{x + 134} {y - 138} L{x + 134} {y - 100} Z", "sky", "stroke-width:4")
    body += rect(x + 140, y - 70, 16, 20, "yellow", 5, "stroke-width:4")
    for wx in (x - 90, x + 90):
        body += circle(wx, y - 20, 30, "#4a4a5a") + circle(wx, y - 20, 12, "grey", "stroke-width:4")
    return body


def sized(body, x, y, k):
    """A drawing of another picture placed at (x, y) and scaled by k, its outlines kept at OBJ."""
    return f'<g class="o" transform="translate({x} {y}) scale({k})" style="stroke-width:{OBJ / k:.3f}">{body}</g>'


def market():
    # Sky with the smiling sun at the top left, clear of the stall's awning on the right; the
    # stall's crates stand on its counter with nothing above them but the awning; the toy car
    # waits on the pavement with the shopping.
    b = s.sky(Y0, 440)
    b += s.cloud(470, 300, 0.55) + s.sun(268, 318, 32)
    b += rect(X0 - 10, 440, W + 20, 110, "#e6d3b3", 0)
    b += line(f"M{X0} 470 L{X1} 470 M{X0} 510 L{X1} 510", 3, "#cdb48e")
    # the stall: two posts, a striped awning and a counter of crates
    sx0, sx1 = 560, 860
    b += rect(sx0 + 6, 300, 14, 150, "wood_d", 4, "stroke-width:4") + rect(sx1 - 30, 300, 14, 150, "wood_d", 4, "stroke-width:4")
    b += f'<g><clipPath id="stall"><rect x="{sx0 - 10}" y="0" width="{sx1 - sx0 + 20}" height="768"/></clipPath>'
    b += f'<g clip-path="url(#stall)">{s.awning(284, 40, 1024, ("orange", "white"), 60)}</g></g>'
    b += rect(sx0, 400, sx1 - sx0, 60, "wood", 8)
    b += s.crate(sx0 + 20, 362, 110, 44, "carrot") + s.crate(sx0 + 150, 362, 110, 44, "apple")
    # the toy car with the shopping on its back
    b += shadow(400, 508, 120, 8)
    b += sized(s.tomato(0, 0, 26) + s.cabbage(46, -8, 30) + s.carrot(-50, -6, 0.7, 30), 370, 430, 0.8)
    b += sized(car(0, 0), 400, 506, 0.75)
    return page(1, "#ffb347", "#ffc46b", "orange_d", b)


def car(x, y):
    """A little red toy car, wheels on the line y."""
    body = shadow(x, y + 4, 150, 10)
    body += path(f"M{x - 150} {y - 30} L{x - 150} {y - 90} Q{x - 150} {y - 100} {x - 140} {y - 100} L{x + 60} {y - 100} "
                 f"L{x + 100} {y - 150} L{x + 140} {y - 150} Q{x + 150} {y - 150} {x + 150} {y - 140} L{x + 150} {y - 30} Z", "red")
    body += path(f"M{x + 74} {y - 100} L{x + 104} {y - 138} L{x + 134} {y - 138} L{x + 134} {y - 100} Z", "sky", "stroke-width:4")
    body += rect(x + 140, y - 70, 16, 20, "yellow", 5, "stroke-width:4")
    for wx in (x - 90, x + 90):
        body += circle(wx, y - 20, 30, "#4a4a5a") + circle(wx, y - 20, 12, "grey", "stroke-width:4")
    return body


def kitchen():
    # A tiled wall with a window, and the dining table laid with plates and a smiling tomato.
    b = s.tiles(X0, Y0, X1, 430, "#fff0c9", "#f6d99a")
    b += s.window(430, 262, 164, 104, "green")
    b += rect(X0 - 10, 420, W + 20, 140, "#e8a866", 0)
    b += path(f"M{X0 + 40} 440 L{X1 - 40} 440 L{X1} 530 L{X0} 530 Z", "#ffffff", "stroke-width:5")
    for x in range(X0 + 46, X1 - 20, 44):
        b += rect(x, 440, 22, 90, "red", 0, "fill-opacity:0.25;stroke:none")
    b += s.plate(330, 486, 70) + s.plate(694, 486, 70)
    b += s.plate(512, 474, 56, False) + s.tomato(512, 460, 20)
    b += face(512, 458, 0.36)
    b += rect(414, 478, 34, 38, "sky", 9, "stroke-width:5") + rect(576, 478, 34, 38, "pink", 9, "stroke-width:5")
    return page(2, "#ffd84d", "#ffe27a", "yellow_d", b)


def cleaning_page():
    # The bedroom floor: a smiling bin with paper balls around it, and the mop leaning in.
    b = s.wallpaper(Y0, 396, "#cfe6fb", "#ffffff", 56)
    b += s.window(450, 262, 140, 94, "yellow")
    b += s.skirting(396, "white")
    b += s.planks(402, 560)
    b += sized(cleaning.bin_part(False), 250, 318, 0.95)
    b += sized(cleaning.paper_ball(3, False), 296, 292, 0.9)
    b += sized(cleaning.bin_part(True), 250, 318, 0.95)
    b += sized(cleaning.paper_ball(1, True), 470, 430, 0.9)
    b += sized(cleaning.paper_ball(4, True), 560, 446, 0.9)
    b += sized(cleaning.mop(), 640, 262, 0.68)
    b += shine(f"M360 {Y0} L380 {Y0} L340 {Y1} L312 {Y1} Z", 0.12)
    return page(3, "#7ed37a", "#98de92", "green_d", b)


def laundry():
    # The clothesline runs across the card under its top edge, with a T-shirt pegged on; the
    # washing machine stands at the right and a basket of clothes at the left.
    b = s.tiles(X0, Y0, X1, 470, "#dff3ea", "#bfe3d2")
    b += line(f"M{X0} 276 Q360 306 540 276", 4)
    b += s.tshirt(300, 340, 0.42, "blue") + s.tshirt(430, 338, 0.4, "red", "white")
    for x in (284, 316, 414, 446):
        b += rect(x - 4, 282, 8, 20, "wood", 3, "stroke-width:2.5")
    b += rect(X0 - 10, 470, W + 20, 90, "#c9d8e8", 0)
    b += s.washer(610, 290, 190, 222)
    # a basket of clothes
    b += path("M232 444 Q290 414 316 444 Q346 420 392 444 Z", "pink", "stroke-width:5")
    b += path("M214 444 L410 444 L394 524 L230 524 Z", "wood_l")
    for x in range(244, 396, 30):
        b += line(f"M{x} 454 L{x + 3} 514", 3.5, C["wood_d"])
    b += shadow(312, 528, 100, 7)
    return page(4, "#6fc0f5", "#8dcff8", "blue_d", b)


def pictures():
    return [market(), kitchen(), cleaning_page(), laundry()]
