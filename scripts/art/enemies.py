#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the run's enemies, the cyborg and the minotaur, their shots and their controllers.

Both are angular, hunched and bigger than the runner, in the enemies' red and magenta over
dark purple with the 6 px ink outline. Each is one figure posed per frame (lean, arm and leg
offsets), so a clip is a list of poses; the minotaur's apocalypse look is the same figure
charred, with glowing seams. The shots are short and hot, with a glow halo that fades out.
Run from the repository root: python3 scripts/art/enemies.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, poly, turned, dump, numbered, state, clip, frames_track, keys_track, INK  # noqa: E402

RED = "#e0304a"
MAGENTA = "#b0306a"
PURPLE = "#3a1f4a"
PURPLE_DARK = "#241430"
STEEL = "#6a5a7a"
HOT = "#ff3050"
ORANGE = "#ff6a1a"
VIOLET = "#c04cff"
YELLOW = "#ffe84a"
WHITE = "#f4f6fa"

DEFAULT = {"main": RED, "second": MAGENTA, "dark": PURPLE, "darker": PURPLE_DARK, "metal": STEEL,
           "eye": YELLOW, "horn": "#e8d8c0"}
# A blow shows as one frame of the figure blanched hot.
FLASH = {"main": "#ffd6dc", "second": "#ffc0d4", "dark": "#e8b8e0", "darker": "#d8a8d0", "metal": "#f4e8f8",
         "eye": WHITE, "horn": WHITE}
CHARRED = {"main": "#5a2a26", "second": "#4a2230", "dark": "#22141a", "darker": "#140a10", "metal": "#3a3038",
           "eye": ORANGE, "horn": "#8a7460", "seams": ORANGE}



def limb(points, colour, width):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n') % (
        d, INK, f(width + 12), d, colour, f(width))


def glow(gid, colour):
    return ('<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%"><stop offset="0" stop-color="%s" stop-opacity="0.9"/>'
            '<stop offset="0.5" stop-color="%s" stop-opacity="0.35"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient>\n') % (gid, WHITE, colour, colour)


# ---------------------------------------------------------------- the cyborg (240 x 240)

def cyborg(pose, pal=DEFAULT, flash=0.0, fall=0.0):
    """pose: lean (deg), stride (-1..1), arm (deg of the gun arm), punch (0..1), crouch (px)."""
    lean, stride, arm, punch, crouch = pose
    g = 236 - 0  # the ground line
    hip = (112, 132 + crouch)
    out = ""
    # Legs: thighs and shins as thick strokes, angular feet.
    for side, k in ((-1, 0.7), (1, 1.0)):
        s = stride * side
        knee = (hip[0] + 14 * s + 6, hip[1] + 48 - crouch * 0.4)
        foot = (hip[0] + 34 * s, g - 8)
        col = pal["dark"] if side < 0 else pal["second"]
        out += limb([hip, knee, foot], col, 20)
        out += poly([(foot[0] - 14, g), (foot[0] + 24, g), (foot[0] + 18, g - 16), (foot[0] - 10, g - 16)], pal["metal"], 5)
    # The torso: a wedge leaning forward, shoulder plates, a reactor core.
    torso = [(86, 140 + crouch), (140, 140 + crouch), (156, 70 + crouch), (70, 62 + crouch)]
    torso = turned(torso, lean, (hip[0], hip[1]))
    out += poly(torso, pal["main"])
    cx = sum(p[0] for p in torso) / 4
    cy = sum(p[1] for p in torso) / 4
    out += '<circle cx="%s" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(cx + 6), f(cy - 4), pal["eye"], INK)
    shoulder = turned([(138, 74 + crouch)], lean, (hip[0], hip[1]))[0]
    out += poly([(shoulder[0] - 34, shoulder[1] - 14), (shoulder[0] + 8, shoulder[1] - 22), (shoulder[0] + 18, shoulder[1] + 6),
                 (shoulder[0] - 24, shoulder[1] + 12)], pal["second"], 5)
    # The head: a visor wedge with one slit eye and an antenna spike.
    hx, hy = turned([(118, 40 + crouch)], lean, (hip[0], hip[1]))[0]
    out += poly([(hx - 26, hy + 18), (hx + 30, hy + 14), (hx + 26, hy - 22), (hx - 12, hy - 30), (hx - 30, hy - 10)], pal["dark"])
    out += poly([(hx - 4, hy - 6), (hx + 28, hy - 8), (hx + 26, hy + 2), (hx - 2, hy + 2)], pal["eye"], 3)
    out += poly([(hx - 16, hy - 26), (hx - 10, hy - 52), (hx - 4, hy - 28)], pal["metal"], 4)
    # The gun arm: upper arm and a blocky forearm cannon, turned by `arm`, thrust by `punch`.
    reach = 46 + 26 * punch
    elbow = (shoulder[0] + 20 * math.cos(math.radians(arm)) + 6, shoulder[1] + 26 * math.sin(math.radians(arm)) + 14)
    hand = (elbow[0] + reach * math.cos(math.radians(arm)), elbow[1] + reach * math.sin(math.radians(arm)))
    out += limb([shoulder, elbow], pal["dark"], 18)
    cannon = turned([(elbow[0], elbow[1] - 12), (elbow[0] + reach + 10, elbow[1] - 10),
                                      (elbow[0] + reach + 10, elbow[1] + 10), (elbow[0], elbow[1] + 12)], arm, (elbow[0], elbow[1]))
    out += poly(cannon, pal["metal"], 5)
    out += '<circle cx="%s" cy="%s" r="6" fill="%s"/>\n' % (f(hand[0] + 8), f(hand[1]), HOT)
    if "seams" in pal:
        out += limb([(cx - 18, cy + 12), (cx, cy - 10), (cx + 16, cy + 6)], pal["seams"], 3)
    if fall:
        # Onto its back, turning about its heels so the body stays in the frame.
        out = '<g transform="translate(%s,0) rotate(%s 120 236) ">\n%s</g>\n' % (f(-40 * fall), f(-80 * fall), out)
        out = '<g transform="translate(%s,%s) scale(%s)">\n%s</g>\n' % (f(120 - 120 * (1 - 0.25 * fall) + 90 * fall), f(236 * 0.25 * fall), f(1 - 0.25 * fall), out)
    return out


