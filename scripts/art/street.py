#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the street's pictures and their animator controllers.

Every piece is drawn here from a few shapes so that the two skins stay one
set: a skinned piece is drawn once per palette, with the apocalypse pass
adding wear (cracks, soot, rust, fire light from below) over the same shapes.
Run from the repository root: python3 scripts/art/street.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, dump, vgrad, hgrad, rgrad, INK  # noqa: E402


DUSK = {
    "name": "DefaultSkin",
    "ruin": False,
    "slab": ("#a9aebf", "#7d8296"),
    "kerb": "#d3d7e3",
    "kerbShade": "#8a8fa4",
    "joint": "#4b4860",
    "wall": ("#6a5474", "#40304e"),
    "wall2": ("#584a78", "#342a52"),
    "trim": "#2e2850",
    "trimLight": "#8a7aa4",
    "brick": "#7a6288",
    "window": "#ffd27a",
    "windowDark": "#2e2850",
    "windowShine": "#f4e6c8",
    "door": ("#4a3446", "#2a1e2e"),
    "neon": "#ff8fb8",
    "neon2": "#ffd27a",
    "neonCore": "#fff1f6",
    "plant": ("#6fae4e", "#4a8038"),
    "plantLight": "#9fd27a",
    "stone": ("#8a7fa2", "#544a72"),
    "stoneLight": "#b6acc8",
    "concrete": ("#a4a6b8", "#72748a"),
    "stripe": "#5fa7a2",
    "cloud": ("#b06a92", "#8a4c7c", "#e69a94"),
    "sky": "#3a2c62",
}

RUIN = {
    "name": "ApocalypseSkin",
    "ruin": True,
    "slab": ("#8e857d", "#615852"),
    "kerb": "#b3a79a",
    "kerbShade": "#6d635b",
    "joint": "#3a302c",
    "wall": ("#6a4a3a", "#3a2418"),
    "wall2": ("#5a3a30", "#2e1a14"),
    "trim": "#22171a",
    "trimLight": "#8a6a52",
    "brick": "#8a5a44",
    "window": "#ff7a3a",
    "windowDark": "#22171a",
    "windowShine": "#ffb04a",
    "door": ("#4a3026", "#24150f"),
    "neon": "#ff5a1a",
    "neon2": "#ffb04a",
    "neonCore": "#ffe6c8",
    "plant": ("#6a6a3a", "#4a4a28"),
    "plantLight": "#8a8a4a",
    "stone": ("#7a6458", "#4a3630"),
    "stoneLight": "#a48a78",
    "concrete": ("#8e857d", "#5e554f"),
    "stripe": "#9a4e2e",
    "cloud": ("#2a1414", "#1e0e0e", "#a83a18"),
    "sky": "#561810",
}

SKINS = (DUSK, RUIN)


def rect(x, y, w, h, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>\n' % (f(x), f(y), f(w), f(h), fill, extra)


def inked(width):
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (INK, width)



# ---------------------------------------------------------------- bushes


def blob(cx, base, lobes):
    """A bush outline: a flat foot and round lobes (dx, dy, r) over it."""
    return "".join('<circle cx="%s" cy="%s" r="%s"/>' % (f(cx + dx), f(base - dy), f(r)) for dx, dy, r in lobes)


def bush(P, w, h, lobes, seed):
    rnd = random.Random(seed)
    top, bottom = P["plant"]
    cx = w / 2
    defs = vgrad("leaf", [(0, top, None), (1, bottom, None)])
    body = ""
    # Ink first, a little larger, so the lobes read as one shape with one outline.
    body += '<g fill="%s">%s</g>\n' % (INK, "".join(
        '<circle cx="%s" cy="%s" r="%s"/>' % (f(cx + dx), f(h - dy), f(r + 3)) for dx, dy, r in lobes))
    body += '<g fill="url(#leaf)">%s</g>\n' % blob(cx, h, lobes)
    # One lighter bite on the upper left of each lobe.
    for dx, dy, r in lobes:
        body += '<path d="M%s,%s A%s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.7"/>\n' % (
            f(cx + dx - r * 0.7), f(h - dy - r * 0.1), f(r * 0.72), f(r * 0.72), f(cx + dx + r * 0.05), f(h - dy - r * 0.72),
            P["plantLight"])
    # Leaf strokes in the shade.
    for _ in range(7):
        dx, dy, r = rnd.choice(lobes)
        a = rnd.uniform(0.2, 2.9)
        x = cx + dx + math.cos(a) * r * 0.45
        y = h - dy + math.sin(a) * r * 0.3
        body += '<path d="M%s,%s q6,-5 12,-2" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
            f(x), f(y), bottom)
    body += rect(0, h - 6, w, 6, INK, ' opacity="0.35"')
    if P["ruin"]:
        # Dead twigs through the leaves and a little ash on the foot.
        for _ in range(5):
            x = rnd.uniform(w * 0.2, w * 0.8)
            y = rnd.uniform(h * 0.15, h * 0.45)
            body += '<path d="M%s,%s l%s,%s m%s,%s l%s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
                f(x), f(y + 24), f(rnd.uniform(-6, 6)), -24, f(rnd.uniform(-3, 3)), 10, f(rnd.choice([-9, 9])), -7, "#3a2a1c")
        body += rect(0, h - 10, w, 10, "#ff5a1a", ' opacity="0.18"')
    return svg(w, h, "0.5 0", body, defs)


BUSH_LOBES = [(-72, 30, 30), (-38, 52, 42), (8, 60, 48), (52, 44, 40), (80, 26, 26), (0, 24, 40)]
BUSH2_LOBES = [(-100, 26, 26), (-66, 50, 40), (-20, 74, 50), (30, 84, 44), (72, 62, 42), (104, 30, 24), (10, 30, 48)]

# ---------------------------------------------------------------- houses


def walk_top(P, x0, x1, y, depth=30):
    """A walkable top: the light kerb line exactly at y, slab under it, ink below."""
    w = x1 - x0
    out = rect(x0, y + 8, w, depth - 8, "url(#slab)")
    out += rect(x0, y, w, 12, P["kerb"])
    out += rect(x0, y + 12, w, 4, P["kerbShade"])
    for jx in range(int(x0) + 100, int(x1) - 20, 100):
        out += rect(jx - 2, y + 12, 4, depth - 12, P["joint"])
    out += rect(x0, y + depth - 2, w, 5, INK)
    out += rect(x0 - 2, y + 12, 4, depth - 10, INK)
    out += rect(x1 - 2, y + 12, 4, depth - 10, INK)
    return out


