#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the boss arena's pictures and controllers: the displacer, the capsules, the glow of a
harmful floor or platform, the arena's backdrop and the stand-in floor, walls and platforms.

The displacer is a hunched, armoured sprinter drawn facing right: a wedge of a head with a
crest of spikes and one yellow eye, a heavy shoulder plate, two blade arms and long digitigrade
legs. A pose sets its lean, its stride, where the blades point, how far it has come out of the
capsule and how much of it is left; the dash trails magenta afterimages. Run from the
repository root: python3 scripts/art/arena.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, pts, poly, dump, posed, state, clip, sprite_track, INK  # noqa: E402

FOLDER = "Sprites/Arena/Displacer/"
RED = "#e0304a"
MAGENTA = "#b0306a"
RED_LIGHT = "#ff6f86"
PURPLE = "#3a1740"
PURPLE_MID = "#5a2460"
PURPLE_LIGHT = "#7e3a84"
EYE = "#ffe84a"
WHITE = "#f4f6fa"
HOT = "#ff5a1a"
STRIPE = "#ffe84a"
GREEN = "#9cff3a"
W, H = 340, 260
FOOT_X = W / 2
# Drawn at the player's scale and shown larger: enemies loom over the runner.
SCALE = 1.45





def limb(a, b, c, colour, width=16):
    """A leg or arm of two segments with round caps, an ink stroke under a colour stroke."""
    d = "M%s %s L%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), f(c[0]), f(c[1]))
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n') % (
        d, INK, f(width + 10), d, colour, f(width))


def polar(origin, length, deg):
    a = math.radians(deg)
    return (origin[0] + length * math.cos(a), origin[1] + length * math.sin(a))


def figure(p):
    """One pose of the displacer, its feet on the bottom edge at the canvas's middle."""
    lean = p.get("lean", 10)
    stride = p.get("stride", 0.0)
    blade = p.get("blade", 20)
    crouch = p.get("crouch", 0.0)
    flash = p.get("flash", False)
    body = WHITE if flash else RED
    shade = WHITE if flash else MAGENTA
    dark = WHITE if flash else PURPLE
    out = ""
    hip = (FOOT_X - 6, H - 92 + 30 * crouch)
    # The far leg, then the near one: knees bent backwards, the stride swings them apart.
    for side, colour in ((-1, PURPLE_MID if not flash else WHITE), (1, dark)):
        swing = stride * side
        foot = (FOOT_X + 34 * swing, H - 10)
        knee = (hip[0] + 20 + 10 * swing, hip[1] + 30 - 8 * crouch)
        ankle = (foot[0] - 14, H - 34)
        out += limb(hip, knee, ankle, colour, 14)
        out += poly([(ankle[0] - 6, ankle[1] - 4), (foot[0] + 18, foot[1] - 4), (foot[0] + 20, foot[1] + 4),
                     (ankle[0] - 10, foot[1] + 4)], colour, 4)
    # The torso, a forward-leaning wedge, and the shoulder plate over it.
    a = math.radians(lean)
    top = (hip[0] + 56 * math.sin(a), hip[1] - 62 * math.cos(a))
    torso = [(hip[0] - 22, hip[1] + 6), (hip[0] + 20, hip[1] + 4), (top[0] + 30, top[1] + 4), (top[0] - 10, top[1] - 12),
             (top[0] - 34, top[1] + 10)]
    out += poly(torso, body)
    out += poly([(top[0] - 36, top[1] + 6), (top[0] - 12, top[1] - 18), (top[0] + 28, top[1] - 8),
                 (top[0] + 22, top[1] + 16), (top[0] - 20, top[1] + 22)], dark, 5)
    # Spikes along the back.
    for i in range(3):
        base = (top[0] - 30 + 10 * i, top[1] + 2 + 16 * i)
        out += poly([base, (base[0] - 22, base[1] - 14 + 4 * i), (base[0] + 8, base[1] + 8)], shade, 4)
    # The head, a wedge thrust forward, with a crest and one eye.
    neck = (top[0] + 22, top[1] - 4)
    head = [(neck[0] - 6, neck[1] - 20), (neck[0] + 40, neck[1] - 6), (neck[0] + 46, neck[1] + 4),
            (neck[0] + 8, neck[1] + 14), (neck[0] - 8, neck[1] + 2)]
    out += poly(head, body)
    for i in range(3):
        c = (neck[0] - 4 + 12 * i, neck[1] - 18 + 4 * i)
        out += poly([c, (c[0] - 12, c[1] - 20 + 4 * i), (c[0] + 8, c[1] + 2)], dark, 4)
    eye = (neck[0] + 26, neck[1] - 2)
    out += '<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="3"/>\n' % (
        f(eye[0]), f(eye[1]), WHITE if flash else EYE, INK)
    # Two blade arms from the shoulder: the far one a shade darker.
    shoulder = (top[0] + 6, top[1] + 10)
    for offset, colour in ((-14, PURPLE_LIGHT if not flash else WHITE), (0, shade)):
        elbow = polar(shoulder, 34, blade + 70 + offset)
        hand = polar(elbow, 30, blade + offset)
        out += limb(shoulder, elbow, hand, colour, 12)
        tip = polar(hand, 46, blade + offset - 8)
        side = polar(hand, 12, blade + offset + 90)
        out += poly([hand, side, tip], WHITE if flash else RED_LIGHT, 4)
    return out