def cyborg_frames():
    frames = {}
    idle = [(4, 0.1, 10, 0, 2), (6, -0.1, 14, 0, 6)]
    for i, p in enumerate(idle):
        frames["Idle%d" % (i + 1)] = cyborg(p)
    for i in range(4):
        s = math.sin(i * math.pi / 2)
        frames["Run%d" % (i + 1)] = cyborg((16, s, -4 + 4 * (i % 2), 0, 4 + 4 * (i % 2)))
    frames["Jump1"] = cyborg((10, 0.6, -30, 0, 14))
    frames["DownJump1"] = cyborg((4, -0.4, 20, 0, 0))
    frames["Landing1"] = cyborg((20, 0.3, 10, 0, 22))
    frames["Landing2"] = cyborg((12, 0.1, 10, 0, 10))
    for i, k in enumerate((0.2, 1.0, 0.5)):
        frames["Attack%d" % (i + 1)] = cyborg((20 + 6 * k, 0.5, -6, k, 8))
    # Hit: the same pose flashed white; death: sparks, a sag and the fall.
    frames["Hurt1"] = cyborg((0, 0, 20, 0, 6), FLASH)
    for i, k in enumerate((0.15, 0.45, 0.8, 1.0)):
        sparks = "".join('<path d="M%s,%s l%s,%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % (
            f(110 + 30 * math.cos(j * 1.3)), f(100 + 30 * math.sin(j * 1.3)), f(14 * math.cos(j * 1.3)), f(14 * math.sin(j * 1.3)),
            YELLOW if j % 2 else ORANGE) for j in range(6)) if i < 3 else ""
        frames["Death%d" % (i + 1)] = cyborg((0, 0, 40, 0, 10), fall=k) + sparks
    return {k: svg(240, 240, "0.5 0.0167", v) for k, v in frames.items()}


# ---------------------------------------------------------------- the minotaur (300 x 300)

