#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays pictures side by side on one sheet, to look at a set as a whole.

Each picture is rendered with rsvg-convert (Debian's librsvg2-bin) and placed
on a backdrop of the skin's sky, scaled so 100 px stays one world unit.
Usage: python3 scripts/art/sheet.py OUT.png PICTURE.svg [PICTURE.svg ...]
"""

import base64
import re
import subprocess
import sys
import tempfile


def size_of(path):
    head = open(path).read(600)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w, h


def main():
    out, files = sys.argv[1], sys.argv[2:]
    x, y, row_h, cells = 20.0, 20.0, 0.0, []
    max_w = 2600
    for path in files:
        w, h = size_of(path)
        if x + w > max_w:
            x, y, row_h = 20.0, y + row_h + 40, 0.0
        with tempfile.NamedTemporaryFile(suffix=".png") as png:
            subprocess.run(["rsvg-convert", "-w", str(int(w)), "-h", str(int(h)), path, "-o", png.name], check=True)
            data = base64.b64encode(open(png.name, "rb").read()).decode()
        cells.append((x, y, w, h, data, path.rsplit("/", 1)[-1]))
        x += w + 30
        row_h = max(row_h, h)
    total_h = y + row_h + 20
    body = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">' % (max_w, total_h),
            '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3a2c62"/>'
            '<stop offset="1" stop-color="#f3a06c"/></linearGradient></defs>',
            '<rect width="100%" height="100%" fill="url(#s)"/>']
    for x, y, w, h, data, name in cells:
        body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="#ffffff" stroke-opacity="0.25"/>' % (x, y, w, h))
        body.append('<image x="%s" y="%s" width="%s" height="%s" xlink:href="data:image/png;base64,%s"/>' % (x, y, w, h, data))
    body.append("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as sheet:
        sheet.write("\n".join(body))
        sheet.flush()
        subprocess.run(["rsvg-convert", "-w", str(max_w // 2), sheet.name, "-o", out], check=True)


if __name__ == "__main__":
    main()
