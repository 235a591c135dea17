#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the interface's pictures: the logo, the menu's backdrop, buttons, windows, check boxes,
the slider's parts, the icons and the tutorial's illustrations.

A stretched picture distorts its rounded corners, so every button and window is drawn at each size
the screens use (the sizes are listed once, below, and in docs/art.md). Words are never drawn here:
the loader cannot draw text, so labels come from the interface's font and the logo's letters are paths.
Run from the repository root: python3 scripts/art/ui.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, vgrad, rgrad, INK  # noqa: E402

CYAN = "#2ec4ff"
CYAN_LIGHT = "#9fe6ff"
CYAN_DARK = "#1a8fc4"
WHITE = "#f4f6fa"
NAVY = "#2e3f78"
NAVY_LIGHT = "#4a5fa4"
NAVY_DARK = "#1e2a56"
GOLD = "#ffd23f"
RED = "#e0304a"
RED_LIGHT = "#ff6a7e"
RED_DARK = "#a81a34"
PANEL = "#1e1a3a"
PANEL_LIGHT = "#2a2552"

# Face, highlight and shade of each button look.
LOOKS = {
    "Primary": (CYAN, CYAN_LIGHT, CYAN_DARK),
    "Secondary": (NAVY, NAVY_LIGHT, NAVY_DARK),
    "Danger": (RED, RED_LIGHT, RED_DARK),
}
# The button sizes the screens use.
BUTTON_SIZES = ((520, 130), (800, 130), (320, 120))
# The window sizes the screens use.
WINDOW_SIZES = ((900, 860), (1300, 820), (1300, 900), (1300, 760), (1760, 1000),
                (1300, 1040), (1300, 800), (1000, 640), (1100, 700), (1880, 1060))


def rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>\n' % (
        f(x), f(y), f(w), f(h), f(r), fill, extra)



# ---------------------------------------------------------------- buttons and windows


def button(w, h, look):
    """A rounded, ink-outlined pill: a lit upper band, a shaded foot, a shine along the top left."""
    face, light, shade = LOOKS[look]
    r = h * 0.3
    body = rrect(3, 3, w - 6, h - 6, r, shade, ' stroke="%s" stroke-width="6"' % INK)
    body += rrect(6, 6, w - 12, h - 20, r - 3, face)
    body += rrect(18, 12, w - 36, (h - 20) * 0.38, r * 0.6, light, ' opacity="0.55"')
    body += rrect(r * 0.6, 14, w * 0.18, 8, 4, WHITE, ' opacity="0.75"')
    return svg(w, h, "0.5 0.5", body)


def round_button(d):
    """A round navy button an icon sits on."""
    c = d / 2
    body = '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>\n' % (f(c), f(c), f(c - 3), NAVY_DARK, INK)
    body += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(c), f(c - 5), f(c - 10), NAVY)
    body += '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" opacity="0.6"/>\n' % (
        f(c * 0.35), f(c * 0.8), f(c - 22), f(c - 22), f(c * 0.8), f(c * 0.35), NAVY_LIGHT)
    return svg(d, d, "0.5 0.5", body)


def window(w, h):
    """A framed panel: cyan edge, ink outline, a navy title bar with a light rule under it."""
    r = 36
    bar = 150
    defs = vgrad("p", [(0, PANEL_LIGHT, None), (1, PANEL, None)])
    body = rrect(4, 4, w - 8, h - 8, r, CYAN, ' stroke="%s" stroke-width="8"' % INK)
    body += rrect(14, 14, w - 28, h - 28, r - 10, "url(#p)")
    body += '<path d="M%s,14 H%s A%s,%s 0 0 1 %s,%s V%s H14 V%s A%s,%s 0 0 1 %s,14 Z" fill="%s"/>\n' % (
        f(14 + r - 10), f(w - 14 - r + 10), f(r - 10), f(r - 10), f(w - 14), f(14 + r - 10), f(bar), f(14 + r - 10),
        f(r - 10), f(r - 10), f(14 + r - 10), NAVY)
    body += rrect(14, bar, w - 28, 6, 0, CYAN, ' opacity="0.8"')
    body += rrect(40, 26, w * 0.3, 10, 5, NAVY_LIGHT, ' opacity="0.7"')
    # Studs in the corners of the body, as if the panel were bolted on.
    for x, y in ((40, h - 40), (w - 40, h - 40)):
        body += '<circle cx="%s" cy="%s" r="8" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(x), f(y), NAVY_LIGHT, INK)
    return svg(w, h, "0.5 0.5", body, defs)