def minotaur(pose, pal=DEFAULT, flash=0.0, fall=0.0):
    """pose: lean (deg), axe (deg: -100 raised .. 40 down), throw (0..1: the off arm forward), crouch (px)."""
    lean, axe, throw, crouch = pose
    g = 296
    hip = (140, 176 + crouch)
    out = ""
    for side in (-1, 1):
        knee = (hip[0] + 24 * side, hip[1] + 60 - crouch * 0.5)
        hoof = (hip[0] + 30 * side + 4, g - 10)
        out += limb([hip, knee, hoof], pal["dark"] if side < 0 else pal["second"], 28)
        out += poly([(hoof[0] - 18, g), (hoof[0] + 18, g), (hoof[0] + 12, g - 18), (hoof[0] - 12, g - 18)], pal["darker"], 5)
    # A huge hunched torso.
    torso = turned([(96, 186 + crouch), (186, 186 + crouch), (214, 96 + crouch), (150, 66 + crouch), (80, 90 + crouch)], lean, (hip[0], hip[1]))
    out += poly(torso, pal["main"])
    belly = turned([(112, 176 + crouch), (172, 176 + crouch), (186, 120 + crouch), (120, 118 + crouch)], lean, (hip[0], hip[1]))
    out += poly(belly, pal["second"], 4)
    # The bull's head, low and forward, with horns.
    hx, hy = turned([(196, 78 + crouch)], lean, (hip[0], hip[1]))[0]
    out += poly([(hx - 30, hy - 20), (hx + 26, hy - 24), (hx + 42, hy + 8), (hx + 28, hy + 34), (hx - 10, hy + 30), (hx - 34, hy + 6)], pal["dark"])
    out += poly([(hx + 28, hy + 10), (hx + 46, hy + 12), (hx + 40, hy + 30), (hx + 24, hy + 30)], pal["second"], 4)
    for dx, tip in ((-22, (-56, -58)), (14, (30, -66))):
        out += poly([(hx + dx - 8, hy - 18), (hx + dx + 8, hy - 22), (hx + tip[0], hy + tip[1])], pal["horn"], 5)
    out += poly([(hx + 4, hy - 6), (hx + 22, hy - 10), (hx + 18, hy)], pal["eye"], 3)
    shoulder = turned([(176, 102 + crouch)], lean, (hip[0], hip[1]))[0]
    back = turned([(104, 104 + crouch)], lean, (hip[0], hip[1]))[0]
    # The off arm: forward to throw.
    ta = math.radians(-10 - 60 * throw)
    hand2 = (back[0] + 30 + 80 * throw * math.cos(ta), back[1] + 50 + 60 * math.sin(ta) * throw)
    out += limb([back, (back[0] + 20, back[1] + 40), hand2], pal["dark"], 24)
    if throw > 0.3:
        out += '<circle cx="%s" cy="%s" r="%s" fill="url(#fire)"/>\n' % (f(hand2[0]), f(hand2[1]), f(20 + 10 * throw))
    # The axe arm.
    a = math.radians(axe)
    elbow = (shoulder[0] + 30 * math.cos(a) + 10, shoulder[1] + 30 * math.sin(a) + 20)
    hand = (elbow[0] + 40 * math.cos(a), elbow[1] + 40 * math.sin(a))
    out += limb([shoulder, elbow, hand], pal["main"], 26)
    haft_end = (hand[0] + 46 * math.cos(a - 0.9), hand[1] + 46 * math.sin(a - 0.9))
    out += limb([hand, haft_end], pal["metal"], 8)
    blade = turned([(haft_end[0] - 10, haft_end[1] - 30), (haft_end[0] + 26, haft_end[1] - 40),
                                           (haft_end[0] + 34, haft_end[1] + 30), (haft_end[0] - 10, haft_end[1] + 22)], math.degrees(a - 0.9), (haft_end[0], haft_end[1]))
    out += poly(blade, "#c8c0d8" if "seams" not in pal else "#6a5a50")
    if "seams" in pal:
        cx = sum(p[0] for p in torso) / 5
        cy = sum(p[1] for p in torso) / 5
        out += limb([(cx - 30, cy + 20), (cx - 4, cy - 14), (cx + 24, cy + 10), (cx + 40, cy - 20)], pal["seams"], 4)
    if fall:
        out = '<g transform="translate(%s,%s) scale(%s)">\n<g transform="rotate(%s 150 296)">\n%s</g></g>\n' % (
            f(150 - 150 * (1 - 0.3 * fall) + 110 * fall), f(296 * 0.3 * fall), f(1 - 0.3 * fall), f(-78 * fall), out)
    return out