def streaks(count, opacity):
    """The dash's afterimages: magenta slivers trailing behind the body."""
    out = ""
    for i in range(count):
        y = H - 150 + 34 * i
        x = FOOT_X - 40 - 16 * (i % 2)
        out += '<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="%s"/>\n' % (
            f(x), f(y), f(x - 80 + 10 * i), f(y + 4), MAGENTA, f(10 - 2 * i), f(opacity * (1 - 0.2 * i)))
    return out


def frame(p):
    body = figure(p)
    out = streaks(p.get("streaks", 0), p.get("streak_opacity", 0.8))
    # Coming out of the capsule it condenses out of the green mist; dying it fades away.
    g = '<g opacity="%s">\n%s</g>\n' % (f(p.get("opacity", 1.0)), body)
    defs = ""
    if p.get("sparks"):
        for i in range(6):
            a = math.radians(i * 60 + 20)
            c = (FOOT_X + 20 + 60 * math.cos(a), H - 100 + 50 * math.sin(a))
            out += poly([c, polar(c, 16, i * 60), polar(c, 6, i * 60 + 90)], STRIPE, 3)
    grown = '<g transform="translate(%s %s) scale(%s) translate(%s %s)">\n%s</g>\n' % (
        f(FOOT_X), f(H), f(SCALE), f(-FOOT_X), f(-H), out + g)
    return grown, defs