def field(w, h):
    body = rrect(3, 3, w - 6, h - 6, 24, INK, ' stroke="%s" stroke-width="6"' % CYAN)
    body += rrect(12, 12, w - 24, 10, 5, NAVY, ' opacity="0.8"')
    return svg(w, h, "0.5 0.5", body)


def check_box():
    body = rrect(4, 4, 82, 82, 18, NAVY, ' stroke="%s" stroke-width="6"' % INK)
    body += rrect(12, 12, 66, 66, 12, NAVY_DARK)
    body += rrect(16, 16, 30, 10, 5, NAVY_LIGHT, ' opacity="0.8"')
    return svg(90, 90, "0.5 0.5", body)


def check_mark():
    d = "M18,48 L38,68 L74,22"
    body = '<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, INK)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, CYAN)
    return svg(90, 90, "0.5 0.5", body)


def groove(w, h):
    body = rrect(2, 2, w - 4, h - 4, (h - 4) / 2, NAVY_DARK, ' stroke="%s" stroke-width="4"' % INK)
    return svg(w, h, "0.5 0.5", body)


def handle():
    defs = rgrad("h", [(0, "#ffffff", None), (1, "#c8d0e4", None)], cx="40%", cy="35%", r="65%")
    body = '<circle cx="40" cy="40" r="34" fill="url(#h)" stroke="%s" stroke-width="6"/>\n' % INK
    body += '<circle cx="40" cy="40" r="12" fill="%s"/>\n' % CYAN
    return svg(80, 80, "0.5 0.5", body, defs)


# ---------------------------------------------------------------- icons (96 x 96, white on any button)


def stroke_icon(paths, width=12):
    body = ""
    for d in paths:
        body += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n' % (
            d, INK, width + 8)
    for d in paths:
        body += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n' % (
            d, WHITE, width)
    return body


def filled_icon(d, fill=WHITE):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (d, fill, INK)