def minotaur_frames(pal):
    defs = glow("fire", ORANGE)
    frames = {
        "Idle1": minotaur((6, 30, 0, 0), pal),
        "Idle2": minotaur((8, 34, 0, 5), pal),
        "Attack1": minotaur((-4, -70, 0, 0), pal),
        "Attack2": minotaur((14, -20, 0, 8), pal),
        "Attack3": minotaur((20, 40, 0, 12), pal),
        "Range1": minotaur((0, 30, 0.4, 2), pal),
        "Range2": minotaur((10, 34, 1.0, 6), pal),
        "Range3": minotaur((6, 30, 0.2, 2), pal),
        "Hurt1": minotaur((-6, 20, 0, 0), FLASH if pal is DEFAULT else dict(FLASH, seams=ORANGE)),
    }
    for i, k in enumerate((0.1, 0.4, 0.75, 1.0)):
        frames["Death%d" % (i + 1)] = minotaur((-10, 50, 0, 10), pal, fall=k)
    return {k: svg(300, 300, "0.5 0.0133", v, defs) for k, v in frames.items()}


def ledge():
    body = poly([(6, 4), (194, 4), (180, 34), (20, 34)], PURPLE, 5) + poly([(6, 4), (194, 4), (190, 12), (10, 12)], STEEL, 3)
    return svg(200, 40, "0.5 0.9", body)


# ---------------------------------------------------------------- shots (80 x 40) and their impacts

def bolt(core, rim, k, length=56):
    defs = glow("halo", rim)
    body = '<ellipse cx="40" cy="20" rx="%s" ry="17" fill="url(#halo)"/>\n' % f(38 + 2 * k)
    tip = 40 + length / 2
    body += '<polygon points="%s,20 %s,%s %s,20 %s,%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
        f(tip), f(tip - 22), f(10 + k), f(40 - length / 2), f(tip - 22), f(30 - k), rim, INK)
    body += '<ellipse cx="%s" cy="20" rx="11" ry="5" fill="%s"/>\n' % (f(tip - 16), core)
    return svg(80, 40, "0.5 0.5", body, defs)


def burst(rim, k):
    defs = glow("halo", rim)
    r = 10 + 8 * k
    fade = 1.0 - 0.22 * k
    body = '<circle cx="40" cy="20" r="%s" fill="url(#halo)" opacity="%s"/>\n' % (f(r + 8), f(fade))
    for j in range(8):
        a = math.radians(45 * j + 20 * k)
        body += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="%s"/>\n' % (
            f(40 + r * 0.5 * math.cos(a)), f(20 + r * 0.5 * math.sin(a)), f(40 + r * math.cos(a)), f(20 + r * 0.9 * math.sin(a)),
            YELLOW if j % 2 else rim, f(fade))
    return svg(80, 40, "0.5 0.5", body, defs)


# ---------------------------------------------------------------- controllers

def cyborg_controller():
    d = "Sprites/Enemies/Cyborg/"
    return {"defaultState": "Idle", "states": [
        state("Idle"), state("RunAttack"), state("Jump", loop=False), state("DownJump"),
        state("LendingJump", loop=False, nxt="RunAttack"), state("MeeleAttack", loop=False, nxt="RunAttack"),
        state("Death", loop=False)],
        "clips": [
            clip("Idle", [frames_track(d, numbered("Idle", 2), 2)]),
            # Four strides, then the gun arm fires on the fifth beat: one shot every 0.8 s of chase.
            clip("RunAttack", [keys_track(d, [(0, "Run1"), (0.1, "Run2"), (0.2, "Run3"), (0.3, "Run4"), (0.4, "Run1"),
                                              (0.5, "Run2"), (0.6, "Run3"), (0.7, "Run4")])],
                 length=0.8, events=[(0.6, "CreateBoolet")]),
            clip("Jump", [frames_track(d, ["Jump1"], 8)]),
            clip("DownJump", [frames_track(d, ["DownJump1"], 6)]),
            clip("LendingJump", [frames_track(d, numbered("Landing", 2), 10)], length=0.2),
            clip("MeeleAttack", [keys_track(d, [(0, "Attack1"), (0.06, "Attack2"), (0.16, "Attack3")])], length=0.25),
            clip("Death", [keys_track(d, [(0, "Hurt1"), (0.08, "Death1"), (0.25, "Death2"), (0.45, "Death3"), (0.65, "Death4")])],
                 length=0.8),
        ]}