CLIPS = {
    "Born": [{"opacity": 0.25, "crouch": 1.0, "lean": 40}, {"opacity": 0.55, "crouch": 0.8, "lean": 30},
             {"opacity": 0.85, "crouch": 0.5, "lean": 20}, {"crouch": 0.2, "lean": 14, "blade": -30}],
    "Attack": [{"crouch": 0.3, "lean": 30, "blade": 60}, {"crouch": 0.6, "lean": 44, "blade": 80},
               {"crouch": 0.8, "lean": 52, "blade": 90, "stride": -0.3}, {"crouch": 0.7, "lean": 58, "blade": 100,
                                                                           "stride": -0.5}],
    "AttackIdle": [{"lean": 58, "stride": 0.9, "blade": 170, "streaks": 3},
                   {"lean": 60, "stride": 0.2, "blade": 172, "streaks": 3, "crouch": 0.2},
                   {"lean": 58, "stride": -0.9, "blade": 170, "streaks": 3},
                   {"lean": 60, "stride": -0.2, "blade": 172, "streaks": 3, "crouch": 0.2}],
    "AttackEnd": [{"lean": 40, "stride": 0.6, "blade": 120, "streaks": 2, "streak_opacity": 0.5},
                  {"lean": 20, "stride": 0.3, "blade": 60, "streaks": 1, "streak_opacity": 0.3},
                  {"lean": 0, "stride": 0.1, "blade": 30}, {"lean": -6, "crouch": 0.4, "blade": 70}],
    "Hurt": [{"lean": 36, "crouch": 0.6, "blade": 80}, {"lean": 44, "crouch": 0.8, "blade": 90}],
    "Hit": [{"lean": -20, "flash": True, "blade": -40, "sparks": True}, {"lean": -14, "crouch": 0.3, "blade": -20},
            {"lean": 6, "crouch": 0.4, "blade": 30}],
    "Death": [{"lean": -20, "flash": True, "sparks": True}, {"lean": 30, "crouch": 0.8, "blade": 100},
              {"lean": 70, "crouch": 1.0, "blade": 120, "opacity": 0.7},
              {"lean": 90, "crouch": 1.0, "blade": 140, "opacity": 0.35}],
}


def displacer_controller():
    def frames(name):
        return posed(FOLDER, CLIPS, name)

    def displacer_state(name, loop=False):
        return state(name, "Displacer" + name, loop)

    def displacer_clip(name, length, events=()):
        return clip("Displacer" + name, [sprite_track(frames(name), length)], length, events)

    # "Born" and "Hit" end by starting the attack: the code itself starts no cycle.
    return {
        "defaultState": "Born",
        "states": [displacer_state("Born"), displacer_state("Attack"), displacer_state("AttackIdle", True),
                   displacer_state("AttackEnd"), displacer_state("Hurt", True), displacer_state("Hit"),
                   displacer_state("Death")],
        "clips": [
            displacer_clip("Born", 1.2, [(0.0, "NPC_Displacer_born"), (1.2, "SetAttackStartState")]),
            displacer_clip("Attack", 0.6, [(0.3, "NPC_DisplacerAttack")]),
            {"name": "DisplacerAttackIdle", "tracks": [{"property": "sprite", "fps": 12, "frames": frames("AttackIdle")}]},
            displacer_clip("AttackEnd", 0.5, [(0.0, "NPC_DisplacerAttackStop")]),
            {"name": "DisplacerHurt", "length": 1.0, "tracks": [sprite_track(frames("Hurt"), 1.0)]},
            displacer_clip("Hit", 0.6, [(0.0, "NPC_DisplacerDMG"), (0.6, "SetAttackStartState")]),
            displacer_clip("Death", 1.2, [(0.0, "NPC_DisplacerDeath")]),
        ],
    }


# --- the capsules: a glass tube on a metal base, the creature's shadow inside ---
CW, CH = 160, 260


