#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the shop's pictures: an icon for each item and each category, the browsing arrows, and
the shop itself on the start street in both skins.

Icons are 200 x 200, pivot in the middle, flat colour with the interface's ink outline; each shows
what it sells in the colour of its role (cyan for what the player and the drone carry, gold for
coins, the skin's own palette for the skin). Run from the repository root: python3 scripts/art/shop.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, poly, INK  # noqa: E402

CYAN = "#2ec4ff"
CYAN_LIGHT = "#9fe6ff"
NAVY = "#2e3f78"
WHITE = "#f4f6fa"
GOLD = "#ffd23f"
GOLD_DARK = "#c9962a"
RED = "#e0304a"
ORANGE = "#ff6a1a"
VIOLET = "#c04cff"



def icon(body):
    return svg(200, 200, "0.5 0.5", body)


def disc(cx, cy, r, fill, stroke=INK, w=6):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>\n' % (
        f(cx), f(cy), f(r), fill, stroke, w)


def bolt(cx, cy, s, fill=GOLD):
    pts = [(0, -1), (-0.5, 0.1), (-0.05, 0.1), (-0.25, 1), (0.5, -0.15), (0.05, -0.15), (0.25, -1)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], fill, 5, opacity=None)


def drone(cx, cy, s):
    body = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="6"/>\n' % (
        f(cx - 45 * s), f(cy - 22 * s), f(90 * s), f(44 * s), f(20 * s), CYAN, INK)
    rotors = "".join(
        '<rect x="%s" y="%s" width="%s" height="12" rx="6" fill="%s" stroke="%s" stroke-width="4"/>\n' % (
            f(cx + dx * s - 30 * s), f(cy - 44 * s), f(60 * s), WHITE, INK) for dx in (-45, 45))
    eye = disc(cx, cy, 12 * s, WHITE, INK, 4)
    return rotors + body + eye


def charge(n):
    """Ultimate charges: the wave's crest with as many pips as the item adds."""
    body = '<path d="M30 140 Q60 50 130 60 Q90 80 100 120 Q150 70 170 140 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (CYAN, INK)
    for i in range(n):
        body += disc(100 + (i - (n - 1) / 2) * 44, 168, 15, GOLD, INK, 4)
    return icon(body)