def minotaur_controller(d):
    return {"defaultState": "Idle", "states": [
        state("Idle"), state("MeeleAttack", loop=False, nxt="Idle"), state("RangeAttack", loop=False, nxt="Idle"),
        state("Death", loop=False)],
        "clips": [
            clip("Idle", [frames_track(d, numbered("Idle", 2), 2)]),
            # The axe comes down at 0.15 s, when the strike point leads the blow.
            clip("MeeleAttack", [keys_track(d, [(0, "Attack1"), (0.15, "Attack2"), (0.3, "Attack3")])], length=0.5,
                 events=[(0.12, "Minotaur_melee")]),
            clip("RangeAttack", [keys_track(d, [(0, "Range1"), (0.12, "Range2"), (0.3, "Range3")])], length=0.45,
                 events=[(0.12, "CreateBoolet"), (0.12, "Minotaur_shoot")]),
            clip("Death", [keys_track(d, [(0, "Hurt1"), (0.08, "Death1"), (0.25, "Death2"), (0.45, "Death3"), (0.65, "Death4")])],
                 length=0.8, events=[(0, "Minotaur_death")]),
        ]}


def shot_controller(d, prefix, cues):
    # The trail's cue once per flight: the first pass carries it, the flight then loops without.
    events_idle = [(0, "Boolet_tail")] if cues else None
    events_hit = [(0, "Boolet_destroy")] if cues else None
    return {"defaultState": "Idle", "states": [state("Idle", loop=False, nxt="Flight"), state("Flight"),
                                               state("Enter", loop=False)], "clips": [
        clip("Idle", [frames_track(d, [prefix + "1", prefix + "2"], 12)], length=1 / 6.0, events=events_idle),
        clip("Flight", [frames_track(d, [prefix + "1", prefix + "2"], 12)], length=1 / 6.0),
        clip("Enter", [keys_track(d, [(0, prefix + "Hit1"), (0.1, prefix + "Hit2"), (0.2, prefix + "Hit3"), (0.3, prefix + "Hit4"),
                                      (0.4, "")])], length=0.4, events=events_hit),
    ]}


def main():
    for name, text in cyborg_frames().items():
        write("Sprites/Enemies/Cyborg/%s.svg" % name, text)
    for folder, pal in (("Minotaur", DEFAULT), ("MinotaurApocalypse", CHARRED)):
        for name, text in minotaur_frames(pal).items():
            write("Sprites/Enemies/%s/%s.svg" % (folder, name), text)
    write("Sprites/Enemies/Minotaur/Ledge.svg", ledge())
    shots = "Sprites/Enemies/Shots/"
    for prefix, core, rim in (("MinotaurBoolet", YELLOW, ORANGE), ("MinotaurBooletApocalypse", "#d8ff9a", "#9cff3a"),
                              ("CyborgBoolet", WHITE, VIOLET)):
        for k in range(2):
            write(shots + "%s%d.svg" % (prefix, k + 1), bolt(core, rim if prefix != "MinotaurBoolet" or k == 0 else HOT, k * 2))
        for k in range(4):
            write(shots + "%sHit%d.svg" % (prefix, k + 1), burst(rim, k))
    dump("Animators/Cyborg.json", cyborg_controller())
    dump("Animators/Minotaur.json", minotaur_controller("Sprites/Enemies/Minotaur/"))
    # The skin switch loads these by the skin folder's path.
    dump("Images/Skins/DefaultSkin/Units/MinotaurDefault.json", minotaur_controller("Sprites/Enemies/Minotaur/"))
    dump("Images/Skins/ApocalypseSkin/Units/MinotaurApocalypse.json",
         minotaur_controller("Sprites/Enemies/MinotaurApocalypse/"))
    dump("Animators/MinotaurBoolet.json", shot_controller(shots, "MinotaurBoolet", True))
    dump("Images/Skins/DefaultSkin/Units/MinotaurBooletDefault.json", shot_controller(shots, "MinotaurBoolet", True))
    dump("Images/Skins/ApocalypseSkin/Units/MinotaurBooletApocalupse.json",
         shot_controller(shots, "MinotaurBooletApocalypse", True))
    dump("Animators/CyborgBoolet.json", shot_controller(shots, "CyborgBoolet", False))


if __name__ == "__main__":
    main()