def capsule(glow, broken=False, empty=False):
    out = ""
    base = [(14, CH - 4), (CW - 14, CH - 4), (CW - 24, CH - 40), (24, CH - 40)]
    out += poly(base, "#4a4058", 5)
    out += poly([(20, 44), (CW - 20, 44), (CW - 30, 22), (30, 22)], "#4a4058", 5)
    if broken:
        # Shards of glass standing from the base, the top cap fallen beside it.
        for x0, hgt in ((30, 70), (58, 40), (92, 96), (118, 56)):
            out += poly([(x0, CH - 40), (x0 + 12, CH - 40 - hgt), (x0 + 22, CH - 40)], "#6fd0c0", 3, 0.55)
        out += poly([(CW - 60, CH - 16), (CW - 10, CH - 30), (CW - 6, CH - 14), (CW - 56, CH - 4)], "#4a4058", 4)
        out += '<path d="M40 %d q40 -18 80 0" stroke="%s" stroke-width="6" fill="none" opacity="0.6"/>\n' % (CH - 46, GREEN)
        return out
    out += '<rect x="28" y="44" width="%d" height="%d" rx="20" fill="#2a5a60" stroke="%s" stroke-width="5" opacity="0.9"/>\n' % (
        CW - 56, CH - 84, INK)
    out += '<rect x="36" y="52" width="%d" height="%d" rx="14" fill="%s" opacity="%s"/>\n' % (
        CW - 72, CH - 100, GREEN, f(0.18 + 0.22 * glow))
    if not empty:
        # The sleeper inside: a hunched shadow with one eye.
        out += poly([(60, CH - 48), (70, 110), (96, 90), (110, 110), (104, CH - 48)], PURPLE, 3, 0.8)
        out += '<circle cx="98" cy="104" r="5" fill="%s" opacity="%s"/>\n' % (EYE, f(0.4 + 0.6 * glow))
    for i in range(5):
        y = 70 + 32 * i + 8 * glow
        out += '<circle cx="%s" cy="%s" r="4" fill="%s" opacity="0.7"/>\n' % (f(50 + 14 * (i % 3)), f(y), WHITE)
    out += '<path d="M40 60 L40 %d" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="0.5"/>\n' % (CH - 60, WHITE)
    return out


def capsule_controller():
    paths = ["Sprites/Arena/Capsule/Capsule1", "Sprites/Arena/Capsule/Capsule2"]
    return {"defaultState": "Idle", "states": [{"name": "Idle", "clip": "CapsuleIdle"}],
            "clips": [{"name": "CapsuleIdle", "tracks": [{"property": "sprite", "fps": 2, "frames": paths}]}]}


# --- a harmful piece's glow: jagged orange flames over hazard stripes, one unit wide ---
def harmful():
    out = '<rect x="-4" y="22" width="108" height="14" fill="%s"/>\n' % INK
    for i in range(-1, 6):
        x = i * 20
        out += '<polygon points="%s" fill="%s"/>\n' % (pts([(x, 36), (x + 10, 22), (x + 20, 22), (x + 10, 36)]), STRIPE)
    for i in range(5):
        x = i * 20 + 10
        out += '<polygon points="%s" fill="%s" opacity="0.85"/>\n' % (
            pts([(x - 9, 24), (x - 2, 4 + 4 * (i % 2)), (x + 2, 14), (x + 6, 0 + 6 * (i % 2)), (x + 9, 24)]), HOT)
    return out


# --- the stand-in stonework: floor, walls and platforms, their top at the pivot ---
STONE = "#3e3450"
STONE_DARK = "#241c30"
KERB = "#8c7fa8"


def slab(w, h):
    out = '<rect x="-4" y="0" width="%d" height="%d" fill="%s"/>\n' % (w + 8, h, STONE)
    out += '<rect x="-4" y="%s" width="%d" height="%s" fill="%s"/>\n' % (f(h * 0.6), w + 8, f(h * 0.4), STONE_DARK)
    out += '<rect x="-4" y="0" width="%d" height="8" fill="%s"/>\n' % (w + 8, KERB)
    for x in range(0, w, 100):
        out += '<path d="M%d 8 L%d %d" stroke="%s" stroke-width="3"/>\n' % (x, x, h, INK)
    out += '<rect x="0" y="0" width="%d" height="%d" fill="none" stroke="%s" stroke-width="4"/>\n' % (w, h, INK)
    return out


