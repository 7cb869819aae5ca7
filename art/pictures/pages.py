"""The four pages of the chore-set scroller, 1024 x 768 JPEG each.

The scroller lives in the background layer, so a page is cropped like a
background (16:9 keeps rows 96-672). The top-row buttons take the top 124 rows
and the page dots sit at y 70 (row 698): each page is a big card between rows
150 and 610 on a sunburst, one look per chore set, no words. A 20:9 screen
keeps only rows 154-615, so the windows on the cards hang with their curtain
rails at row 172 or lower and nothing that matters sits above it.
"""
import math

from svglib import BG, C, NOSTROKE, OBJ, circle, ellipse, face, group, line, path, rect, shadow, shine
import cleaning
import scenery as s

NOTE = ("1024 x 768: one page of the scroller, as wide as the design (pages are 1024 apart); "
        "the card stays between rows 150 and 610 so top buttons, dots and any crop leave it whole")


def sunburst(col, ray):
    body = rect(0, 0, 1024, 768, col, 0, NOSTROKE)
    for i in range(18):
        a0, a1 = i * math.pi / 9, i * math.pi / 9 + math.pi / 18
        body += path(f"M512 384 L{512 + 1200 * math.cos(a0):.1f} {384 + 1200 * math.sin(a0):.1f} "
                     f"L{512 + 1200 * math.cos(a1):.1f} {384 + 1200 * math.sin(a1):.1f} Z", ray, NOSTROKE)
    return body


def card(inner, rim):
    clip = '<clipPath id="card"><rect x="170" y="150" width="684" height="460" rx="44"/></clipPath>'
    body = rect(176, 164, 684, 460, "#000000", 44, "fill-opacity:0.15;stroke:none")
    body += rect(158, 138, 708, 484, rim, 54)
    body += f'<g clip-path="url(#card)">{inner}</g>'
    body += rect(170, 150, 684, 460, "none", 44, "fill:none")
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


def market():
    b = s.sky(150, 470) + s.sun(760, 230, 40)
    b += rect(150, 470, 720, 160, "#e6d3b3", 0)
    b += s.awning(176, 48, 1024, ("orange", "white"), 84)
    b += s.crate(210, 380, 150, 60, "apple") + s.crate(660, 380, 150, 60, "carrot")
    b += s.wall_shelf(196, 440, 180) + s.wall_shelf(646, 440, 180)
    b += car(470, 580)
    b += s.tomato(360, 466, 26) + s.tomato(410, 462, 28) + s.cabbage(470, 452, 36)
    b += s.carrot(540, 440, 0.8, 20) + s.carrot(575, 450, 0.7, 35)
    return page(1, "#ffb347", "#ffc46b", "orange_d", b)


def kitchen():
    b = s.tiles(150, 150, 874, 420, "#fff0c9", "#f6d99a")
    b += s.window(420, 206, 180, 124, "green")
    b += rect(150, 420, 724, 200, "#e8a866", 0)
    b += path("M190 470 L834 470 L874 600 L150 600 Z", "#ffffff", "stroke-width:5")
    for x in range(190, 860, 48):
        b += rect(x, 470, 24, 130, "red", 0, "fill-opacity:0.25;stroke:none")
    b += s.plate(330, 540, 95) + s.plate(700, 540, 95)
    b += s.plate(515, 510, 70, False) + s.tomato(515, 492, 24)
    b += face(515, 490, 0.42)
    b += rect(420, 540, 40, 44, "sky", 10, "stroke-width:5") + rect(580, 540, 40, 44, "pink", 10, "stroke-width:5")
    return page(2, "#ffd84d", "#ffe27a", "yellow_d", b)


def cleaning_page():
    b = s.wallpaper(150, 380, "#cfe6fb", "#ffffff", 56)
    b += s.window(440, 206, 150, 100, "yellow")
    b += s.skirting(380, "white")
    b += s.planks(386, 640)
    # a smiling bin with paper balls around it, and the mop
    b += f'<g transform="translate(250 360)">{cleaning.bin_part(False)}</g>'
    b += f'<g transform="translate(302 330)">{cleaning.paper_ball(3, False)}</g>'
    b += f'<g transform="translate(250 360)">{cleaning.bin_part(True)}</g>'
    b += f'<g transform="translate(480 470)">{cleaning.paper_ball(1, True)}</g>'
    b += f'<g transform="translate(560 500)">{cleaning.paper_ball(4, True)}</g>'
    b += f'<g transform="translate(600 210)">{cleaning.mop()}</g>'
    b += shine("M360 150 L380 150 L330 610 L300 610 Z", 0.12)
    return page(3, "#7ed37a", "#98de92", "green_d", b)


def laundry():
    b = s.tiles(150, 150, 874, 520, "#dff3ea", "#bfe3d2")
    b += line("M150 200 Q330 250 520 200", 4)
    b += s.tshirt(260, 300, 0.6, "blue") + s.tshirt(420, 300, 0.55, "red", "white")
    for x in (236, 284, 400, 446):
        b += rect(x - 4, 206, 8, 22, "wood", 3, "stroke-width:2.5")
    b += rect(150, 520, 724, 110, "#c9d8e8", 0)
    b += s.washer(560, 220, 250, 330)
    # a basket of clothes
    b += path("M220 470 Q300 430 330 470 Q360 440 420 470 Z", "pink", "stroke-width:5")
    b += path("M200 470 L440 470 L420 580 L220 580 Z", "wood_l")
    for x in range(230, 430, 34):
        b += line(f"M{x} 480 L{x + 4} 570", 3.5, C["wood_d"])
    b += shadow(320, 584, 120, 8)
    return page(4, "#6fc0f5", "#8dcff8", "blue_d", b)


def pictures():
    return [market(), kitchen(), cleaning_page(), laundry()]
