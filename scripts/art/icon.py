#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the desktop's icon of the game, dist/org.laserline.Laserline.svg: the logo's first letter
on a tile of the dusk street, with the laser line across it.

An icon is seen from 16 to 256 pixels wide, so it holds only three things that read as shapes: the
tile, the letter and the laser. Run from the repository root: python3 scripts/art/icon.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, rgrad, vgrad, INK  # noqa: E402
from ui import LETTERS, CYAN, CYAN_LIGHT, GOLD, RED, WHITE, rrect  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "dist", "org.laserline.Laserline.svg")
SIZE = 512
# The tile leaves a margin, as desktop icons of square shape do, so it sits among round ones.
TILE = (32, 32, 448, 448, 88)


def skyline(y_base, blocks, colour, windows):
    body = ""
    for x, w, h in blocks:
        body += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>\n' % (f(x), f(y_base - h), f(w), f(h + 4), colour)
        if windows:
            for wy in range(int(y_base - h + 18), int(y_base - 16), 34):
                for wx in range(int(x + 12), int(x + w - 18), 26):
                    if (wx * 7 + wy * 3) % 5 < 2:
                        body += rrect(wx, wy, 10, 14, 2, "#ffd27a")
    return body


def icon():
    x, y, w, h, r = TILE
    defs = vgrad("sky", [(0, "#161433", None), (0.45, "#3a2c62", None), (0.75, "#8a4c7c", None), (1, "#f3a06c", None)])
    defs += rgrad("sun", [(0, "#fff1c4", None), (0.35, "#ffb27a", 0.9), (1, "#ffb27a", 0)])
    defs += rgrad("glow", [(0, RED, 0.6), (1, RED, 0)])
    defs += ('<linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="130">'
             '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
             '</linearGradient>\n' % (WHITE, CYAN_LIGHT, CYAN))
    defs += '<clipPath id="tile"><rect x="%d" y="%d" width="%d" height="%d" rx="%d"/></clipPath>\n' % TILE
    kerb = 400
    body = '<g clip-path="url(#tile)">\n'
    # The backdrop: dusk sky, the sun low on the horizon, both skylines, the street's kerb.
    body += '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#sky)"/>\n' % (x, y, w, h)
    body += '<circle cx="372" cy="%d" r="120" fill="url(#sun)"/>\n' % (kerb - 40)
    body += skyline(kerb, ((20, 70, 120), (96, 54, 170), (160, 80, 96), (248, 60, 150), (316, 90, 110), (410, 80, 160)),
                    "#54467e", False)
    body += skyline(kerb, ((30, 90, 70), (128, 70, 110), (206, 100, 60), (314, 64, 96), (386, 110, 74)),
                    "#2e2850", True)
    body += '<rect x="%d" y="%d" width="%d" height="%d" fill="#7d8296"/>\n' % (x, kerb, w, y + h - kerb)
    body += '<rect x="%d" y="%d" width="%d" height="14" fill="#d3d7e3"/>\n' % (x, kerb, w)
    body += '<rect x="%d" y="%d" width="%d" height="4" fill="#4b4860"/>\n' % (x, kerb + 14, w)
    for jx in range(x + 60, x + w, 120):
        body += '<rect x="%d" y="%d" width="5" height="%d" fill="#4b4860"/>\n' % (jx, kerb + 18, y + h - kerb - 18)
    # The laser line across, behind the letter, as in the logo.
    beam = 228
    body += '<ellipse cx="256" cy="%d" rx="300" ry="70" fill="url(#glow)"/>\n' % beam
    body += rrect(x - 10, beam - 14, w + 20, 28, 14, RED)
    body += rrect(x - 10, beam - 5, w + 20, 10, 5, "#ffe6ea")
    body += '</g>\n'
    # The letter: the logo's L, stroked in ink, then its face.
    scale = 2.5
    lx, ly = 256 - 53 * scale, 62
    for width, colour, drop in ((64, INK, 7), (64, INK, 0), (38, "url(#face)", 0)):
        for d in LETTERS["L"]:
            body += ('<path transform="translate(%s,%s) scale(%s)" d="%s" fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linecap="round" stroke-linejoin="round"/>\n') % (
                f(lx + drop), f(ly + drop * 1.5), f(scale), d, colour, f(width / scale))
    # A gold rule under it with the runner's speed streaks.
    body += rrect(200, 428, 200, 18, 9, GOLD, ' stroke="%s" stroke-width="5"' % INK)
    body += rrect(120, 432, 60, 10, 5, CYAN, ' opacity="0.85"')
    body += rrect(84, 438, 26, 8, 4, CYAN, ' opacity="0.7"')
    # The tile's ink rim.
    body += '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="10"/>\n' % (
        x, y, w, h, r, INK)
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (SIZE, SIZE, SIZE, SIZE)
    return head + "<defs>\n" + defs + "</defs>\n" + body + "</svg>\n"


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        out.write(icon())


if __name__ == "__main__":
    main()
