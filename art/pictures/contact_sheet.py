"""Writes an SVG contact sheet of every picture under a Resources folder, grouped by set.

The groups are the "## name" sections of art/manifest.txt, in the order of the game: the shared
screens first, then each chore set (its sections side by side), then what no section names (the
particle textures, language variants). Each picture sits on a neutral grey checker, so white and
transparent parts both show, with its path and its size in pixels. The HD twins are the same pictures
at twice the size and are left out.
"""
import base64
import os
import struct
import sys

CELL_W, CELL_H, THUMB = 232, 236, 200
COLS = 10
HEADING = 56
MANIFEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "manifest.txt")
SETS = ("cleaning", "kitchen", "laundry", "market")
FONT = 'font-family="DejaVu Sans"'


def size_of(path):
    """(width, height) of a PNG or baseline/progressive JPEG, read from its header."""
    with open(path, "rb") as fh:
        data = fh.read()
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", data[16:24])
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise ValueError(path)


def manifest_groups():
    """[(group name, [paths])] in manifest order."""
    groups, name = [], None
    with open(MANIFEST, encoding="utf-8") as fh:
        for raw in fh:
            line = raw.strip()
            if line.startswith("## "):
                name = line[3:].split(" (")[0]
                groups.append((name, []))
            elif line and not line.startswith("#") and groups:
                groups[-1][1].append(line)
    return groups


def standard_path(rel):
    """The manifest's name for a picture: a language variant "UI-fr/x.png" is listed as "UI/x.png"."""
    root, _, rest = rel.partition("/")
    return root.split("-")[0] + "/" + rest


def sections(files):
    """[(heading, [files])]: shared groups, then one section per chore set, then the rest."""
    placed, shared, per_set = set(), [], {name: [] for name in SETS}
    by_name = {}
    for rel in files:
        by_name.setdefault(standard_path(rel), []).append(rel)
    for name, paths in manifest_groups():
        chosen = [f for p in paths for f in sorted(by_name.get(p, [])) if f not in placed]
        if not chosen:
            continue
        placed.update(chosen)
        chore = name.split(":")[0]
        if chore in per_set:
            per_set[chore].append((name.split(":", 1)[1].strip(), chosen))
        else:
            shared.append((name, chosen))
    out = [(name, chosen) for name, chosen in shared]
    for chore in SETS:
        for part, chosen in per_set[chore]:
            out.append((f"{chore} set — {part}", chosen))
    rest = [f for f in files if f not in placed]
    if rest:
        out.append(("not named in the manifest (particle textures, variants)", rest))
    return out


def cell(res, rel, x, y):
    pw, ph = size_of(os.path.join(res, rel))
    scale = min(1.0, THUMB / pw, (THUMB - 20) / ph)
    tw, th = pw * scale, ph * scale
    ix, iy = x + (CELL_W - tw) / 2, y + 12 + (THUMB - 20 - th) / 2
    mime = "image/png" if rel.endswith(".png") else "image/jpeg"
    with open(os.path.join(res, rel), "rb") as fh:
        data = base64.b64encode(fh.read()).decode()
    label = rel if len(rel) <= 34 else "…" + rel[-33:]
    return [f'<rect x="{x + 4}" y="{y + 4}" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="10" '
            f'fill="#f3f3f3" stroke="#c4c4c4" stroke-width="2"/>',
            f'<rect x="{ix}" y="{iy}" width="{tw}" height="{th}" fill="url(#chk)"/>',
            f'<image x="{ix}" y="{iy}" width="{tw}" height="{th}" xlink:href="data:{mime};base64,{data}"/>',
            f'<text x="{x + CELL_W / 2}" y="{y + THUMB + 6}" text-anchor="middle" {FONT} font-size="11" '
            f'fill="#2b2b2b">{label}</text>',
            f'<text x="{x + CELL_W / 2}" y="{y + THUMB + 22}" text-anchor="middle" {FONT} font-size="11" '
            f'fill="#6b6b6b">{pw} × {ph}</text>']


def main(res, out):
    files = []
    for root, _, names in os.walk(res):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), res)
            if n.endswith((".png", ".jpg")) and not rel.split("/")[0].endswith("-HD"):
                files.append(rel)
    files.sort()
    body, y = [], 70
    for heading, chosen in sections(files):
        body.append(f'<text x="16" y="{y + 34}" {FONT} font-weight="bold" font-size="24" fill="#2b2b2b">'
                    f'{heading} ({len(chosen)})</text>')
        y += HEADING
        for k, rel in enumerate(chosen):
            body += cell(res, rel, 8 + (k % COLS) * CELL_W, y + (k // COLS) * CELL_H)
        y += ((len(chosen) + COLS - 1) // COLS) * CELL_H + 10
    w, h = COLS * CELL_W + 16, y + 10
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}">',
             '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#d6d6d6"/><rect width="8" height="8" fill="#b8b8b8"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#b8b8b8"/></pattern></defs>',
             f'<rect width="{w}" height="{h}" fill="#ffffff"/>',
             f'<text x="16" y="48" {FONT} font-weight="bold" font-size="32" fill="#2b2b2b">'
             f'Housework: every picture in Resources/ ({len(files)}), by set</text>']
    parts += body
    parts.append("</svg>")
    with open(out, "w") as fh:
        fh.write("\n".join(parts))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
