#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures of the house advertisements: the shop's, the girl's, the banner and
the round close button.

Words are not drawn here (the loader has no text): the interface's font writes them over the
pictures, so the pictures leave calm space where the words go.
Run from the repository root: python3 scripts/art/ads.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, INK  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources", "Images", "Ui",
                   "Ads")
CYAN = "#2ec4ff"
GOLD = "#ffd23f"
GOLD_DARK = "#c98a1a"
WHITE = "#f4f6fa"
NAVY = "#2e3f78"
NIGHT = "#1e1a3a"
PINK = "#ff8fb8"


def coin(cx, cy, r):
    """A gold coin with its rim and a glint, as the pick-up reads."""
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>\n'
            '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n'
            '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="#fffbe8" stroke-width="%s" '
            'stroke-linecap="round"/>\n') % (
        f(cx), f(cy), f(r), GOLD_DARK, INK, f(max(3, r * 0.14)),
        f(cx), f(cy), f(r * 0.78), GOLD,
        f(cx - r * 0.5), f(cy - r * 0.15), f(r * 0.55), f(r * 0.55), f(cx), f(cy - r * 0.55), f(max(2, r * 0.12)))


def star(cx, cy, r, color=WHITE):
    """A four-pointed sparkle."""
    q = r * 0.25
    return '<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s"/>\n' % (
        f(cx), f(cy - r), f(cx + q), f(cy - q), f(cx + r), f(cy), f(cx + q), f(cy + q), f(cx), f(cy + r),
        f(cx - q), f(cy + q), f(cx - r), f(cy), f(cx - q), f(cy - q), f(cx), f(cy - r), color)


def rays(cx, cy, r, n, color, opacity):
    """Sunburst wedges behind the hero of a picture."""
    out = ""
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        out += '<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s" opacity="%s"/>\n' % (
            f(cx), f(cy), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)), f(cx + r * math.cos(a1)),
            f(cy + r * math.sin(a1)), color, opacity)
    return out


def backdrop(w, h):
    defs = ('<radialGradient id="glow" cx="50%" cy="45%" r="60%"><stop offset="0" stop-color="#3a4f8f"/>'
            '<stop offset="1" stop-color="#1e1a3a"/></radialGradient>\n')
    body = '<rect x="0" y="0" width="%d" height="%d" rx="36" fill="url(#glow)" stroke="%s" stroke-width="10"/>\n' % (
        w, h, CYAN)
    return defs, body


def shop_ad():
    """The shop: a lit storefront with a striped awning, a heap of coins on the counter."""
    w, h = 1000, 620
    defs, body = backdrop(w, h)
    body += rays(500, 330, 700, 18, CYAN, "0.10")
    # Storefront.
    body += '<rect x="250" y="190" width="500" height="330" rx="10" fill="#584a78" stroke="%s" stroke-width="8"/>\n' % INK
    body += '<rect x="300" y="250" width="400" height="200" rx="8" fill="#ffd27a" stroke="%s" stroke-width="6"/>\n' % INK
    body += '<rect x="300" y="250" width="400" height="40" fill="#f4e6c8" opacity="0.6"/>\n'
    # Shelf with potions and a sword in the window.
    body += '<rect x="320" y="380" width="360" height="14" fill="%s"/>\n' % NAVY
    for i, color in enumerate((CYAN, PINK, "#9cff3a")):
        x = 350 + i * 60
        body += ('<rect x="%d" y="330" width="36" height="50" rx="10" fill="%s" stroke="%s" stroke-width="4"/>\n'
                 '<rect x="%d" y="318" width="16" height="16" fill="%s" stroke="%s" stroke-width="3"/>\n') % (
            x, color, INK, x + 10, WHITE, INK)
    body += ('<path d="M560,300 L640,370 L630,380 L550,310 Z" fill="%s" stroke="%s" stroke-width="4" '
             'stroke-linejoin="round"/>\n') % (WHITE, INK)
    body += '<path d="M545,320 L575,290 M556,304 L540,288" stroke="%s" stroke-width="10" stroke-linecap="round"/>\n' % NAVY
    # Awning: cyan and white stripes with a scalloped edge.
    stripes = 8
    sw = 560 / stripes
    for i in range(stripes):
        x = 220 + i * sw
        color = CYAN if i % 2 == 0 else WHITE
        body += '<path d="M%s,140 L%s,140 L%s,210 A%s,%s 0 0 1 %s,210 Z" fill="%s"/>\n' % (
            f(x), f(x + sw), f(x + sw), f(sw / 2), f(sw / 2), f(x), color)
    body += '<path d="M220,140 L780,140" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n' % INK
    body += '<rect x="200" y="110" width="600" height="34" rx="10" fill="%s" stroke="%s" stroke-width="6"/>\n' % (
        NAVY, INK)
    # Counter and coins.
    body += '<rect x="220" y="500" width="560" height="40" rx="8" fill="%s" stroke="%s" stroke-width="6"/>\n' % (
        NAVY, INK)
    for cx, cy, r in ((300, 470, 34), (350, 480, 30), (650, 465, 38), (700, 482, 28), (610, 490, 24)):
        body += coin(cx, cy, r)
    body += coin(840, 170, 52) + coin(150, 250, 40)
    for x, y, r in ((120, 120, 22), (880, 320, 18), (180, 470, 16), (860, 520, 24)):
        body += star(x, y, r)
    return svg(w, h, "0.5 0.5", body, defs)