def window(P, x, y, w, h, lit, rnd, broken=False):
    out = rect(x - 5, y - 5, w + 10, h + 10, P["trim"], ' rx="3"')
    if lit:
        out += rect(x, y, w, h, P["window"])
        out += rect(x, y, w, h * 0.35, P["windowShine"], ' opacity="0.45"')
    else:
        out += rect(x, y, w, h, P["windowDark"])
        out += '<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.35"/>\n' % (
            f(x + w * 0.25), f(y + h * 0.7), f(w * 0.35), f(-h * 0.45), P["trimLight"])
    out += rect(x + w / 2 - 2, y, 4, h, P["trim"])
    out += rect(x, y + h * 0.45, w, 4, P["trim"])
    out += rect(x - 8, y + h + 4, w + 16, 6, P["trimLight"], ' rx="2"')
    if broken:
        # Broken panes: a jagged dark hole, and fire behind some of them.
        cx, cy = x + w * rnd.uniform(0.3, 0.7), y + h * rnd.uniform(0.3, 0.6)
        pts = []
        for k in range(9):
            a = k / 9 * math.tau
            r = (0.38 if k % 2 == 0 else 0.18) * min(w, h)
            pts.append("%s,%s" % (f(cx + math.cos(a) * r), f(cy + math.sin(a) * r)))
        out += '<polygon points="%s" fill="%s"/>\n' % (" ".join(pts), INK)
    return out


def crack(x, y, rnd, length=60, width=3):
    d = "M%s,%s" % (f(x), f(y))
    for _ in range(4):
        x += rnd.uniform(-14, 14)
        y += length / 4
        d += " L%s,%s" % (f(x), f(y))
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>\n' % (
        d, INK, width)


def neon_sign(P, x, y, w, h):
    """A sign board with neon shapes on it: a ring, a bar and a star, no words."""
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#neonGlow)"/>\n' % (f(x + w / 2), f(y + h / 2), f(w * 0.8), f(h * 1.1))
    out += rect(x, y, w, h, P["trim"], ' rx="8"' + inked(3))
    stroke = ' fill="none" stroke-linecap="round" stroke-linejoin="round"'
    r = h * 0.28
    shapes = ('<circle cx="%s" cy="%s" r="%s"/>' % (f(x + h * 0.5), f(y + h / 2), f(r)) +
              '<path d="M%s,%s L%s,%s"/>' % (f(x + h), f(y + h / 2), f(x + w - h * 1.1), f(y + h / 2)) +
              '<path d="M%s,%s l%s,%s l%s,%s"/>' % (f(x + w - h * 0.9), f(y + h * 0.25), f(h * 0.35), f(h * 0.25), f(-h * 0.35), f(h * 0.25)))
    out += '<g stroke="%s" stroke-width="12" opacity="0.45"%s>%s</g>\n' % (P["neon"], stroke, shapes)
    out += '<g stroke="%s" stroke-width="6"%s>%s</g>\n' % (P["neon"], stroke, shapes)
    out += '<g stroke="%s" stroke-width="2"%s>%s</g>\n' % (P["neonCore"], stroke, shapes)
    return out