def wall(w, h):
    out = '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>\n' % (w, h, STONE_DARK)
    for y in range(0, h, 60):
        off = 0 if (y // 60) % 2 == 0 else w // 2
        out += '<path d="M0 %d L%d %d M%d %d L%d %d" stroke="%s" stroke-width="3"/>\n' % (
            y, w, y, off, y, off, y + 60, STONE)
    # A green rune glowing every two units up.
    for y in range(120, h, 200):
        out += '<circle cx="%d" cy="%d" r="14" fill="none" stroke="%s" stroke-width="4" opacity="0.7"/>\n' % (w // 2, y, GREEN)
    out += '<rect x="0" y="0" width="%d" height="%d" fill="none" stroke="%s" stroke-width="4"/>\n' % (w, h, INK)
    return out


# --- the arena's backdrop: a crypt vault lit by green fire, no ink ---
def backdrop():
    defs = ('<linearGradient id="vault" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0c0a14"/>'
            '<stop offset="0.55" stop-color="#1e1430"/><stop offset="1" stop-color="#2a3a2a"/></linearGradient>\n'
            '<radialGradient id="fire" cx="50%" cy="100%" r="60%"><stop offset="0" stop-color="#9cff3a" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#9cff3a" stop-opacity="0"/></radialGradient>\n')
    out = '<rect width="1920" height="1080" fill="url(#vault)"/>\n'
    # Arches of the vault, far and dim.
    for i in range(6):
        x = 40 + i * 320
        out += '<path d="M%d 1080 L%d 420 Q%d 180 %d 420 L%d 1080 Z" fill="#171020" opacity="0.9"/>\n' % (
            x, x, x + 120, x + 240, x + 240)
        out += '<path d="M%d 1080 L%d 470 Q%d 260 %d 470 L%d 1080 Z" fill="#0e0a16"/>\n' % (
            x + 30, x + 30, x + 120, x + 210, x + 210)
    # Columns between them, and their braziers.
    for i in range(7):
        x = 20 + i * 320
        out += '<rect x="%d" y="300" width="40" height="780" fill="#2a2038"/>\n' % x
        out += '<path d="M%d 300 l-14 -30 h68 l-14 30 z" fill="#3a2c4a"/>\n' % x
        out += '<ellipse cx="%d" cy="250" rx="26" ry="40" fill="#9cff3a" opacity="0.55"/>\n' % (x + 20)
        out += '<ellipse cx="%d" cy="260" rx="12" ry="22" fill="#eaffc4" opacity="0.7"/>\n' % (x + 20)
    out += '<rect width="1920" height="1080" fill="url(#fire)"/>\n'
    return out, defs


def main():
    for name, poses in CLIPS.items():
        for i, pose in enumerate(poses):
            body, defs = frame(pose)
            write("%s%s%d.svg" % (FOLDER, name, i + 1), svg(W, H, "0.5 0", body, defs))
    dump("Animators/Displacer.json", displacer_controller())
    write("Sprites/Arena/Capsule/Capsule1.svg", svg(CW, CH, "0.5 0", capsule(0.0)))
    write("Sprites/Arena/Capsule/Capsule2.svg", svg(CW, CH, "0.5 0", capsule(1.0)))
    write("Sprites/Arena/Capsule/CapsuleEmpty.svg", svg(CW, CH, "0.5 0", capsule(0.3, empty=True)))
    write("Sprites/Arena/Capsule/CapsuleDead.svg", svg(CW, CH, "0.5 0", capsule(0.0, broken=True)))
    dump("Animators/Capsule.json", capsule_controller())
    # Its bottom stripe sits on the piece's top.
    write("Sprites/Arena/Harmful.svg", svg(100, 36, "0.5 0.25", harmful()))
    write("Sprites/Arena/Floor.svg", svg(2800, 100, "0.5 1", slab(2800, 100)))
    write("Sprites/Arena/Platform4.svg", svg(400, 50, "0.5 1", slab(400, 50)))
    write("Sprites/Arena/Platform5.svg", svg(500, 50, "0.5 1", slab(500, 50)))
    write("Sprites/Arena/Platform2.svg", svg(250, 50, "0.5 1", slab(250, 50)))
    write("Sprites/Arena/Wall.svg", svg(100, 1200, "0.5 1", wall(100, 1200)))
    body, defs = backdrop()
    write("Images/Arena/BossBackGround.svg", svg(1920, 1080, "0.5 0.5", body, defs))


if __name__ == "__main__":
    main()