def girl_ad():
    """The girl's stage: a spotlight, a pedestal and a price tag; the girl herself is her own
    sprite, stood on the pedestal by the scene."""
    w, h = 1000, 620
    defs, body = backdrop(w, h)
    defs += ('<linearGradient id="spot" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#9be9ff" '
             'stop-opacity="0.05"/><stop offset="1" stop-color="#9be9ff" stop-opacity="0.45"/></linearGradient>\n')
    body += rays(500, 300, 700, 14, PINK, "0.08")
    body += '<path d="M430,0 L570,0 L720,470 L280,470 Z" fill="url(#spot)"/>\n'
    # Pedestal.
    body += '<ellipse cx="500" cy="480" rx="230" ry="44" fill="%s" stroke="%s" stroke-width="8"/>\n' % (NAVY, INK)
    body += '<ellipse cx="500" cy="468" rx="200" ry="30" fill="%s"/>\n' % CYAN
    body += '<path d="M270,480 L270,540 A230,44 0 0 0 730,540 L730,480" fill="%s" stroke="%s" stroke-width="8"/>\n' % (
        NAVY, INK)
    # A price tag hanging on the right, with a coin.
    body += '<path d="M760,150 L880,150 L900,190 L880,230 L760,230 Z" fill="%s" stroke="%s" stroke-width="6" ' \
            'stroke-linejoin="round"/>\n' % (GOLD, INK)
    body += '<circle cx="878" cy="190" r="9" fill="%s"/>\n' % INK
    body += '<path d="M878,190 Q900,110 830,70" fill="none" stroke="%s" stroke-width="4"/>\n' % WHITE
    body += coin(805, 190, 26)
    # A heart and sparkles.
    body += ('<path d="M170,200 C170,160 230,160 230,200 C230,160 290,160 290,200 C290,240 230,270 230,290 '
             'C230,270 170,240 170,200 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n') % (
        PINK, INK)
    for x, y, r in ((140, 420, 22), (860, 420, 26), (350, 120, 16), (650, 110, 20)):
        body += star(x, y, r)
    return svg(w, h, "0.5 0.5", body, defs)


def banner():
    """The banner strip: the shop's awning along its top, a coin at each end."""
    w, h = 1000, 150
    body = '<rect x="0" y="0" width="%d" height="%d" rx="24" fill="%s" stroke="%s" stroke-width="8"/>\n' % (
        w, h, NIGHT, CYAN)
    stripes = 12
    sw = (w - 80) / stripes
    for i in range(stripes):
        x = 40 + i * sw
        color = CYAN if i % 2 == 0 else WHITE
        body += '<path d="M%s,10 L%s,10 L%s,30 A%s,%s 0 0 1 %s,30 Z" fill="%s" opacity="0.85"/>\n' % (
            f(x), f(x + sw), f(x + sw), f(sw / 2), f(sw / 4), f(x), color)
    body += coin(85, 88, 42) + coin(915, 88, 42)
    body += star(160, 50, 12) + star(840, 50, 12)
    return svg(w, h, "0.5 0.5", body)


def close_button():
    """The round close button: gold ring, ink X."""
    s = 200
    body = '<circle cx="100" cy="100" r="90" fill="%s" stroke="%s" stroke-width="10"/>\n' % (WHITE, INK)
    body += '<circle cx="100" cy="100" r="72" fill="%s"/>\n' % GOLD
    body += '<path d="M68,68 L132,132 M132,68 L68,132" stroke="%s" stroke-width="22" stroke-linecap="round"/>\n' % INK
    return svg(s, s, "0.5 0.5", body)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in (("ShopAd", shop_ad()), ("GirlAd", girl_ad()), ("Banner", banner()), ("Close", close_button())):
        with open(os.path.join(OUT, name + ".svg"), "w") as out:
            out.write(text)


if __name__ == "__main__":
    main()
