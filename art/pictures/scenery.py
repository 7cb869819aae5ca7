"""Pieces of scenery shared by the backgrounds and the selection pages.

All functions draw in the coordinates of a 1024 x 768 picture (y downwards) and
return SVG text; wrap them with group(..., width=BG) for the background outline.
"""
import math

from svglib import (C, NOSTROKE, OUTLINE, circle, ellipse, face, line, path, rect, shadow, shine)


def sky(y0, y1, w=1024):
    grad = (f'<linearGradient id="sky{int(y0)}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{C["sky_top"]}"/><stop offset="1" stop-color="#c4ebfb"/></linearGradient>')
    return grad + f'<rect x="0" y="{y0}" width="{w}" height="{y1 - y0}" style="fill:url(#sky{int(y0)});stroke:none"/>'


def sun(x, y, r):
    rays = ""
    for i in range(12):
        a = i * math.pi / 6
        x1, y1 = x + (r + 10) * math.cos(a), y + (r + 10) * math.sin(a)
        x2, y2 = x + (r + 28) * math.cos(a), y + (r + 28) * math.sin(a)
        rays += line(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", 8, C["yellow_d"])
    return rays + circle(x, y, r, "yellow") + face(x, y + 4, r / 38)


def cloud(x, y, s=1.0):
    d = (f"M{x - 70 * s} {y + 20 * s} Q{x - 90 * s} {y - 10 * s} {x - 55 * s} {y - 18 * s} "
         f"Q{x - 45 * s} {y - 50 * s} {x - 5 * s} {y - 40 * s} Q{x + 25 * s} {y - 62 * s} {x + 50 * s} {y - 30 * s} "
         f"Q{x + 90 * s} {y - 30 * s} {x + 80 * s} {y + 20 * s} Z")
    return path(d, "white")


def wallpaper(y0, y1, base, dot, step=64, w=1024):
    body = rect(0, y0, w, y1 - y0, base, 0, NOSTROKE)
    for j, y in enumerate(range(int(y0) + step // 2, int(y1), step)):
        for x in range(step // 2 + (j % 2) * step // 2, w, step):
            body += circle(x, y, 5, dot, NOSTROKE)
    return body


def stripes(y0, y1, base, band, step=70, w=1024):
    body = rect(0, y0, w, y1 - y0, base, 0, NOSTROKE)
    for x in range(0, w, step):
        body += rect(x, y0, step / 2, y1 - y0, band, 0, NOSTROKE)
    return body


def tiles(x0, y0, x1, y1, base="tile", grout="tile_d", size=64, dots=None):
    body = rect(x0, y0, x1 - x0, y1 - y0, base, 0, NOSTROKE)
    if dots:
        for x in range(int(x0) + size // 2, int(x1), size):
            for y in range(int(y0) + size // 2, int(y1), size):
                body += circle(x, y, 4, dots, NOSTROKE)
    for x in range(int(x0) + size, int(x1), size):
        body += line(f"M{x} {y0} L{x} {y1}", 3, C.get(grout, grout))
    for y in range(int(y0) + size, int(y1), size):
        body += line(f"M{x0} {y} L{x1} {y}", 3, C.get(grout, grout))
    return body


def planks(y0, y1, base="wood", seam="wood_d", h=56, w=1024):
    """A wooden floor in gentle perspective: boards run away from the viewer
    (their seams fan out towards the bottom), with staggered joints."""
    body = rect(-10, y0, w + 20, y1 - y0, base, 0, NOSTROKE)
    top, bottom = 64, 104  # board width at the far and the near edge
    n = 12
    xs = []
    for i in range(-n, n + 1):
        xt, xb = w / 2 + i * top, w / 2 + i * bottom
        xs.append((xt, xb))
        body += line(f"M{xt:.1f} {y0} L{xb:.1f} {y1}", 3.5, seam)
    for i in range(len(xs) - 1):
        for k in range(3):
            t = ((i * 37 + k * 113) % 100) / 100 * 0.9 + 0.05
            y = y0 + (y1 - y0) * t
            xa = xs[i][0] + (xs[i][1] - xs[i][0]) * t
            xb = xs[i + 1][0] + (xs[i + 1][1] - xs[i + 1][0]) * t
            body += line(f"M{xa:.1f} {y:.1f} L{xb:.1f} {y:.1f}", 3, seam)
    body += rect(-10, y0, w + 20, 40, "#000000", 0, "fill-opacity:0.06;stroke:none")
    return body


def skirting(y, col="wood_l", w=1024):
    return rect(-10, y - 16, w + 20, 22, col)


def window(x, y, w, h, curtains="red", plant=False, view="sky"):
    """A window with its frame, a sky view, optional curtains and a pot on the sill."""
    body = rect(x - 14, y - 14, w + 28, h + 28, "white", 10)
    body += rect(x, y, w, h, "sky", 4)
    if view == "sky":
        body += f'<g style="stroke-width:3.5">{cloud(x + w * 0.3, y + h * 0.35, 0.5)}</g>'
        body += path(f"M{x} {y + h * 0.78} Q{x + w * 0.3} {y + h * 0.62} {x + w * 0.6} {y + h * 0.74} "
                     f"Q{x + w * 0.85} {y + h * 0.66} {x + w} {y + h * 0.7} L{x + w} {y + h} L{x} {y + h} Z",
                     "green", "stroke-width:3")
    body += line(f"M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}", 9, C["white"])
    body += shine(f"M{x + 10} {y + h * 0.42} L{x + w * 0.22} {y + 10} L{x + w * 0.3} {y + 10} "
                  f"L{x + 10} {y + h * 0.5} Z", 0.35)
    body += rect(x - 26, y + h + 8, w + 52, 18, "wood_l", 6)
    if curtains:
        cw = w * 0.28
        for side in (-1, 1):
            cx = x - 20 if side < 0 else x + w + 20
            sx = cx - side * cw
            body += path(f"M{cx} {y - 22} L{sx} {y - 22} Q{sx + side * 18} {y + h * 0.5} {sx - side * 8} {y + h + 6} "
                         f"L{cx} {y + h + 6} Z", curtains)
            body += line(f"M{(cx + sx) / 2} {y - 18} Q{(cx + sx) / 2 + side * 6} {y + h * 0.5} "
                         f"{(cx + sx) / 2 - side * 4} {y + h}", 3, "#00000033")
        body += rect(x - 40, y - 34, w + 80, 16, "wood", 8)
    if plant:
        body += flower_pot(x + w * 0.72, y + h + 8, 0.7)
    return body


def flower_pot(x, y, s=1.0):
    """A pot standing with its base at (x, y)."""
    body = line(f"M{x} {y - 30 * s} L{x} {y - 70 * s}", 5 * s, C["green_d"])
    body += ellipse(x - 14 * s, y - 52 * s, 12 * s, 6 * s, "leaf")
    body += ellipse(x + 14 * s, y - 44 * s, 12 * s, 6 * s, "leaf")
    for i, col in enumerate(("pink", "yellow", "red", "purple", "orange")):
        a = i * 2 * math.pi / 5
        body += circle(x + 11 * s * math.cos(a), y - 78 * s + 11 * s * math.sin(a), 8 * s, col)
    body += circle(x, y - 78 * s, 7 * s, "yellow")
    body += path(f"M{x - 26 * s} {y - 34 * s} L{x + 26 * s} {y - 34 * s} L{x + 19 * s} {y} L{x - 19 * s} {y} Z", "orange_d")
    body += rect(x - 30 * s, y - 40 * s, 60 * s, 12 * s, "orange", 4 * s)
    return body


def big_plant(x, y, s=1.0):
    """A tall leafy house plant in a pot, base at (x, y)."""
    body = ""
    for dx, dy, rot, col in ((-40, -150, -35, "green_d"), (40, -160, 35, "green_d"), (-20, -200, -12, "leaf"),
                             (25, -210, 14, "leaf"), (0, -120, 0, "green")):
        body += (f'<ellipse cx="{x + dx * s}" cy="{y + dy * s}" rx="{26 * s}" ry="{62 * s}" '
                 f'transform="rotate({rot} {x + dx * s} {y + dy * s})" style="fill:{C.get(col, col)}"/>')
    body += path(f"M{x - 45 * s} {y - 80 * s} L{x + 45 * s} {y - 80 * s} L{x + 34 * s} {y} L{x - 34 * s} {y} Z", "teal")
    body += rect(x - 50 * s, y - 90 * s, 100 * s, 20 * s, "#5bd1c8", 6 * s)
    return shadow(x, y, 60 * s, 10 * s) + body


def frame_picture(x, y, w, h, kind="sun"):
    """A framed child's drawing on the wall."""
    body = rect(x, y, w, h, "wood_l", 6) + rect(x + 10, y + 10, w - 20, h - 20, "cream", 2, "stroke-width:3")
    if kind == "sun":
        body += circle(x + w * 0.5, y + h * 0.45, min(w, h) * 0.18, "yellow", "stroke-width:3")
        body += path(f"M{x + 10} {y + h - 10} L{x + 10} {y + h * 0.72} Q{x + w / 2} {y + h * 0.6} {x + w - 10} {y + h * 0.72} "
                     f"L{x + w - 10} {y + h - 10} Z", "green", "stroke-width:3")
    elif kind == "house":
        body += path(f"M{x + w * 0.3} {y + h * 0.5} L{x + w * 0.5} {y + h * 0.28} L{x + w * 0.7} {y + h * 0.5} Z", "red", "stroke-width:3")
        body += rect(x + w * 0.34, y + h * 0.5, w * 0.32, h * 0.3, "yellow", 2, "stroke-width:3")
    elif kind == "fish":
        body += ellipse(x + w * 0.45, y + h * 0.5, w * 0.22, h * 0.18, "orange", "stroke-width:3")
        body += path(f"M{x + w * 0.65} {y + h * 0.5} L{x + w * 0.82} {y + h * 0.35} L{x + w * 0.82} {y + h * 0.65} Z", "orange", "stroke-width:3")
        body += circle(x + w * 0.35, y + h * 0.46, 3, OUTLINE, NOSTROKE)
    return shadow(x + w / 2, y + h + 6, w * 0.4, 5) + body


def wall_clock(x, y, r):
    body = circle(x, y, r, "blue") + circle(x, y, r - 10, "white", "stroke-width:3")
    for i in range(12):
        a = i * math.pi / 6
        body += circle(x + (r - 20) * math.cos(a), y + (r - 20) * math.sin(a), 2.5, OUTLINE, NOSTROKE)
    body += line(f"M{x} {y} L{x} {y - r * 0.55} M{x} {y} L{x + r * 0.38} {y + r * 0.1}", 6)
    return body + circle(x, y, 5, OUTLINE, NOSTROKE)


def cabinet_row(x0, y0, x1, y1, col="wood_l", doors=None, knob_at="bottom"):
    """A row of cupboard doors between x0 and x1."""
    n = doors or max(1, round((x1 - x0) / 170))
    dw = (x1 - x0) / n
    body = rect(x0, y0, x1 - x0, y1 - y0, col, 8)
    for i in range(n):
        dx = x0 + i * dw
        body += rect(dx + 12, y0 + 12, dw - 24, y1 - y0 - 24, "#ffffff", 10, "fill-opacity:0.25;stroke-width:3")
        ky = y1 - 34 if knob_at == "bottom" else y0 + 34
        kx = dx + dw - 34 if i % 2 == 0 else dx + 34
        body += circle(kx, ky, 7, "yellow", "stroke-width:3")
    return body


def wall_shelf(x, y, w, items=()):
    """A shelf board at height y; items is a list of (kind, x offset, colour)."""
    body = ""
    for kind, dx, col in items:
        cx = x + dx
        if kind == "jar":
            body += rect(cx - 22, y - 56, 44, 56, col, 10) + rect(cx - 24, y - 66, 48, 14, "red", 5)
        elif kind == "bottle":
            body += path(f"M{cx - 20} {y} L{cx - 20} {y - 50} Q{cx - 20} {y - 64} {cx - 8} {y - 68} L{cx - 8} {y - 82} "
                         f"L{cx + 8} {y - 82} L{cx + 8} {y - 68} Q{cx + 20} {y - 64} {cx + 20} {y - 50} L{cx + 20} {y} Z", col)
        elif kind == "books":
            for k, bc in enumerate(("red", "blue", "yellow", "green")):
                body += rect(cx + k * 18 - 36, y - 70 + (k % 2) * 8, 18, 70 - (k % 2) * 8, bc, 3, "stroke-width:3")
        elif kind == "pot":
            body += flower_pot(cx, y, 0.6)
        elif kind == "cup":
            body += rect(cx - 18, y - 36, 36, 36, col, 8) + line(f"M{cx + 18} {y - 28} Q{cx + 32} {y - 18} {cx + 18} {y - 8}", 5)
    body += rect(x, y, w, 16, "wood", 5)
    body += path(f"M{x + 20} {y + 16} L{x + 20} {y + 36} L{x + 44} {y + 16} Z", "wood_d", "stroke-width:3")
    body += path(f"M{x + w - 20} {y + 16} L{x + w - 20} {y + 36} L{x + w - 44} {y + 16} Z", "wood_d", "stroke-width:3")
    return body


def rug(x, y, rx, ry, col="pink", rim="pink_l"):
    return (ellipse(x, y, rx, ry, col) + ellipse(x, y, rx - 22, ry - 16, rim, "stroke-width:3") +
            ellipse(x, y, rx - 44, ry - 30, col, "stroke-width:3"))


def patterned_rug(x0, y0, x1, y1, edge="#e8744a", field="#ffc27a", spot="#ffd9a0"):
    """A rectangular rug seen from above: fringes at the two short ends, a border
    of little diamonds, a dotted field and a flower in each inner corner."""
    body = ""
    fringe = ""
    for y in range(int(y0) + 18, int(y1) - 10, 16):
        fringe += f"M{x0 - 16} {y} L{x0 + 4} {y} M{x1 - 4} {y} L{x1 + 16} {y} "
    body += line(fringe, 9, OUTLINE) + line(fringe, 4.5, "#fff1d0")
    body += rect(x0, y0, x1 - x0, y1 - y0, edge, 26)
    m = 30
    body += rect(x0 + m, y0 + m, x1 - x0 - 2 * m, y1 - y0 - 2 * m, field, 16, "stroke-width:3.5")
    for j, y in enumerate(range(int(y0 + m + 26), int(y1 - m - 10), 44)):
        for x in range(int(x0 + m + 26 + (j % 2) * 22), int(x1 - m - 10), 44):
            body += circle(x, y, 4.5, spot, NOSTROKE)
    diamonds = ""
    def diamond(cx, cy, r=7):
        return f"M{cx} {cy - r} L{cx + r} {cy} L{cx} {cy + r} L{cx - r} {cy} Z "
    for x in range(int(x0) + 40, int(x1) - 30, 36):
        diamonds += diamond(x, y0 + m / 2) + diamond(x, y1 - m / 2)
    for y in range(int(y0) + 58, int(y1) - 50, 36):
        diamonds += diamond(x0 + m / 2, y) + diamond(x1 - m / 2, y)
    body += path(diamonds, "#fff1d0", "stroke-width:2.5")
    for cx, cy in ((x0 + m + 44, y0 + m + 44), (x1 - m - 44, y0 + m + 44), (x0 + m + 44, y1 - m - 44),
                   (x1 - m - 44, y1 - m - 44)):
        for i in range(5):
            a = i * 2 * math.pi / 5 - math.pi / 2
            body += circle(cx + 13 * math.cos(a), cy + 13 * math.sin(a), 10, "pink", "stroke-width:3")
        body += circle(cx, cy, 8, "yellow", "stroke-width:3")
    return body


def teddy(x, y, s=1.0):
    """A small sitting teddy bear, base at (x, y)."""
    b = "#c98b55"
    body = shadow(x, y, 50 * s, 8 * s)
    body += ellipse(x - 30 * s, y - 12 * s, 18 * s, 14 * s, b) + ellipse(x + 30 * s, y - 12 * s, 18 * s, 14 * s, b)
    body += ellipse(x, y - 45 * s, 36 * s, 40 * s, b) + ellipse(x, y - 40 * s, 20 * s, 24 * s, "#ecc190", "stroke:none")
    body += circle(x - 26 * s, y - 112 * s, 13 * s, b) + circle(x + 26 * s, y - 112 * s, 13 * s, b)
    body += circle(x, y - 95 * s, 32 * s, b) + ellipse(x, y - 84 * s, 13 * s, 10 * s, "#ecc190", "stroke-width:3")
    body += circle(x, y - 88 * s, 4 * s, OUTLINE, NOSTROKE)
    body += circle(x - 12 * s, y - 100 * s, 4 * s, OUTLINE, NOSTROKE) + circle(x + 12 * s, y - 100 * s, 4 * s, OUTLINE, NOSTROKE)
    body += line(f"M{x - 5 * s} {y - 80 * s} Q{x} {y - 76 * s} {x + 5 * s} {y - 80 * s}", 3)
    return body


def bed(x0, y0, x1, y1):
    """A child's bed seen from the side, headboard at the left: its headboard top
    at (x0, y0), its feet on the floor at y1, the footboard ending at x1."""
    w = x1 - x0
    body = shadow(x0 + w / 2, y1 + 2, w * 0.55, 10)
    body += rect(x0 + 14, y1 - 26, 18, 26, "wood_d", 4, "stroke-width:3.5")
    body += rect(x1 - 34, y1 - 26, 18, 26, "wood_d", 4, "stroke-width:3.5")
    body += rect(x0, y0, 40, y1 - y0 - 14, "wood", 14)
    body += circle(x0 + 20, y0 + 26, 9, "yellow", "stroke-width:3")
    body += rect(x0 + 24, y1 - 66, w - 40, 44, "wood_d", 10)
    body += rect(x0 + 30, y1 - 122, w - 52, 64, "white", 14)
    body += ellipse(x0 + 100, y1 - 124, 62, 24, "white")
    body += ellipse(x0 + 100, y1 - 126, 42, 10, "#eef2f6", "stroke:none")
    # the blanket with a pattern of dots, folded back at the pillow end
    body += path(f"M{x0 + 160} {y1 - 132} L{x1 - 30} {y1 - 132} Q{x1 - 16} {y1 - 132} {x1 - 16} {y1 - 116} "
                 f"L{x1 - 16} {y1 - 50} L{x0 + 150} {y1 - 50} Q{x0 + 136} {y1 - 96} {x0 + 160} {y1 - 132} Z", "#ff9fbe")
    body += path(f"M{x0 + 160} {y1 - 132} Q{x0 + 136} {y1 - 96} {x0 + 150} {y1 - 50} L{x0 + 174} {y1 - 50} "
                 f"Q{x0 + 162} {y1 - 96} {x0 + 182} {y1 - 132} Z", "#ffd0de", "stroke-width:3.5")
    for i, (dx, dy) in enumerate(((214, -110), (254, -84), (296, -112), (226, -70), (290, -68), (330, -92))):
        if x0 + dx < x1 - 24:
            body += circle(x0 + dx, y1 + dy, 7, "yellow" if i % 2 == 0 else "white", "stroke-width:2.5")
    body += rect(x1 - 40, y0 + 60, 34, y1 - y0 - 74, "wood", 12)
    body += circle(x1 - 23, y0 + 82, 7, "yellow", "stroke-width:3")
    body += teddy(x0 + 98, y1 - 132, 0.46)
    return body


def toy_ball(x, y, r):
    body = shadow(x, y + r, r * 0.9, r * 0.22) + circle(x, y, r, "red")
    body += path(f"M{x - r} {y} Q{x} {y - r * 0.5} {x + r} {y} Q{x} {y + r * 0.5} {x - r} {y} Z", "yellow", "stroke-width:3")
    return body + shine(f"M{x - r * 0.6} {y - r * 0.4} Q{x - r * 0.3} {y - r * 0.85} {x + r * 0.1} {y - r * 0.8} "
                        f"Q{x - r * 0.3} {y - r * 0.55} {x - r * 0.6} {y - r * 0.4} Z", 0.6)


def washer(x, y, w, h):
    """A front-loading washing machine with its top-left corner at (x, y)."""
    body = shadow(x + w / 2, y + h + 4, w * 0.5, 10)
    body += rect(x + w * 0.1, y + h - 10, w * 0.16, 22, "grey_d", 5) + rect(x + w * 0.74, y + h - 10, w * 0.16, 22, "grey_d", 5)
    body += rect(x, y, w, h, "grey_l", 26)
    body += line(f"M{x} {y + h * 0.22} L{x + w} {y + h * 0.22}", 5)
    body += rect(x + w * 0.07, y + h * 0.05, w * 0.32, h * 0.11, "grey", 8, "stroke-width:4")
    for i, col in enumerate(("green", "yellow", "red")):
        body += circle(x + w * (0.52 + i * 0.09), y + h * 0.11, w * 0.03, col, "stroke-width:3.5")
    body += circle(x + w * 0.86, y + h * 0.11, w * 0.065, "white", "stroke-width:4")
    cx, cy, r = x + w / 2, y + h * 0.6, min(w, h) * 0.33
    body += circle(cx, cy, r, "grey") + circle(cx, cy, r * 0.78, "#5fb6f0")
    body += path(f"M{cx - r * 0.78} {cy + 4} Q{cx - r * 0.3} {cy - 14} {cx} {cy + 2} Q{cx + r * 0.4} {cy + 16} "
                 f"{cx + r * 0.78} {cy - 2} A{r * 0.78} {r * 0.78} 0 0 1 {cx - r * 0.78} {cy + 4} Z", "blue_d", "stroke:none")
    body += circle(cx, cy, r * 0.78, "none", "fill:none")
    body += shine(f"M{cx - r * 0.55} {cy - r * 0.2} A{r * 0.6} {r * 0.6} 0 0 1 {cx - r * 0.1} {cy - r * 0.6} "
                  f"A{r * 0.7} {r * 0.7} 0 0 0 {cx - r * 0.55} {cy - r * 0.2} Z", 0.7)
    body += rect(x + w * 0.84, cy - r * 0.3, w * 0.07, r * 0.6, "grey_d", 6, "stroke-width:4")
    return body


def tshirt(x, y, s, col, star_col="yellow"):
    """A T-shirt centred at (x, y), about 200 * s wide."""
    from ui import star
    d = (f"M{x - 40 * s} {y - 80 * s} Q{x} {y - 60 * s} {x + 40 * s} {y - 80 * s} L{x + 100 * s} {y - 45 * s} "
         f"L{x + 75 * s} {y} L{x + 55 * s} {y - 12 * s} L{x + 55 * s} {y + 85 * s} L{x - 55 * s} {y + 85 * s} "
         f"L{x - 55 * s} {y - 12 * s} L{x - 75 * s} {y} L{x - 100 * s} {y - 45 * s} Z")
    body = path(d, col)
    body += path(f"M{x - 40 * s} {y - 80 * s} Q{x} {y - 42 * s} {x + 40 * s} {y - 80 * s}", "yellow")
    body += star(x, y + 10 * s, 30 * s, star_col, 4)
    return body


def tomato(x, y, r):
    body = shadow(x, y + r * 0.9, r * 0.9, r * 0.2) + ellipse(x, y, r * 1.05, r * 0.95, "red")
    body += path(f"M{x} {y - r * 0.95} L{x - r * 0.45} {y - r * 1.05} L{x - r * 0.15} {y - r * 0.8} L{x} {y - r * 1.15} "
                 f"L{x + r * 0.15} {y - r * 0.8} L{x + r * 0.45} {y - r * 1.05} Z", "green", "stroke-width:3.5")
    return body + shine(f"M{x - r * 0.65} {y - r * 0.2} Q{x - r * 0.6} {y - r * 0.6} {x - r * 0.25} {y - r * 0.65} "
                        f"Q{x - r * 0.5} {y - r * 0.4} {x - r * 0.65} {y - r * 0.2} Z", 0.6)


def carrot(x, y, s=1.0, rot=0):
    body = path(f"M{x - 18 * s} {y - 40 * s} Q{x} {y - 48 * s} {x + 18 * s} {y - 40 * s} L{x + 3 * s} {y + 50 * s} "
                f"Q{x} {y + 56 * s} {x - 3 * s} {y + 50 * s} Z", "orange")
    body += line(f"M{x - 8 * s} {y - 10 * s} L{x + 2 * s} {y - 10 * s} M{x - 2 * s} {y + 15 * s} L{x + 6 * s} {y + 15 * s}", 3)
    for dx in (-10, 0, 10):
        body += (f'<ellipse cx="{x + dx * s}" cy="{y - 58 * s}" rx="{6 * s}" ry="{16 * s}" '
                 f'transform="rotate({dx * 2} {x + dx * s} {y - 58 * s})" style="fill:{C["green"]};stroke-width:3.5"/>')
    return f'<g transform="rotate({rot} {x} {y})">{body}</g>'


def cabbage(x, y, r):
    body = shadow(x, y + r * 0.9, r, r * 0.2) + circle(x, y, r, "#8fd46a")
    body += path(f"M{x - r * 0.7} {y - r * 0.2} Q{x - r * 0.2} {y - r * 0.9} {x + r * 0.5} {y - r * 0.5} "
                 f"Q{x} {y - r * 0.2} {x - r * 0.1} {y + r * 0.6}", "none", "fill:none;stroke-width:3.5")
    body += line(f"M{x} {y - r * 0.1} Q{x + r * 0.4} {y + r * 0.2} {x + r * 0.3} {y + r * 0.7}", 3.5)
    return body


def plate(x, y, rx, food=True):
    ry = rx * 0.42
    body = shadow(x, y + ry * 0.7, rx * 1.02, ry * 0.5)
    body += ellipse(x, y, rx, ry, "#8cc8f2") + ellipse(x, y - 2, rx * 0.72, ry * 0.66, "white", "stroke-width:3.5")
    if food:
        # a nest of spaghetti: a low, bumpy mound of curly noodles with tomato
        # sauce, a meatball and a basil leaf on top
        w, h = rx * 0.6, ry * 1.15
        base = y + 2
        pts = []
        for k in range(15):
            a = math.pi * k / 14
            bump = 1 + 0.07 * math.cos(a * 14)
            pts.append((x - w * math.cos(a) * (1 + 0.04 * math.cos(a * 14)), base - h * math.sin(a) * bump))
        d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} "
        for k in range(1, len(pts)):
            (xa, ya), (xb, yb) = pts[k - 1], pts[k]
            d += f"Q{(xa + xb) / 2 + (yb - ya) * 0.25:.1f} {(ya + yb) / 2 - abs(xb - xa) * 0.35:.1f} {xb:.1f} {yb:.1f} "
        d += f"Q{x:.1f} {base + ry * 0.3:.1f} {pts[0][0]:.1f} {pts[0][1]:.1f} Z"
        body += path(d, "#ffd95a")
        curls = ""
        for k in range(4):
            cx = x - w * 0.62 + k * w * 0.42
            cy = base - h * (0.3 + 0.2 * (k % 2))
            r = rx * 0.11
            curls += (f"M{cx - r:.1f} {cy:.1f} A{r:.1f} {r * 0.7:.1f} 0 1 1 {cx + r * 0.6:.1f} {cy + r * 0.4:.1f} "
                      f"A{r * 0.6:.1f} {r * 0.42:.1f} 0 1 1 {cx - r * 0.2:.1f} {cy - r * 0.2:.1f} ")
        curls += (f"M{x - w * 0.85:.1f} {base - h * 0.12:.1f} Q{x - w * 0.3:.1f} {base - h * 0.4:.1f} {x + w * 0.2:.1f} {base - h * 0.1:.1f} "
                  f"M{x - w * 0.1:.1f} {base - h * 0.05:.1f} Q{x + w * 0.4:.1f} {base - h * 0.42:.1f} {x + w * 0.88:.1f} {base - h * 0.14:.1f}")
        body += line(curls, 3, C["yellow_d"])
        # a loose noodle curling over the plate's rim
        body += line(f"M{x + w * 0.7:.1f} {base - 2:.1f} Q{x + w * 1.1:.1f} {base + ry * 0.1:.1f} {x + w * 0.95:.1f} {base + ry * 0.4:.1f}", 6)
        body += line(f"M{x + w * 0.7:.1f} {base - 2:.1f} Q{x + w * 1.1:.1f} {base + ry * 0.1:.1f} {x + w * 0.95:.1f} {base + ry * 0.4:.1f}", 2.5, "#ffd95a")
        sy = base - h * 0.72
        body += path(f"M{x - rx * 0.28:.1f} {sy:.1f} Q{x - rx * 0.3:.1f} {sy - ry * 0.5:.1f} {x:.1f} {sy - ry * 0.55:.1f} "
                     f"Q{x + rx * 0.3:.1f} {sy - ry * 0.5:.1f} {x + rx * 0.28:.1f} {sy:.1f} Q{x + rx * 0.2:.1f} {sy + ry * 0.35:.1f} "
                     f"{x + rx * 0.08:.1f} {sy + ry * 0.12:.1f} Q{x:.1f} {sy + ry * 0.45:.1f} {x - rx * 0.1:.1f} {sy + ry * 0.1:.1f} "
                     f"Q{x - rx * 0.22:.1f} {sy + ry * 0.3:.1f} {x - rx * 0.28:.1f} {sy:.1f} Z", "red", "stroke-width:3.5")
        body += circle(x - rx * 0.02, sy - ry * 0.22, rx * 0.11, "brown", "stroke-width:3.5")
        body += circle(x - rx * 0.06, sy - ry * 0.3, rx * 0.035, "#ffffff", "fill-opacity:0.6;stroke:none")
        body += (f'<ellipse cx="{x + rx * 0.16:.1f}" cy="{sy - ry * 0.5:.1f}" rx="{rx * 0.1:.1f}" ry="{rx * 0.05:.1f}" '
                 f'transform="rotate(-25 {x + rx * 0.16:.1f} {sy - ry * 0.5:.1f})" style="fill:{C["leaf"]};stroke-width:3"/>')
    return body


def awning(y0, h, w=1024, cols=("red", "white"), step=92):
    body = ""
    n = int(w / step) + 2
    for i in range(n):
        x = i * step - step / 2
        col = cols[i % 2]
        body += path(f"M{x} {y0} L{x + step} {y0} L{x + step} {y0 + h} Q{x + step / 2} {y0 + h + 30} {x} {y0 + h} Z", col)
    body += rect(-10, y0 - 14, w + 20, 20, "red_d", 6)
    return body


def crate(x, y, w, h, fruit="tomato"):
    """A wooden crate full of produce, top-left at (x, y)."""
    body = ""
    if fruit == "tomato":
        for i in range(4):
            body += tomato(x + 25 + i * (w - 50) / 3, y + 8, 22)
    elif fruit == "carrot":
        for i in range(5):
            body += carrot(x + 22 + i * (w - 44) / 4, y - 4, 0.55, -70 + i * 8)
    elif fruit == "cabbage":
        for i in range(3):
            body += cabbage(x + 35 + i * (w - 70) / 2, y + 6, 30)
    elif fruit == "apple":
        for i in range(4):
            cx = x + 25 + i * (w - 50) / 3
            body += circle(cx, y + 8, 20, "#ffce3a" if i % 2 else "#9bd15a")
    body += rect(x, y, w, h, "wood", 6)
    body += line(f"M{x} {y + h / 2} L{x + w} {y + h / 2}", 3.5, C["wood_d"])
    return body


def counter_front(x0, y0, x1, y1, top="#f4efe6"):
    """A kitchen counter seen from the front: worktop edge and cupboard doors."""
    return cabinet_row(x0, y0 + 24, x1, y1, "#f6c17a", knob_at="top") + rect(x0 - 10, y0, x1 - x0 + 20, 30, top, 8)