def shield():
    return icon('<path d="M100 20 L168 46 Q166 132 100 182 Q34 132 32 46 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                '<path d="M100 44 L146 62 Q144 120 100 156 Z" fill="%s"/>\n' % (CYAN, INK, CYAN_LIGHT))


def jump_booster():
    boot = poly([(60, 110), (110, 110), (112, 150), (150, 158), (150, 178), (60, 178)], NAVY, opacity=None)
    arrows = "".join(poly([(100, y), (136, y + 30), (116, y + 30), (116, y + 46), (84, y + 46), (84, y + 30), (64, y + 30)], CYAN, 5, opacity=None)
                     for y in (14, 56))
    return icon(arrows + boot)


def auto_target():
    ring = disc(100, 100, 70, "none", CYAN, 14) + disc(100, 100, 70, "none", INK, 3)
    cross = "".join('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="4"/>\n' % (x, y, w, h, CYAN, INK)
                    for x, y, w, h in ((92, 8, 16, 50), (92, 142, 16, 50), (8, 92, 50, 16), (142, 92, 50, 16)))
    return icon(ring + cross + drone(100, 104, 0.6))


def coin(cx, cy, r):
    return disc(cx, cy, r, GOLD) + disc(cx, cy, r * 0.68, "none", GOLD_DARK, 4) + bolt(cx, cy, r * 0.5, WHITE)


def coin_chest():
    chest = '<rect x="30" y="92" width="140" height="86" rx="10" fill="#8a5a3a" stroke="%s" stroke-width="6"/>\n' % INK
    lid = '<path d="M30 96 Q30 52 100 52 Q170 52 170 96 Z" fill="#a8714a" stroke="%s" stroke-width="6"/>\n' % INK
    lock = '<rect x="88" y="104" width="24" height="30" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n' % (GOLD, INK)
    return icon(coin(60, 48, 26) + coin(140, 44, 22) + lid + chest + lock)


def city_apocalypse():
    sky = '<rect x="20" y="20" width="160" height="160" rx="20" fill="#561810" stroke="%s" stroke-width="6"/>\n' % INK
    ruins = poly([(20, 180), (20, 110), (50, 110), (56, 90), (80, 96), (80, 130), (110, 130), (116, 70), (150, 74), (150, 120), (180, 120), (180, 180)], "#22171a", 0, opacity=None)
    glow = disc(130, 60, 22, ORANGE, INK, 0)
    hood = disc(100, 118, 34, VIOLET, INK, 6)
    return icon(sky + glow + ruins + hood + disc(100, 122, 16, WHITE, INK, 4))


def category(kind):
    if kind == "Skins":
        return city_apocalypse()
    if kind == "Charges":
        return icon(drone(100, 100, 1.2))
    if kind == "Boosters":
        return jump_booster()
    return icon(coin(78, 110, 50) + coin(132, 84, 44))


def arrow(up):
    pts = [(100, 30), (170, 120), (124, 120), (124, 170), (76, 170), (76, 120), (30, 120)]
    if not up:
        pts = [(x, 200 - y) for x, y in pts]
    return icon(poly(pts, WHITE, 8, opacity=None))


def shop_front(apocalypse):
    """A corner shop of the start street, 3.8 by 3.8 units, standing on its bottom edge."""
    wall, shade, trim = ("#6a4a5e", "#4a3244", "#8a667b") if not apocalypse else ("#5e3e30", "#3a2418", "#8a5a44")
    glass = "#ffd27a" if not apocalypse else "#ff7a3a"
    awning = (RED, WHITE) if not apocalypse else ("#9a4e2e", "#b3a79a")
    body = '<rect x="20" y="70" width="340" height="310" fill="%s" stroke="%s" stroke-width="5"/>\n' % (wall, INK)
    body += '<rect x="20" y="70" width="340" height="40" fill="%s"/>\n' % shade
    body += '<rect x="50" y="10" width="280" height="62" rx="10" fill="%s" stroke="%s" stroke-width="5"/>\n' % (NAVY, INK)
    body += coin(100, 41, 20) + poly([(150, 26), (290, 26), (290, 56), (150, 56)], GOLD_DARK, 0, opacity=None)
    for i in range(7):
        body += '<rect x="%d" y="110" width="48" height="44" fill="%s" stroke="%s" stroke-width="4"/>\n' % (
            22 + i * 48, awning[i % 2], INK)
    body += '<rect x="44" y="180" width="170" height="120" fill="%s" stroke="%s" stroke-width="5"/>\n' % (glass, INK)
    body += drone(100, 230, 0.5) + coin(170, 250, 18)
    body += '<rect x="240" y="176" width="96" height="204" fill="%s" stroke="%s" stroke-width="5"/>\n' % (trim, INK)
    body += disc(320, 280, 6, GOLD, INK, 3)
    body += '<rect x="10" y="366" width="360" height="14" fill="%s" stroke="%s" stroke-width="4"/>\n' % (shade, INK)
    if apocalypse:
        body += '<path d="M60 200 L90 230 L80 260 L110 290" fill="none" stroke="%s" stroke-width="4"/>\n' % INK
        body += '<path d="M300 80 L320 100 L310 130" fill="none" stroke="%s" stroke-width="4"/>\n' % INK
    return svg(380, 380, "0.5 0", body)


def main():
    write("Images/Shop/DronCharges.svg", icon(drone(100, 92, 1.2) + bolt(150, 150, 34)))
    write("Images/Shop/UltyCargesX1.svg", charge(1))
    write("Images/Shop/UltyCargesX5.svg", charge(2))
    write("Images/Shop/UltyCargesX10.svg", charge(3))
    write("Images/Shop/Shield.svg", shield())
    write("Images/Shop/JumpBooster.svg", jump_booster())
    write("Images/Shop/DronAutoTargeting.svg", auto_target())
    write("Images/Shop/CityApocalypse.svg", city_apocalypse())
    write("Images/Shop/CoinChest.svg", coin_chest())
    for kind in ("Skins", "Charges", "Boosters", "Coins"):
        write("Images/Shop/%s.svg" % kind, category(kind))
    write("Images/Shop/ArrowUp.svg", arrow(True))
    write("Images/Shop/ArrowDown.svg", arrow(False))
    write("Images/Skins/DefaultSkin/Shop.svg", shop_front(False))
    write("Images/Skins/ApocalypseSkin/Shop.svg", shop_front(True))


if __name__ == "__main__":
    main()