def house(P, w, ledge, roof, seed):
    """A two-level building. ledge and roof are (x0, x1); their tops stand
    240 and 440 px above the bottom edge, where the player lands."""
    rnd = random.Random(seed)
    h = 520
    ledge_y, roof_y = h - 240, h - 440
    defs = vgrad("slab", [(0, P["slab"][0], None), (1, P["slab"][1], None)])
    defs += vgrad("wallHigh", [(0, P["wall2"][0], None), (1, P["wall2"][1], None)])
    defs += vgrad("wallLow", [(0, P["wall"][0], None), (1, P["wall"][1], None)])
    defs += vgrad("door", [(0, P["door"][0], None), (1, P["door"][1], None)])
    defs += rgrad("neonGlow", [(0, P["neon"], 0.35), (1, P["neon"], 0)])
    defs += vgrad("fireLight", [(0, "#ff5a1a", 0), (0.6, "#ff5a1a", 0.08), (1, "#ff5a1a", 0.45)])
    defs += rgrad("soot", [(0, "#120a0a", 0.75), (1, "#120a0a", 0)])
    body = ""
    rx0, rx1 = roof
    lx0, lx1 = ledge
    # The tall block, set back a little under its roof slab.
    body += rect(rx0 + 8, roof_y + 20, rx1 - rx0 - 16, h - roof_y - 20, "url(#wallHigh)", inked(3))
    # Its storeys: a light band between floors, lit and dark windows.
    for band_y in (roof_y + 180, roof_y + 290):
        body += rect(rx0 + 10, band_y, rx1 - rx0 - 20, 10, P["trim"], ' opacity="0.6"')
    cols = int((rx1 - rx0 - 60) // 100)
    span = (rx1 - rx0 - 40) / cols
    for row, wy in enumerate((roof_y + 50, roof_y + 200)):
        for c in range(cols):
            wx = rx0 + 20 + span * c + (span - 56) / 2
            if row == 1 and wx < lx1 + 10:
                continue  # behind the annex
            lit = rnd.random() < 0.5
            body += window(P, wx, wy, 56, 76, lit, rnd, P["ruin"] and rnd.random() < 0.45)
    # Ground floor of the tall block: a door with a lamp, and shutters.
    door_x = rx1 - 150
    body += rect(door_x - 8, h - 132, 96, 132, P["trim"], ' rx="4"')
    body += rect(door_x, h - 124, 80, 124, "url(#door)")
    body += rect(door_x + 6, h - 116, 30, 50, P["window"], ' opacity="0.55"')
    body += rect(door_x + 44, h - 116, 30, 50, P["window"], ' opacity="0.55"')
    body += '<circle cx="%s" cy="%s" r="6" fill="%s"/>\n' % (f(door_x + 66), f(h - 56), P["trimLight"])
    body += '<circle cx="%s" cy="%s" r="22" fill="url(#neonGlow)"/>\n' % (f(door_x + 112), f(h - 96))
    body += '<circle cx="%s" cy="%s" r="9" fill="%s"%s/>\n' % (f(door_x + 112), f(h - 96), P["window"], inked(3))
    for sx in range(int(lx1 + 40), int(door_x - 60), 110):
        body += rect(sx, h - 130, 70, 90, P["trim"], ' rx="3"')
        for k in range(5):
            body += rect(sx + 4, h - 124 + k * 16, 62, 8, P["trimLight"], ' opacity="0.5"')
    # A drainpipe down the far side.
    body += rect(rx1 - 4, roof_y + 30, 14, h - roof_y - 30, P["trim"], inked(3))
    # The annex in front, with its shop front.
    body += rect(lx0 + 8, ledge_y + 20, lx1 - lx0 - 16, h - ledge_y - 20, "url(#wallLow)", inked(3))
    for by in range(ledge_y + 44, h - 10, 36):
        off = 0 if (by // 36) % 2 == 0 else 50
        for bx in range(int(lx0 + 14 + off), int(lx1 - 40), 100):
            body += rect(bx, by, min(90, lx1 - 14 - bx), 30, P["brick"], ' rx="3" opacity="0.35"')
    shop_x, shop_w = lx0 + 40, min(260, (lx1 - lx0) * 0.55)
    body += rect(shop_x - 6, h - 150, shop_w + 12, 150, P["trim"], ' rx="4"')
    body += rect(shop_x, h - 142, shop_w, 104, P["window"], ' opacity="0.8"')
    body += rect(shop_x, h - 142, shop_w, 30, P["windowShine"], ' opacity="0.4"')
    for k in range(1, 3):
        body += rect(shop_x + shop_w * k / 3 - 2, h - 142, 4, 104, P["trim"])
    body += rect(shop_x - 10, h - 38, shop_w + 20, 12, P["trimLight"], ' rx="3"')
    # The annex door.
    ad = shop_x + shop_w + 36
    if ad + 84 < lx1 - 10:
        body += rect(ad - 6, h - 126, 82, 126, P["trim"], ' rx="4"')
        body += rect(ad, h - 120, 70, 120, "url(#door)")
        body += rect(ad + 10, h - 110, 50, 36, P["window"], ' opacity="0.5"')
    # Neon sign on the annex face, under the ledge.
    sign_w = min(240, lx1 - lx0 - 120)
    body += neon_sign(P, lx0 + 50, ledge_y + 44, sign_w, 50)
    # On the tall block, a second sign high up by the door side.
    body += neon_sign(P, rx1 - 300, roof_y + 142, 200, 34) if rx1 - rx0 > 500 else ""
    # Wear comes before the tops, so the walkable kerbs stay clean and readable.
    if P["ruin"]:
        for _ in range(int(w // 160)):
            x = rnd.uniform(rx0 + 30, rx1 - 30)
            body += crack(x, roof_y + rnd.uniform(30, 200), rnd, rnd.uniform(50, 110))
        for _ in range(int(w // 300)):
            x = rnd.uniform(lx0 + 30, lx1 - 30)
            body += crack(x, ledge_y + rnd.uniform(30, 100), rnd, rnd.uniform(40, 80))
        # Soot above the broken windows, and fire light from the street below.
        for _ in range(int(w // 220)):
            body += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#soot)"/>\n' % (
                f(rnd.uniform(rx0 + 40, rx1 - 40)), f(roof_y + rnd.uniform(40, 120)), f(rnd.uniform(40, 70)), f(rnd.uniform(30, 50)))
        body += rect(lx0 + 8, ledge_y, lx1 - lx0 - 16, h - ledge_y, "url(#fireLight)")
        body += rect(lx1 - 8, ledge_y, rx1 - lx1, h - ledge_y, "url(#fireLight)")
        # Rust streaks under the slabs.
        for x in range(int(lx0 + 60), int(lx1), 130):
            body += rect(x, ledge_y + 30, 6, rnd.uniform(30, 70), "#9a4e2e", ' opacity="0.6"')
        for x in range(int(rx0 + 90), int(rx1), 170):
            body += rect(x, roof_y + 30, 6, rnd.uniform(30, 60), "#9a4e2e", ' opacity="0.6"')
    # The two tops the player stands on.
    body += walk_top(P, rx0, rx1, roof_y)
    body += walk_top(P, lx0, lx1, ledge_y)
    # A short aerial on the roof's far edge, off the walking line.
    ax = rx1 + 20
    body += '<path d="M%s,%s L%s,%s M%s,%s L%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (
        f(ax), f(roof_y + 40), f(ax), f(roof_y - 50), f(ax - 14), f(roof_y - 30), f(ax + 12), f(roof_y - 38), INK)
    body += '<circle cx="%s" cy="%s" r="5" fill="%s"/>\n' % (f(ax), f(roof_y - 52), P["neon"])
    if P["ruin"]:
        # The kerbs are chipped, never broken through.
        for x0, x1, y in ((rx0, rx1, roof_y), (lx0, lx1, ledge_y)):
            for _ in range(int((x1 - x0) // 120)):
                x = rnd.uniform(x0 + 20, x1 - 40)
                body += '<path d="M%s,%s l6,8 l8,-4 l6,10" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % (
                    f(x), f(y + 12), P["joint"])
    return svg(w, h, "0 0", body, defs)


# ---------------------------------------------------------------- obstacle


def obstacle(P):
    w, h = 130, 110
    rnd = random.Random(7)
    defs = vgrad("body", [(0, P["concrete"][0], None), (1, P["concrete"][1], None)])
    defs += vgrad("fireLight", [(0, "#ff5a1a", 0), (1, "#ff5a1a", 0.25)])
    shape = "M26,3 L104,3 L108,56 L126,96 L126,108 L4,108 L4,96 L22,56 Z"
    body = '<path d="%s" fill="url(#body)"%s/>\n' % (shape, inked(4))
    # Shade on the right face, light on the left (light from the upper left).
    body += '<path d="M104,6 L106,56 L123,96 L123,106 L112,106 L96,56 L98,6 Z" fill="%s" opacity="0.25"/>\n' % INK
    body += '<path d="M28,8 L24,56 L9,96 L15,96 L30,56 L33,8 Z" fill="%s" opacity="0.35"/>\n' % P["kerb"]
    body += rect(6, 94, 118, 4, INK, ' opacity="0.3"')
    # A muted reflective band: scenery, so neither hazard stripes nor role colours.
    body += rect(30, 34, 70, 12, P["stripe"], ' rx="3"' + inked(3))
    # Lifting holes at the foot.
    body += rect(30, 98, 18, 10, INK)
    body += rect(82, 98, 18, 10, INK)
    # The walkable top: the kerb line.
    body += '<path d="M26,3 L104,3 L105,12 L25,12 Z" fill="%s"/>\n' % P["kerb"]
    body += rect(25, 12, 80, 3, P["kerbShade"])
    for x, y in ((44, 66), (88, 74), (60, 26), (76, 84)):
        body += '<circle cx="%d" cy="%d" r="2.5" fill="%s"/>\n' % (x, y, P["joint"])
    if P["ruin"]:
        body += crack(70, 15, rnd, 50, 2.5)
        body += crack(38, 58, rnd, 34, 2.5)
        body += '<path d="M104,3 L104,18 L96,14 Z" fill="%s"/>\n' % INK  # a chipped corner
        body += '<path d="%s" fill="url(#fireLight)"/>\n' % shape
        body += rect(44, 46, 5, 26, "#9a4e2e", ' opacity="0.7"')
    return svg(w, h, "0.5 0", body, defs)


# ---------------------------------------------------------------- arch


def arch(P):
    """A gateway. The right pillar keeps to x 320..400 below the beam, because
    the game draws that strip alone in front of the runner."""
    w, h = 400, 600
    rnd = random.Random(11)
    defs = hgrad("pillar", [(0, P["stone"][0], None), (1, P["stone"][1], None)])
    defs += vgrad("beam", [(0, P["stone"][0], None), (1, P["stone"][1], None)])
    defs += rgrad("glow", [(0, P["neon"], 0.55), (1, P["neon"], 0)])
    defs += vgrad("fireLight", [(0, "#ff5a1a", 0), (0.5, "#ff5a1a", 0.05), (1, "#ff5a1a", 0.5)])
    body = ""

    def pillar(x0):
        # Everything of a pillar stays within [x0, x0 + 80].
        out = rect(x0 + 8, 120, 64, h - 150, "url(#pillar)", inked(4))
        for y in range(170, h - 60, 70):
            out += rect(x0 + 10, y, 60, 5, INK, ' opacity="0.35"')
        out += rect(x0 + 14, 124, 6, h - 158, P["stoneLight"], ' opacity="0.6"')
        # Base and capital, as wide as the strip and no wider.
        out += rect(x0 + 2, h - 34, 76, 32, "url(#beam)", inked(4))
        out += rect(x0 + 6, h - 30, 68, 6, P["stoneLight"], ' opacity="0.6"')
        out += rect(x0 + 4, 122, 72, 22, "url(#beam)", inked(4))
        # A lamp on the pillar's face.
        out += '<circle cx="%s" cy="%s" r="10" fill="%s"%s/>\n' % (f(x0 + 40), 200, P["neon2"], inked(3))
        if P["ruin"]:
            out += crack(x0 + 30 + rnd.uniform(0, 20), 240, rnd, 90, 2.5)
            out += crack(x0 + 30 + rnd.uniform(0, 20), 400, rnd, 70, 2.5)
            out += rect(x0 + 50, 150, 6, 60, "#9a4e2e", ' opacity="0.6"')
            out += rect(x0 + 8, 300, 64, h - 334, "url(#fireLight)")
        return out

    body += pillar(0)
    body += pillar(320)
    # The beam over the street, with the sign band.
    body += rect(2, 2, 396, 116, "url(#beam)", inked(4))
    body += rect(6, 6, 388, 8, P["stoneLight"], ' opacity="0.7"')
    body += '<ellipse cx="200" cy="60" rx="190" ry="56" fill="url(#glow)"/>\n'
    body += rect(24, 24, 352, 72, P["trim"], ' rx="10"' + inked(3))
    # Chevrons that point the way the runner goes: through here is faster.
    chev = ""
    lit = [True, True, True, True, True]
    if P["ruin"]:
        lit = [True, False, True, True, False]
    for k in range(5):
        x = 70 + k * 58
        d = "M%s,40 L%s,60 L%s,80" % (f(x), f(x + 22), f(x))
        if lit[k]:
            chev += '<path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round" stroke-linejoin="round" opacity="0.4"/>\n' % (d, P["neon"])
            chev += '<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, P["neon"])
            chev += '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, P["neonCore"])
        else:
            chev += '<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, "#4a2a22")
    body += chev
    # A neon frame line round the band.
    body += rect(32, 32, 336, 56, "none", ' rx="6" stroke="%s" stroke-width="3" opacity="0.8"' % P["neon2"])
    body += rect(2, 110, 396, 8, INK, ' opacity="0.45"')
    if P["ruin"]:
        body += crack(120, 4, rnd, 20, 2.5)
        body += crack(300, 96, rnd, 20, 2.5)
        # A hanging broken cable and a spark, both left of the strip.
        body += '<path d="M250,118 Q262,150 252,176" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % INK
        body += '<circle cx="252" cy="178" r="6" fill="%s"/>\n' % P["neon2"]
        body += '<path d="M246,172 l12,12 M258,172 l-12,12" stroke="#ffe6c8" stroke-width="2.5" stroke-linecap="round"/>\n'
    return svg(w, h, "0.5 0", body, defs)


# ---------------------------------------------------------------- clouds


def cloud(P, w, h, lobes):
    body_col, shade, light = P["cloud"]
    defs = rgrad("halo", [(0, body_col, 0.5), (1, body_col, 0)])
    defs += vgrad("under", [(0, shade, 0), (1, shade, 0.9)])
    defs += vgrad("rim", [(0, light, 0), (1, light, 0.55)])
    cx, cy = w / 2, h / 2
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#halo)"/>\n' % (f(cx), f(cy), f(w / 2), f(h / 2))
    lobe_shapes = "".join('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(cx + dx * w), f(cy + dy * h), f(rx * w), f(ry * h))
                          for dx, dy, rx, ry in lobes)
    out += '<g fill="%s" opacity="0.85">%s</g>\n' % (body_col, lobe_shapes)
    # The flat underside, darker; in the ruined sky it catches the fires.
    base_y = cy + h * 0.12
    out += rect(w * 0.14, base_y, w * 0.72, h * 0.18, "url(#under)", ' rx="%s"' % f(h * 0.09))
    if P["ruin"]:
        out += rect(w * 0.16, base_y + h * 0.08, w * 0.68, h * 0.1, "url(#rim)", ' rx="%s"' % f(h * 0.05))
    else:
        # Dusk light on the upper lobes.
        for dx, dy, rx, ry in lobes:
            if dy < 0:
                out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.35"/>\n' % (
                    f(cx + (dx - rx * 0.2) * w), f(cy + (dy - ry * 0.3) * h), f(rx * w * 0.55), f(ry * h * 0.45), light)
    return svg(w, h, "0.5 0.5", out, defs)


CLOUD = [(-0.28, 0.08, 0.2, 0.3), (-0.08, -0.08, 0.22, 0.38), (0.16, -0.02, 0.2, 0.32), (0.3, 0.1, 0.16, 0.24), (0, 0.12, 0.36, 0.22)]
CLOUD_SMALL = [(-0.18, 0.06, 0.22, 0.3), (0.06, -0.06, 0.24, 0.36), (0.24, 0.08, 0.18, 0.26), (0, 0.12, 0.34, 0.2)]
CLOUD_BIG = [(-0.32, 0.1, 0.14, 0.24), (-0.17, -0.05, 0.18, 0.34), (0.02, -0.12, 0.2, 0.36), (0.2, -0.02, 0.17, 0.3),
             (0.34, 0.1, 0.12, 0.22), (0, 0.12, 0.4, 0.2)]

# ---------------------------------------------------------------- fire


def flame_path(w, h, tongues, phase, shrink=0.0):
    """One outline of flame tongues along the bottom edge; tips sway with phase."""
    n = len(tongues)
    xs = [w * (0.04 + 0.92 * i / n) for i in range(n + 1)]
    d = "M%s,%s" % (f(xs[0]), f(h))
    for i, (height, lean) in enumerate(tongues):
        a, b = xs[i], xs[i + 1]
        sway = math.sin(phase + i * 1.9)
        tip_h = height * (1 - shrink) * (0.82 + 0.18 * math.sin(phase * 1.0 + i * 2.3))
        tx = (a + b) / 2 + (lean + sway * 0.5) * (b - a) * 0.6
        ty = h - tip_h
        valley = h - tip_h * 0.28
        d += " Q%s,%s %s,%s" % (f(a + (tx - a) * 0.2), f(h - tip_h * 0.55), f(tx), f(ty))
        d += " Q%s,%s %s,%s" % (f(b - (b - tx) * 0.1), f(h - tip_h * 0.5), f(b), f(valley if i < n - 1 else h))
    d += " Z"
    return d


def fire_frame(k):
    w, h = 200, 160
    phase = k * math.tau / 4
    tongues = [(92, -0.1), (140, 0.15), (118, -0.2), (150, 0.1), (100, 0.2)]
    defs = rgrad("heat", [(0, "#ff6a1a", 0.55), (1, "#ff5a1a", 0)])
    body = '<ellipse cx="100" cy="150" rx="110" ry="70" fill="url(#heat)"/>\n'
    outer = flame_path(w, h - 2, tongues, phase)
    body += '<path d="%s" fill="#ff5a1a"%s/>\n' % (outer, inked(4))
    mid = flame_path(w, h - 2, tongues, phase + 0.8)
    body += '<g transform="translate(100,158) scale(0.78,0.7) translate(-100,-158)"><path d="%s" fill="#ffe84a"/></g>\n' % mid
    core = flame_path(w, h - 2, tongues[1:4], phase + 1.6)
    body += '<g transform="translate(100,158) scale(0.5,0.42) translate(-100,-158)"><path d="%s" fill="#fffbe8"/></g>\n' % core
    # Sparks that leave the tongues.
    rnd = random.Random(30 + k)
    for _ in range(4):
        x = rnd.uniform(20, 180)
        y = rnd.uniform(6, 50)
        body += '<path d="M%s,%s l4,-9 l4,9 l-4,9 Z" fill="#ffe84a" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (f(x), f(y), INK)
    # Embers on the tile's top.
    body += rect(4, h - 8, w - 8, 6, "#ff6a1a", ' rx="3" opacity="0.9"')
    return svg(w, h, "0.5 0", body, defs)


# ---------------------------------------------------------------- laser


def laser_frame(k):
    w, h = 160, 1400
    wide = 1.0 if k == 0 else 1.18
    defs = hgrad("glow", [(0, "#ff3a1a", 0), (0.22, "#ff5a1a", 0.18), (0.38, "#ff6a1a", 0.55), (0.5, "#ff8a3a", 0.85),
                          (0.62, "#ff6a1a", 0.55), (0.78, "#ff5a1a", 0.18), (1, "#ff3a1a", 0)])
    defs += hgrad("core", [(0, "#ffb04a", 1), (0.3, "#fffbe8", 1), (0.7, "#fffbe8", 1), (1, "#ffb04a", 1)])
    defs += vgrad("cap", [(0, "#4a4660", None), (1, "#2a2638", None)])
    defs += rgrad("flare", [(0, "#fffbe8", 0.9), (0.4, "#ff6a1a", 0.6), (1, "#ff5a1a", 0)])
    body = ""
    gw = 150 * wide if wide <= 1 else 156
    body += rect(80 - gw / 2, 60, gw, h - 120, "url(#glow)")
    cw = 22 * wide
    body += rect(80 - cw / 2 - 6, 60, cw + 12, h - 120, "#ff5a1a", ' opacity="0.9"')
    body += rect(80 - cw / 2, 60, cw, h - 120, "url(#core)")
    # A ripple running along the beam, at a different place in each frame.
    rnd = random.Random(50 + k)
    for i in range(9):
        y = 120 + i * 140 + (70 if k else 0) + rnd.uniform(-10, 10)
        body += '<ellipse cx="80" cy="%s" rx="%s" ry="26" fill="#fffbe8" opacity="0.5"/>\n' % (f(y), f(cw * 0.75))
    for cap_y, sign in ((0, 1), (h, -1)):
        # Emitter caps: a housing with hazard stripes and a lens that flares.
        y0 = cap_y if sign == 1 else cap_y - 70
        body += '<ellipse cx="80" cy="%s" rx="%s" ry="40" fill="url(#flare)"/>\n' % (f(cap_y + sign * 74), f(46 * wide))
        body += rect(14, y0 + 2, 132, 66, "url(#cap)", ' rx="8"' + inked(5))
        body += rect(22, y0 + (12 if sign == 1 else 36), 116, 22, INK)
        body += '<g>%s</g>' % "".join(
            '<polygon points="%s,%s %s,%s %s,%s %s,%s" fill="#ffe84a"/>' % (
                f(x), f(yb), f(x + 12), f(yb), f(x + 2), f(yb + 22), f(x - 10), f(yb + 22))
            for x, yb in ((34 + s * 24, y0 + (12 if sign == 1 else 36)) for s in range(5)))
        body += "\n"
        lens_y = y0 + (58 if sign == 1 else 12)
        body += rect(52, lens_y - 8, 56, 16, "#fffbe8", ' rx="6"' + inked(3))
        body += rect(18, y0 + 6, 124, 5, "#8a86a0", ' opacity="0.6"')
    return svg(w, h, "0.5 0.5", body, defs)


# ---------------------------------------------------------------- portal


def portal_frame(k, scale=1.0):
    w, h = 260, 340
    cx, cy = 130, 176
    rx, ry = 100, 150
    angle = k * 22.5
    defs = rgrad("aura", [(0, "#c04cff", 0.0), (0.6, "#c04cff", 0.35), (0.8, "#ff4ad2", 0.25), (1, "#ff4ad2", 0)])
    defs += rgrad("inner", [(0, "#fff2ff", 1), (0.25, "#f0a8ff", 1), (0.6, "#9a3ae0", 1), (1, "#4a1a8a", 1)])
    defs += rgrad("floor", [(0, "#ff8af0", 0.8), (1, "#c04cff", 0)])
    body = ""
    if scale <= 0.02:
        return svg(w, h, "0.5 0", body, defs)
    t = "translate(%s,%s) scale(%s) translate(%s,%s)" % (cx, cy, f(scale, 3), -cx, -cy)
    g = ""
    g += '<ellipse cx="130" cy="%s" rx="%s" ry="16" fill="url(#floor)"/>\n' % (f(cy + ry - 2), f(rx * 1.1))
    g += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#aura)"/>\n' % (cx, cy, f(rx * 1.28), f(ry * 1.12))
    g += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#inner)"%s/>\n' % (cx, cy, rx, ry, inked(5))
    # Swirl arms, turned a quarter of their period each frame so the loop is seamless.
    arms = ""
    for a in range(4):
        rot = angle + a * 90
        arms += '<path d="M0,0 C30,-10 60,10 70,40 C72,60 62,78 50,88" fill="none" transform="rotate(%s)"/>' % f(rot)
    g += '<g transform="translate(%s,%s) scale(1,1.45)" stroke="#ff6ae0" stroke-width="10" stroke-linecap="round" opacity="0.85">%s</g>\n' % (cx, cy, arms)
    g += '<g transform="translate(%s,%s) scale(1,1.45) rotate(-20)" stroke="#fff2ff" stroke-width="3" stroke-linecap="round" opacity="0.8">%s</g>\n' % (
        cx, cy, arms.replace("rotate(", "rotate(1"))
    g += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff8ff" opacity="0.9"/>\n' % (cx, cy, 16, 24)
    # The light rim that says "enter here".
    g += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#f6d8ff" stroke-width="6"/>\n' % (cx, cy, rx - 8, ry - 8)
    g += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="4"/>\n' % (cx, cy, rx + 3, ry + 3, INK)
    # Motes drawn inwards, placed round the rim by frame.
    for m in range(6):
        a = math.radians(m * 60 + angle * 2)
        d = 1.12 + 0.06 * ((m + k) % 3)
        x, y = cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d
        g += '<path d="M%s,%s l4,-9 l4,9 l-4,9 Z" fill="#fff2ff" stroke="#b0306a" stroke-width="1.5"/>\n' % (f(x - 4), f(y))
    body = '<g transform="%s">\n%s</g>\n' % (t, g)
    return svg(w, h, "0.5 0", body, defs)


# ---------------------------------------------------------------- skull


def skull_frame(jaw=0.0, bob=0.0, eyes=None, breath=0.0, ember=0.4):
    """A horned skull on a stake. jaw opens in px, eyes is a pupil offset in px
    (None: dim sockets), breath is how far the smoke has come out (0..1)."""
    w, h = 200, 200
    defs = rgrad("eyeGlow", [(0, "#ff3050", 0.9), (1, "#ff3050", 0)])
    defs += rgrad("smokeG", [(0, "#9cff3a", 0.85), (0.6, "#9cff3a", 0.45), (1, "#c04cff", 0)])
    defs += rgrad("smokeV", [(0, "#c04cff", 0.8), (0.6, "#c04cff", 0.4), (1, "#c04cff", 0)])
    defs += vgrad("horn", [(0, "#e0304a", None), (1, "#6a1a3a", None)])
    defs += vgrad("bone", [(0, "#efdde2", None), (1, "#c6a8b8", None)])
    body = ""
    # The stake, with a magenta binding.
    body += '<path d="M92,200 L92,112 L100,98 L108,112 L108,200 Z" fill="#4a2440"%s/>\n' % inked(4)
    body += rect(95, 120, 4, 76, "#7a4468", ' opacity="0.8"')
    body += rect(86, 150, 28, 12, "#b0306a", ' rx="3"' + inked(3))
    y = -bob
    g = ""
    # Horns: angular, swept up and out.
    g += '<path d="M66,58 Q36,52 22,14 Q52,30 78,40 Z" fill="url(#horn)"%s/>\n' % inked(4)
    g += '<path d="M134,58 Q164,52 178,14 Q148,30 122,40 Z" fill="url(#horn)"%s/>\n' % inked(4)
    g += '<path d="M30,24 Q44,38 62,44" fill="none" stroke="#ff6a7a" stroke-width="3" stroke-linecap="round"/>\n'
    # Cranium and cheeks.
    g += ('<path d="M100,26 C138,26 150,52 146,80 C144,92 134,98 128,106 L72,106 C66,98 56,92 54,80 '
          'C50,52 62,26 100,26 Z" fill="url(#bone)"%s/>\n' % inked(5))
    g += '<path d="M70,44 Q84,32 102,32" fill="none" stroke="#fff8f4" stroke-width="5" stroke-linecap="round"/>\n'
    for tx in (80, 92, 104, 116):
        g += rect(tx, 96, 8, 10, "#fff8f4", inked(2))
    j = jaw
    if j > 2:
        g += '<path d="M74,106 L126,106 L126,%s L74,%s Z" fill="#2a1030"%s/>\n' % (f(106 + j * 0.8), f(106 + j * 0.8), inked(3))
    # The jaw hangs under the cheeks and drops as it opens.
    g += ('<path d="M72,%s L128,%s L124,%s Q100,%s 76,%s Z" fill="url(#bone)"%s/>\n'
          % (f(104 + j * 0.8), f(104 + j * 0.8), f(126 + j), f(138 + j), f(126 + j), inked(4)))
    for tx in (80, 92, 104, 116):
        g += rect(tx, 104 + j * 0.8, 8, 9, "#fff8f4", inked(2))
    # Sockets, nose.
    g += '<path d="M66,66 Q80,56 94,68 Q90,84 76,84 Q64,80 66,66 Z" fill="#2a1030"/>\n'
    g += '<path d="M134,66 Q120,56 106,68 Q110,84 124,84 Q136,80 134,66 Z" fill="#2a1030"/>\n'
    g += '<path d="M100,84 L94,94 L106,94 Z" fill="#2a1030"/>\n'
    g += '<path d="M112,40 l6,10 l-4,8" fill="none" stroke="#2a1030" stroke-width="3" stroke-linecap="round"/>\n'
    if eyes is None:
        for ex in (80, 120):
            g += '<circle cx="%s" cy="74" r="4" fill="#e0304a" opacity="%s"/>\n' % (ex, f(ember, 3))
    else:
        for ex in (80, 120):
            g += '<circle cx="%s" cy="74" r="20" fill="url(#eyeGlow)"/>\n' % ex
            g += '<circle cx="%s" cy="74" r="7" fill="#ff3050"/>\n' % f(ex + eyes)
            g += '<circle cx="%s" cy="72" r="2.5" fill="#fff2e8"/>\n' % f(ex + eyes - 1)
    body += '<g transform="translate(0,%s)">\n%s</g>\n' % (f(y), g)
    if breath > 0:
        # Breath smoke rolls out of the open jaw and climbs.
        mouth_y = 108 + jaw * 0.5 - bob
        for i, (dx, dy, r, grad) in enumerate(((0, 4, 18, "smokeG"), (-34, -2, 20, "smokeV"), (34, -6, 22, "smokeG"),
                                               (-62, -22, 24, "smokeG"), (64, -30, 22, "smokeV"))):
            if i / 5 < breath:
                s = min(1.0, breath * 1.4)
                body += '<circle cx="%s" cy="%s" r="%s" fill="url(#%s)"/>\n' % (
                    f(100 + dx * s), f(mouth_y + dy * s), f(r * (0.6 + 0.6 * s)), grad)
    return svg(w, h, "0.5 0", body, defs)


# ---------------------------------------------------------------- hud


def coin():
    w = h = 96
    defs = rgrad("shine", [(0, "#fff6c8", None), (0.55, "#ffd23f", None), (1, "#e0a62a", None)])
    body = '<circle cx="48" cy="48" r="40" fill="#c98a1a"%s/>\n' % inked(5)
    body += '<circle cx="48" cy="48" r="32" fill="url(#shine)" stroke="#a86e14" stroke-width="3"/>\n'
    body += '<path d="M28,34 A24,24 0 0 1 52,22" fill="none" stroke="#fffbe8" stroke-width="4" stroke-linecap="round" opacity="0.8"/>\n'
    # A stamped bolt, the game's mark.
    body += '<path d="M54,28 L36,52 L48,52 L42,70 L62,44 L50,44 Z" fill="#e0a62a" stroke="#a86e14" stroke-width="3" stroke-linejoin="round"/>\n'
    body += '<path d="M52,33 L41,48" stroke="#fff6c8" stroke-width="2.5" stroke-linecap="round"/>\n'
    # Sparkle.
    body += '<path d="M76,12 Q78,20 86,22 Q78,24 76,32 Q74,24 66,22 Q74,20 76,12 Z" fill="#ffffff" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % INK
    return svg(w, h, "0.5 0.5", body, defs)


# A heart, 96 x 96 like the coin: two lobes and a point, drawn as one path.
HEART = ("M48,84 C34,72 10,58 10,34 C10,20 20,12 31,12 C39,12 45,17 48,24 "
         "C51,17 57,12 65,12 C76,12 86,20 86,34 C86,58 62,72 48,84 Z")


def heart():
    """A hit point the player still has: warm red, a light upper left, the ink outline."""
    w = h = 96
    defs = rgrad("blood", [(0, "#ff8a9a", None), (0.5, "#ff3a5a", None), (1, "#c41838", None)])
    body = '<path d="%s" fill="url(#blood)"%s/>\n' % (HEART, inked(5))
    # The shade along the lower right, then the shine on the upper left lobe.
    body += '<path d="M78,42 C74,58 60,68 48,78" fill="none" stroke="#a0142e" stroke-width="5" stroke-linecap="round" opacity="0.7"/>\n'
    body += '<path d="M20,32 C20,24 26,19 32,19" fill="none" stroke="#fff3f5" stroke-width="5" stroke-linecap="round" opacity="0.9"/>\n'
    return svg(w, h, "0.5 0.5", body, defs)


def heart_shell():
    """A hit point lost: the same heart, dark and hollow, still outlined so the count reads."""
    w = h = 96
    body = '<path d="%s" fill="#2a2440" fill-opacity="0.75"%s/>\n' % (HEART, inked(5))
    body += '<path d="M48,74 C38,66 19,55 19,35 C19,26 25,21 31,21 C38,21 43,26 48,34 C53,26 58,21 65,21 C71,21 77,26 77,35 C77,55 58,66 48,74 Z" fill="none" stroke="#5c5478" stroke-width="3"/>\n'
    return svg(w, h, "0.5 0.5", body)


def button(icon):
    w = h = 160
    defs = rgrad("face", [(0, "#4a62a8", None), (0.7, "#2e3f78", None), (1, "#222e5a", None)])
    defs += rgrad("halo", [(0.7, "#2ec4ff", 0.5), (1, "#2ec4ff", 0)])
    body = '<circle cx="80" cy="80" r="78" fill="url(#halo)"/>\n'
    body += '<circle cx="80" cy="80" r="68" fill="#2ec4ff"%s/>\n' % inked(6)
    body += '<circle cx="80" cy="80" r="58" fill="url(#face)" stroke="#f4f6fa" stroke-width="4"/>\n'
    body += '<path d="M34,60 A50,50 0 0 1 70,30" fill="none" stroke="#9be9ff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n'
    body += icon
    return svg(w, h, "0.5 0.5", body, defs)


def dron_icon():
    s = ""
    # Arms and rotors.
    s += '<path d="M52,62 L108,62" stroke="%s" stroke-width="14" stroke-linecap="round"/>\n' % INK
    s += '<path d="M52,62 L108,62" stroke="#f4f6fa" stroke-width="7" stroke-linecap="round"/>\n'
    for x in (46, 114):
        s += '<ellipse cx="%d" cy="52" rx="22" ry="6" fill="#9be9ff" stroke="%s" stroke-width="3"/>\n' % (x, INK)
        s += rect(x - 3, 52, 6, 12, INK)
    # The body: a rounded pod with an eye.
    s += '<path d="M58,70 Q58,58 80,58 Q102,58 102,70 L98,94 Q80,104 62,94 Z" fill="#2ec4ff"%s/>\n' % inked(5)
    s += '<circle cx="80" cy="80" r="11" fill="#f4f6fa"%s/>\n' % inked(3)
    s += '<circle cx="83" cy="80" r="5" fill="#2e3f78"/>\n'
    s += '<path d="M64,68 Q70,62 80,62" fill="none" stroke="#f4f6fa" stroke-width="3" stroke-linecap="round"/>\n'
    # Legs and a little beam below, the drone's shot.
    s += '<path d="M66,98 L60,112 M94,98 L100,112" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % INK
    s += '<path d="M80,104 L80,124" stroke="#f4f6fa" stroke-width="5" stroke-linecap="round"/>\n'
    return s


def ulty_icon():
    s = ""
    # A curling wave that rears like a dragon's head, with an eye in its curl.
    wave = ("M34,116 Q40,76 72,58 Q102,42 120,64 Q132,80 118,92 Q106,100 98,88 Q94,78 104,74 "
            "Q92,68 80,78 Q64,92 70,116 Z")
    s += '<path d="%s" fill="#2ec4ff"%s/>\n' % (wave, inked(5))
    s += '<path d="M46,108 Q52,80 76,66 Q96,56 110,64" fill="none" stroke="#f4f6fa" stroke-width="6" stroke-linecap="round"/>\n'
    s += '<circle cx="112" cy="80" r="5" fill="#f4f6fa" stroke="%s" stroke-width="2"/>\n' % INK
    # Spray crests like a mane.
    for x, y in ((74, 50), (92, 44), (112, 48)):
        s += '<path d="M%d,%d l6,-12 l6,12 Z" fill="#f4f6fa" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (x - 6, y + 4, INK)
    s += '<path d="M30,122 Q56,110 80,122 Q104,134 130,122" fill="none" stroke="#9be9ff" stroke-width="6" stroke-linecap="round"/>\n'
    return s


# ---------------------------------------------------------------- controllers


def controllers():
    fire = ["Sprites/World/Fire/Fire%d" % i for i in range(1, 5)]
    dump("Animators/FloorFire.json", {
        "defaultState": "Off",
        "states": [
            {"name": "Off", "clip": "FireOff"},
            {"name": "Fire", "clip": "FireBurn", "loop": False, "next": "Off"},
        ],
        "clips": [
            {"name": "FireOff", "tracks": [{"path": "Fire", "property": "active", "keys": [[0, False]]}]},
            # The tile only lights its fire; the flames and their sound are the fire's own.
            {"name": "FireBurn", "length": 4.0, "tracks": [
                {"path": "Fire", "property": "active", "keys": [[0, True], [4.0, False]]},
            ]},
        ],
    })
    # On the fire object: it plays from the start each time the tile is lit.
    dump("Animators/FireFlames.json", {
        "defaultState": "Burn",
        "states": [{"name": "Burn", "clip": "FireFlames", "loop": False}],
        "clips": [
            # A track does not loop inside a longer clip, so the four frames repeat for the four seconds.
            {"name": "FireFlames", "length": 4.0,
             "tracks": [{"property": "sprite", "fps": 10, "frames": fire * 10}],
             "events": [{"time": 0.0, "function": "firestorm_Create"},
                        {"time": 3.9, "function": "firestorm_Close"}]},
        ],
    })
    dump("Animators/Laser.json", {
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "LaserIdle"}],
        "clips": [{"name": "LaserIdle", "tracks": [
            {"property": "sprite", "fps": 12, "frames": ["Sprites/World/Laser/Laser1", "Sprites/World/Laser/Laser2"]}]}],
    })
    dump("Animators/Portal.json", {
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": "PortalIdle"},
            {"name": "Close", "clip": "PortalClose", "loop": False, "next": "Closed"},
            {"name": "Closed", "clip": "PortalClosed", "loop": False},
        ],
        "clips": [
            # The idle keys the renderer back on, for a portal used again after closing.
            {"name": "PortalIdle", "tracks": [
                {"property": "enabled", "keys": [[0, True]]},
                {"property": "sprite", "fps": 8, "frames": ["Sprites/World/Portal/Portal%d" % i for i in range(1, 5)]}]},
            {"name": "PortalClose", "tracks": [
                {"property": "enabled", "keys": [[0, True]]},
                {"property": "sprite", "fps": 8, "frames": ["Sprites/World/Portal/Close%d" % i for i in range(1, 5)]}]},
            {"name": "PortalClosed", "tracks": [{"property": "enabled", "keys": [[0, False]]}]},
        ],
    })
    skull = "Sprites/World/Skull/"
    dump("Animators/Skull.json", {
        "defaultState": "SkullIdle",
        "states": [
            {"name": "SkullIdle", "clip": "SkullIdle", "loop": False},
            {"name": "SkullBreath", "clip": "SkullBreath", "loop": False},
            {"name": "SkullLook", "clip": "SkullLook", "loop": False},
        ],
        "clips": [
            {"name": "SkullIdle", "length": 1.0, "tracks": [
                {"property": "sprite", "fps": 2, "frames": [skull + "SkullIdle1", skull + "SkullIdle2"]}]},
            {"name": "SkullBreath", "length": 2.0, "tracks": [
                {"property": "sprite", "fps": 2, "frames": [skull + "SkullBreath%d" % i for i in range(1, 5)]}],
             # The breath's sound, as the jaw opens.
             "events": [{"time": 0.5, "function": "Skullbreath"}]},
            {"name": "SkullLook", "length": 1.5, "tracks": [
                {"property": "sprite", "fps": 2, "frames": [skull + "SkullLook%d" % i for i in range(1, 4)]}]},
        ],
    })


def main():
    for P in SKINS:
        skin = "Images/Skins/%s/" % P["name"]
        write(skin + "Bushes.svg", bush(P, 220, 110, BUSH_LOBES, 1))
        write(skin + "Bushes2.svg", bush(P, 260, 130, BUSH2_LOBES, 2))
        write(skin + "House.svg", house(P, 900, (40, 440), (340, 860), 3))
        write(skin + "HouseLong.svg", house(P, 1500, (40, 740), (640, 1460), 4))
        write(skin + "Obstacle.svg", obstacle(P))
        write(skin + "Arch.svg", arch(P))
        write(skin + "Cloud.svg", cloud(P, 300, 120, CLOUD))
        write(skin + "CloudSmall.svg", cloud(P, 180, 80, CLOUD_SMALL))
        write(skin + "CloudBig.svg", cloud(P, 480, 180, CLOUD_BIG))
    for k in range(4):
        write("Sprites/World/Fire/Fire%d.svg" % (k + 1), fire_frame(k))
        write("Sprites/World/Portal/Portal%d.svg" % (k + 1), portal_frame(k))
        write("Sprites/World/Portal/Close%d.svg" % (k + 1), portal_frame(k, (0.75, 0.5, 0.25, 0.06)[k]))
    for k in range(2):
        write("Sprites/World/Laser/Laser%d.svg" % (k + 1), laser_frame(k))
    sk = "Sprites/World/Skull/"
    write(sk + "SkullIdle1.svg", skull_frame())
    write(sk + "SkullIdle2.svg", skull_frame(bob=3, ember=0.7))
    write(sk + "SkullBreath1.svg", skull_frame(jaw=8, breath=0.2))
    write(sk + "SkullBreath2.svg", skull_frame(jaw=16, breath=0.6, ember=0.8))
    write(sk + "SkullBreath3.svg", skull_frame(jaw=14, breath=1.0, ember=0.8))
    write(sk + "SkullBreath4.svg", skull_frame(jaw=4, breath=0.4))
    write(sk + "SkullLook1.svg", skull_frame(eyes=-6))
    write(sk + "SkullLook2.svg", skull_frame(eyes=6))
    write(sk + "SkullLook3.svg", skull_frame(eyes=0, ember=0.7))
    write("Images/Ui/Hud/Coin.svg", coin())
    write("Images/Ui/Hud/Heart.svg", heart())
    write("Images/Ui/Hud/HeartEmpty.svg", heart_shell())
    write("Images/Ui/Hud/Dron.svg", button(dron_icon()))
    write("Images/Ui/Hud/Ulty.svg", button(ulty_icon()))
    controllers()


if __name__ == "__main__":
    main()
