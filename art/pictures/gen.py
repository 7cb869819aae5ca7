#!/usr/bin/env python3
"""Writes every SVG source under svg/ (mirroring Resources/) and list.txt.

list.txt holds one picture a line: resource path, width, height.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svglib import doc  # noqa: E402
import ui  # noqa: E402

MODULES = [ui]
for extra in ("backgrounds", "cleaning", "kitchen_set", "pages", "market_set", "laundry_set"):
    try:
        MODULES.append(__import__(extra))
    except ImportError:
        pass


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "svg")
    rows = []
    for module in MODULES:
        for item in module.pictures():
            rel, w, h, note, body = item[:5]
            defs = item[5] if len(item) > 5 else ""
            dst = os.path.join(out, os.path.splitext(rel)[0] + ".svg")
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            text = doc(w, h, body, note, defs)
            old = open(dst).read() if os.path.exists(dst) else None
            if old != text:
                with open(dst, "w") as fh:
                    fh.write(text)
            rows.append(f"{rel} {w} {h}")
    with open(os.path.join(here, "list.txt"), "w") as fh:
        fh.write("\n".join(sorted(rows)) + "\n")


if __name__ == "__main__":
    main()