def icons():
    out = {}
    out["Close"] = stroke_icon(["M26,26 L70,70", "M70,26 L26,70"], 14)
    out["Back"] = stroke_icon(["M72,48 H26", "M46,26 L24,48 L46,70"], 13)
    out["Play"] = filled_icon("M30,18 L80,48 L30,78 Z")
    out["Speaker"] = filled_icon("M14,36 H32 L54,16 V80 L32,60 H14 Z") + stroke_icon(
        ["M66,34 Q76,48 66,62", "M76,24 Q92,48 76,72"], 8)
    out["Note"] = filled_icon(
        "M36,22 L78,12 V64 A12,10 0 1 1 68,54 V30 L44,36 V72 A12,10 0 1 1 34,62 Z")
    out["Trophy"] = filled_icon(
        "M28,14 H68 V40 A20,20 0 0 1 56,58 V68 H68 V82 H28 V68 H40 V58 A20,20 0 0 1 28,40 Z", GOLD) + stroke_icon(
        ["M28,24 H16 Q16,44 32,46", "M68,24 H80 Q80,44 64,46"], 6)
    out["Cart"] = stroke_icon(["M10,18 H22 L32,60 H74 L82,30 H26"], 10) + (
        '<circle cx="38" cy="76" r="8" fill="%s" stroke="%s" stroke-width="4"/>\n' % (WHITE, INK)) + (
        '<circle cx="68" cy="76" r="8" fill="%s" stroke="%s" stroke-width="4"/>\n' % (WHITE, INK))
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        teeth.append((48 + 40 * math.cos(a), 48 + 40 * math.sin(a)))
    gear = ""
    for x, y in teeth:
        gear += "M48,48 L%s,%s " % (f(x), f(y))
    out["Gear"] = stroke_icon([gear.strip()], 16) + (
        '<circle cx="48" cy="48" r="26" fill="%s" stroke="%s" stroke-width="5"/>\n' % (WHITE, INK)) + (
        '<circle cx="48" cy="48" r="10" fill="%s"/>\n' % NAVY)
    out["Heart"] = filled_icon("M48,82 L16,50 A18,18 0 0 1 48,22 A18,18 0 0 1 80,50 Z", RED_LIGHT)
    out["Skin"] = filled_icon("M48,12 A18,18 0 1 1 47.9,12 Z M18,86 Q18,52 48,52 Q78,52 78,86 Z")
    # Most of a circle, open at the upper right, with an arrowhead on its end.
    out["Restart"] = stroke_icon(["M68,24 A28,28 0 1 0 76,52"], 12) + filled_icon("M52,10 L82,18 L64,42 Z")
    out["Exit"] = stroke_icon(["M40,16 H18 V80 H40", "M42,48 H82", "M66,32 L82,48 L66,64"], 11)
    out["Star"] = filled_icon(star_path(48, 50, 40, 17, 5), GOLD)
    # The world with its meridians and parallels: the sign for a language, read in any of them.
    out["Globe"] = (
        '<circle cx="48" cy="48" r="36" fill="%s" stroke="%s" stroke-width="5"/>\n' % (CYAN, INK)) + (
        '<g fill="none" stroke="%s" stroke-width="5" stroke-linecap="round">\n' % INK) + (
        '<ellipse cx="48" cy="48" rx="15" ry="36"/>\n<path d="M48,12 V84 M12,48 H84 M18,30 H78 M18,66 H78"/>\n'
        '</g>\n')
    # A pad: the body with its two grips, a d-pad on the left and two face buttons on the right.
    out["Pad"] = filled_icon(
        "M24,26 H72 A20,20 0 0 1 91,44 L90,68 A11,11 0 0 1 70,74 L62,64 H34 L26,74 A11,11 0 0 1 6,68 "
        "L5,44 A20,20 0 0 1 24,26 Z") + (
        '<path d="M22,46 H38 M30,38 V54" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>\n' % NAVY) + (
        '<circle cx="64" cy="42" r="5" fill="%s"/>\n<circle cx="74" cy="52" r="5" fill="%s"/>\n' % (NAVY, NAVY))
    for name, body in out.items():
        write("Images/Ui/Screens/Icon%s.svg" % name, svg(96, 96, "0.5 0.5", body))


