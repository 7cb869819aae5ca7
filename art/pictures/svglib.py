"""Small helpers for writing the game's SVG pictures by hand in Python.

Every picture is one SVG document. The outline (colour, joins) comes from the
class "o" on a group; the outline width is set per group in style="" so a
scaled group keeps the same on-screen width (librsvg has no non-scaling
stroke). Fill colours always go in style="" on the element itself.
"""

OUTLINE = "#3a2b2e"
OBJ = 6.5  # outline of objects, in output pixels
BG = 4.5  # outline of backgrounds
SHADOW = "fill:#3a2b2e;fill-opacity:0.18;stroke:none"
NOSTROKE = "stroke:none"

# The palette: bright and warm.
C = {
    "red": "#ef5b4c", "red_d": "#c9443a", "orange": "#f7a03c", "orange_d": "#e07f22",
    "yellow": "#ffd447", "yellow_d": "#f0b72c", "green": "#72c653", "green_d": "#4fa43a",
    "leaf": "#5cb85c", "blue": "#4aa8f0", "blue_d": "#2f86d1", "sky": "#9fdcf7",
    "sky_top": "#74c8f0", "navy": "#3d5a9e", "purple": "#9d6fd8", "purple_d": "#7b52b8",
    "pink": "#f99bb8", "pink_l": "#ffd0de", "white": "#ffffff", "cream": "#fff6df",
    "wall": "#fde9b8", "wall_d": "#f6d896", "wood": "#d99a5b", "wood_d": "#b8773d",
    "wood_l": "#ecb97c", "grey": "#c9d3dc", "grey_d": "#8c9aa8", "grey_l": "#eef2f6",
    "brown": "#8a5a3b", "tile": "#d7eef8", "tile_d": "#b9dcee", "mint": "#a8e6c8",
    "teal": "#3fb7b0", "skin": "#ffd3a8", "skin_d": "#f1b380", "cheek": "#ff9c9c",
}


def f(col, extra=""):
    """style="" for a fill colour (a palette name or a literal)."""
    return f'style="fill:{C.get(col, col)};{extra}"'


def ol(width, scale=1.0):
    """Outline width for a group drawn at the given scale."""
    return f"stroke-width:{width / scale:.3f}"


def group(body, x=0, y=0, s=1.0, rot=0, width=OBJ, extra=""):
    t = f"translate({x:.2f} {y:.2f})"
    if rot:
        t += f" rotate({rot})"
    if s != 1.0:
        t += f" scale({s})"
    return f'<g class="o" transform="{t}" style="{ol(width, s)}{extra}">{body}</g>'


def doc(w, h, body, note, defs=""):
    """A whole SVG document of w x h pixels; note says where the size comes from."""
    note = note.replace("--", "-")
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f"<!-- {note} -->\n"
        f"<style>.o{{stroke:{OUTLINE};stroke-linejoin:round;stroke-linecap:round}}</style>\n"
        f"<defs>{defs}</defs>\n{body}\n</svg>\n"
    )


def rect(x, y, w, h, col, r=0, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {f(col, extra)}/>'


def circle(x, y, r, col, extra=""):
    return f'<circle cx="{x}" cy="{y}" r="{r}" {f(col, extra)}/>'


def ellipse(x, y, rx, ry, col, extra=""):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {f(col, extra)}/>'


def path(d, col="none", extra=""):
    return f'<path d="{d}" {f(col, extra)}/>'


def line(d, width=None, col=OUTLINE):
    w = f"stroke-width:{width};" if width else ""
    return f'<path d="{d}" style="fill:none;stroke:{C.get(col, col)};{w}"/>'


def crisp(body):
    """Drawn without edge smoothing: every pixel fully opaque or fully clear. For the dirt pictures:
    the brush takes away as much of a pixel as the dirt's own alpha there, so a half-clear edge pixel
    would only ever fade and leave a faint outline behind the last dab."""
    return f'<g shape-rendering="crispEdges">{body}</g>'


def shadow(x, y, rx, ry):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" style="{SHADOW}"/>'


def shine(d, opacity=0.55):
    """A soft white highlight, no outline."""
    return f'<path d="{d}" style="fill:#ffffff;fill-opacity:{opacity};stroke:none"/>'


def lingrad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{C.get(c, c)}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radgrad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(
        f'<stop offset="{o}" stop-color="{C.get(c, c)}" stop-opacity="{a}"/>' for o, c, a in stops
    )
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def face(x, y, size=1.0, smile=True):
    """Two dot eyes, a smile and pink cheeks: a touch of life."""
    e = 5 * size
    dx = 14 * size
    body = circle(x - dx, y, e, OUTLINE, NOSTROKE) + circle(x + dx, y, e, OUTLINE, NOSTROKE)
    body += circle(x - dx - 1.5 * size, y - 2 * size, 1.6 * size, "white", NOSTROKE)
    body += circle(x + dx - 1.5 * size, y - 2 * size, 1.6 * size, "white", NOSTROKE)
    body += ellipse(x - dx - 9 * size, y + 9 * size, 6 * size, 4 * size, "cheek", "fill-opacity:0.7;stroke:none")
    body += ellipse(x + dx + 9 * size, y + 9 * size, 6 * size, 4 * size, "cheek", "fill-opacity:0.7;stroke:none")
    if smile:
        body += line(f"M{x - 8 * size} {y + 8 * size} Q{x} {y + 16 * size} {x + 8 * size} {y + 8 * size}", 3.5 * size)
    return body
