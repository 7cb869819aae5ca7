"""Writes an SVG contact sheet of every picture under a Resources folder."""
import base64
import os
import struct
import sys

CELL_W, CELL_H, THUMB = 232, 236, 200
COLS = 8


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


def main(res, out):
    files = []
    for root, _, names in os.walk(res):
        for n in names:
            rel = os.path.relpath(os.path.join(root, n), res)
            # The HD set is the same pictures at twice the size: shown once, in the standard set.
            if n.endswith((".png", ".jpg")) and not rel.split("/")[0].endswith("-HD"):
                files.append(rel)
    files.sort(key=lambda p: (not p.startswith("UI/"), p))
    rows = (len(files) + COLS - 1) // COLS
    w, h = COLS * CELL_W + 16, rows * CELL_H + 70
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{w}" height="{h}">',
             f'<rect width="{w}" height="{h}" fill="#f4e6cf"/>',
             f'<text x="16" y="44" font-family="Comic Neue" font-weight="bold" font-size="32" fill="#3a2b2e">'
             f'Housework: every picture in Resources/ ({len(files)})</text>']
    for k, rel in enumerate(files):
        x, y = 8 + (k % COLS) * CELL_W, 62 + (k // COLS) * CELL_H
        pw, ph = size_of(os.path.join(res, rel))
        scale = min(1.0, THUMB / pw, (THUMB - 20) / ph)
        tw, th = pw * scale, ph * scale
        mime = "image/png" if rel.endswith(".png") else "image/jpeg"
        with open(os.path.join(res, rel), "rb") as fh:
            data = base64.b64encode(fh.read()).decode()
        parts.append(f'<rect x="{x + 4}" y="{y + 4}" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="10" '
                     f'fill="#fffaf0" stroke="#d9c4a3" stroke-width="2"/>')
        # a checkerboard shows where a picture is transparent
        parts.append(f'<rect x="{x + (CELL_W - tw) / 2}" y="{y + 12 + (THUMB - 20 - th) / 2}" width="{tw}" '
                     f'height="{th}" fill="url(#chk)"/>')
        parts.append(f'<image x="{x + (CELL_W - tw) / 2}" y="{y + 12 + (THUMB - 20 - th) / 2}" width="{tw}" '
                     f'height="{th}" xlink:href="data:{mime};base64,{data}"/>')
        label = rel if len(rel) <= 34 else "…" + rel[-33:]
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + THUMB + 6}" text-anchor="middle" font-family="DejaVu Sans" '
                     f'font-size="11" fill="#3a2b2e">{label}</text>')
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + THUMB + 22}" text-anchor="middle" font-family="DejaVu Sans" '
                     f'font-size="11" fill="#8a7a6a">{pw} × {ph}</text>')
    parts.insert(1, '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
                    '<rect width="16" height="16" fill="#ffffff"/><rect width="8" height="8" fill="#e4e4e4"/>'
                    '<rect x="8" y="8" width="8" height="8" fill="#e4e4e4"/></pattern></defs>')
    parts.append("</svg>")
    with open(out, "w") as fh:
        fh.write("\n".join(parts))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