def star_path(cx, cy, ro, ri, n):
    pts = []
    for k in range(2 * n):
        a = -math.pi / 2 + k * math.pi / n
        r = ro if k % 2 == 0 else ri
        pts.append("%s,%s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return "M" + " L".join(pts) + " Z"


# ---------------------------------------------------------------- the logo

# Each letter as strokes on a 100 x 140 cell (x right, y down); round joins give the letters a
# soft, thick-marker look that reads at a glance.
LETTERS = {
    "L": ["M18,10 V130 H88"],
    "A": ["M10,130 L50,10 L90,130", "M26,86 H74"],
    "S": ["M86,26 Q78,10 50,10 Q14,10 14,40 Q14,66 50,70 Q86,74 86,100 Q86,130 50,130 Q20,130 12,112"],
    "E": ["M86,10 H18 V130 H86", "M18,70 H72"],
    "R": ["M18,130 V10 H56 Q86,10 86,40 Q86,70 56,70 H18", "M54,70 L88,130"],
    "I": ["M50,10 V130", "M28,10 H72", "M28,130 H72"],
    "N": ["M16,130 V10 L84,130 V10"],
}


def logo():
    word = "LASERLINE"
    w, h = 1500, 300
    cell, gap = 100, 36
    total = len(word) * cell + (len(word) - 1) * gap
    scale = 1.15
    x0 = (w - total * scale) / 2
    y0 = 30
    # In the letters' own cell units: a stroke's box is a line for I's bars, and a box-relative
    # gradient over a line collapses.
    defs = ('<linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="130">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>\n' % (WHITE, CYAN_LIGHT, CYAN))
    defs += rgrad("glow", [(0, RED, 0.55), (1, RED, 0)])
    body = ""
    # The laser line behind the word, with its glow.
    body += '<ellipse cx="%s" cy="%s" rx="%s" ry="46" fill="url(#glow)"/>\n' % (f(w / 2), f(y0 + 70 * scale), f(w * 0.52))
    body += rrect(20, y0 + 70 * scale - 9, w - 40, 18, 9, RED)
    body += rrect(40, y0 + 70 * scale - 3, w - 80, 6, 3, "#ffe6ea")
    strokes = []
    for i, ch in enumerate(word):
        dx = x0 + i * (cell + gap) * scale
        for d in LETTERS[ch]:
            strokes.append((dx, d))
    layers = ((44, INK, 6), (44, INK, 0), (24, "url(#face)", 0))
    for width, colour, drop in layers:
        for dx, d in strokes:
            body += '<path transform="translate(%s,%s) scale(%s)" d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n' % (
                f(dx + drop), f(y0 + drop * 1.5), f(scale), d, colour, f(width / scale))
    # A slim underline in gold, the pick-ups' colour, with the runner's speed streaks.
    base = y0 + 140 * scale + 38
    body += rrect(w * 0.3, base, w * 0.4, 14, 7, GOLD, ' stroke="%s" stroke-width="4"' % INK)
    for k, (x, ln) in enumerate(((w * 0.22, 90), (w * 0.17, 50), (w * 0.71, 60))):
        body += rrect(x, base + 2 + k % 2 * 4, ln, 8, 4, CYAN, ' opacity="0.8"')
    return svg(w, h, "0.5 0.5", body, defs)


# ---------------------------------------------------------------- the menu's backdrop


def skyline(seed, y_base, hmin, hmax, colour, windows, w=1920):
    import random
    rnd = random.Random(seed)
    out = ""
    x = -20
    while x < w:
        bw = rnd.randint(90, 200)
        bh = rnd.randint(hmin, hmax)
        out += '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>\n' % (x, y_base - bh, bw, bh + 2, colour)
        if rnd.random() < 0.3:
            out += '<rect x="%d" y="%d" width="6" height="40" fill="%s"/>\n' % (x + bw // 2, y_base - bh - 40, colour)
        if windows:
            for wy in range(y_base - bh + 24, y_base - 20, 44):
                for wx in range(x + 16, x + bw - 24, 34):
                    if rnd.random() < 0.22:
                        out += '<rect x="%d" y="%d" width="14" height="20" fill="#ffd27a" opacity="0.85"/>\n' % (wx, wy)
        x += bw + rnd.randint(-10, 16)
    return out


def backdrop():
    w, h = 1920, 1080
    defs = vgrad("sky", [(0, "#161433", None), (0.45, "#3a2c62", None), (0.75, "#8a4c7c", None), (1, "#f3a06c", None)])
    defs += rgrad("sun", [(0, "#fff1c4", None), (0.6, "#ffb27a", None), (1, "#ffb27a", 0)])
    defs += rgrad("beam", [(0, "#ff3050", 0.8), (1, "#ff3050", 0)])
    defs += vgrad("street", [(0, "#a9aebf", None), (1, "#7d8296", None)])
    horizon = 820
    body = '<rect x="0" y="0" width="%d" height="%d" fill="url(#sky)"/>\n' % (w, horizon + 10)
    body += '<circle cx="1420" cy="560" r="260" fill="url(#sun)"/>\n'
    body += '<circle cx="1420" cy="560" r="120" fill="#fff1c4" opacity="0.9"/>\n'
    # Stars high in the dark.
    import random
    rnd = random.Random(7)
    for _ in range(40):
        body += '<circle cx="%d" cy="%d" r="%s" fill="#f4f6fa" opacity="%s"/>\n' % (
            rnd.randint(0, w), rnd.randint(0, 380), f(rnd.uniform(1.5, 3.5)), f(rnd.uniform(0.3, 0.8)))
    body += skyline(3, horizon, 160, 420, "#54467e", False)
    body += skyline(11, horizon, 90, 300, "#2e2850", True)
    # The street: kerb, slabs and the foundation under them.
    body += '<rect x="0" y="%d" width="%d" height="%d" fill="url(#street)"/>\n' % (horizon, w, 120)
    body += '<rect x="0" y="%d" width="%d" height="14" fill="#d3d7e3"/>\n' % (horizon, w)
    for x in range(0, w, 200):
        body += '<rect x="%d" y="%d" width="6" height="120" fill="#4b4860"/>\n' % (x, horizon)
    body += '<rect x="0" y="%d" width="%d" height="%d" fill="#40304e"/>\n' % (horizon + 120, w, h - horizon - 120)
    for y in range(horizon + 130, h, 50):
        off = 0 if (y // 50) % 2 else 50
        for x in range(-off, w, 100):
            body += '<rect x="%d" y="%d" width="92" height="42" rx="4" fill="#5a4254"/>\n' % (x + 4, y)
    # The laser on the left, sweeping down through the street, with its heat.
    body += '<rect x="0" y="0" width="420" height="%d" fill="url(#beam)" opacity="0.7"/>\n' % h
    body += '<rect x="120" y="0" width="70" height="%d" fill="#e0304a"/>\n' % h
    body += '<rect x="140" y="0" width="30" height="%d" fill="#ffe6ea"/>\n' % h
    for k, y in enumerate(range(60, h, 140)):
        body += '<circle cx="%d" cy="%d" r="%d" fill="#ffd23f" opacity="0.8"/>\n' % (200 + k % 3 * 18, y, 5 + k % 2 * 3)
    # Speed streaks where the runner will stand (the runner is a sprite laid over this picture).
    for k, y in enumerate((600, 660, 720, 770)):
        body += '<rect x="%d" y="%d" width="%d" height="10" rx="5" fill="#f4f6fa" opacity="0.45"/>\n' % (
            360 + k * 20, y, 220 - k * 30)
    return svg(w, h, "0.5 0.5", body, defs)


# ---------------------------------------------------------------- the tutorial's illustrations


def tutorial_scene(fight):
    """A strip of street under a dusk sky, with arrows where the runner moves; the runner, the
    controls and the units are sprites laid over it by the tutorial screen."""
    w, h = 1000, 480
    defs = vgrad("s", [(0, "#3a2c62", None), (1, "#8a4c7c", None)])
    defs += vgrad("g", [(0, "#a9aebf", None), (1, "#7d8296", None)])
    defs += vgrad("b", [(0, "#ff3050", 0), (1, "#ff3050", 0.7)])
    body = rrect(4, 4, w - 8, h - 8, 28, "url(#s)", ' stroke="%s" stroke-width="8"' % INK)
    body += '<path d="M8,330 H992 V448 A28,28 0 0 1 964,476 H36 A28,28 0 0 1 8,448 Z" fill="url(#g)"/>\n'
    body += '<rect x="8" y="330" width="984" height="10" fill="#d3d7e3"/>\n'
    for x in range(60, 1000, 160):
        body += '<rect x="%d" y="340" width="5" height="130" fill="#4b4860"/>\n' % x
    body += skyline(5, 330, 40, 150, "#54467e", False, w)
    body += '<rect x="8" y="320" width="984" height="10" fill="#54467e"/>\n'
    if not fight:
        # Move: a long arrow along the street; jump: an arc over a block; squat: a low bar.
        body += stroke_arrow("M120,300 H330", "M310,282 L332,300 L310,318")
        body += '<path d="M470,300 Q560,110 650,300" fill="none" stroke="%s" stroke-width="10" stroke-dasharray="18 14" stroke-linecap="round"/>\n' % GOLD
        body += rrect(530, 270, 60, 60, 8, "#a4a6b8", ' stroke="%s" stroke-width="5"' % INK)
        body += rrect(780, 168, 200, 26, 10, RED, ' stroke="%s" stroke-width="5"' % INK)
        body += stroke_arrow("M880,112 V152", "M864,138 L880,156 L896,138")
    else:
        # Fight: the laser on the left that chases, a slash and a drone's shot to the right.
        body += '<rect x="8" y="8" width="140" height="464" fill="url(#b)" opacity="0.9"/>\n'
        body += '<rect x="60" y="8" width="36" height="462" fill="#e0304a"/>\n'
        body += '<rect x="70" y="8" width="16" height="462" fill="#ffe6ea"/>\n'
        body += '<path d="M420,180 Q520,220 520,320" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" opacity="0.9"/>\n' % WHITE
        body += '<rect x="360" y="104" width="200" height="12" rx="6" fill="%s"/>\n' % CYAN
        body += '<rect x="400" y="107" width="120" height="6" rx="3" fill="%s"/>\n' % WHITE
    return svg(w, h, "0.5 0.5", body, defs)


def stroke_arrow(line, head):
    out = ""
    for width, colour in ((18, INK), (10, GOLD)):
        for d in (line, head):
            out += '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" stroke-linejoin="round"/>\n' % (
                d, colour, width)
    return out


def enemy():
    """A small horned foe for the fight page: angular, red, bigger than it looks friendly."""
    body = '<path d="M30,190 L40,90 L20,40 L60,70 L100,60 L140,70 L180,40 L160,90 L170,190 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (RED, INK)
    body += '<path d="M60,110 L90,120 L60,126 Z M140,110 L110,120 L140,126 Z" fill="%s"/>\n' % GOLD
    body += '<path d="M70,160 H130" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n' % INK
    return svg(200, 200, "0.5 0", body)


def end_text():
    """The end of the game's words rise out of the black: hidden until "Show", then faded in."""
    parts = ("Title", "Line")
    return json.dumps({
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "clip": "EndHidden"},
            {"name": "Show", "clip": "EndShow", "loop": False},
        ],
        "clips": [
            {"name": "EndHidden", "tracks": [{"path": p, "property": "active", "keys": [[0, False]]} for p in parts]},
            {"name": "EndShow", "length": 2.0, "tracks":
                [{"path": p, "property": "active", "keys": [[0, True]]} for p in parts] +
                [{"path": "Title", "property": "alpha", "keys": [[0, 0], [1.2, 1]]},
                 {"path": "Line", "property": "alpha", "keys": [[0, 0], [0.8, 0], [2.0, 1]]}]},
        ],
    }, indent=2) + "\n"


def main():
    for look in LOOKS:
        for w, h in BUTTON_SIZES:
            write("Images/Ui/Screens/Button%s %dx%d.svg" % (look, w, h), button(w, h, look))
    write("Images/Ui/Screens/Round.svg", round_button(140))
    for w, h in WINDOW_SIZES:
        write("Images/Ui/Screens/Window %dx%d.svg" % (w, h), window(w, h))
    write("Images/Ui/Screens/Field 900x130.svg", field(900, 130))
    write("Images/Ui/Screens/CheckBox.svg", check_box())
    write("Images/Ui/Screens/CheckMark.svg", check_mark())
    for width in (560, 700):
        write("Images/Ui/Screens/Groove %dx28.svg" % width, groove(width, 28))
    write("Images/Ui/Screens/Handle.svg", handle())
    icons()
    write("Images/Ui/Screens/Logo.svg", logo())
    write("Images/Ui/Screens/Backdrop.svg", backdrop())
    write("Images/Ui/Tutorial/Move.svg", tutorial_scene(False))
    write("Images/Ui/Tutorial/Fight.svg", tutorial_scene(True))
    write("Images/Ui/Tutorial/Foe.svg", enemy())
    write("Animators/EndText.json", end_text())


if __name__ == "__main__":
    main()
