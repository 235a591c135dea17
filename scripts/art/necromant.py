#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Necromant's pictures, its bone protection, its flying skull, the arena's solid
pieces and the animator controllers of the three actors.

The Necromant is a tall hooded figure drawn facing right: a pointed hood over a skull face
with two burning eyes, a robe that flares into spikes at the hem, and a staff topped by a
horned skull. A pose says how the robe leans, where the staff arm points, how bright the
staff burns and how the figure is tinted (white for a blow, grey as it crumbles). Run from
the repository root: python3 scripts/art/necromant.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, pts, poly, dump, numbered, posed, state, clip, frames_track, INK  # noqa: E402

FOLDER = "Sprites/Enemies/Necromant/"
ARENA = "Sprites/World/Arena/"
RED = "#e0304a"
MAGENTA = "#b0306a"
PURPLE = "#3a1740"
PURPLE_MID = "#5a2460"
PURPLE_LIGHT = "#7e3a84"
BONE = "#e8dcc4"
BONE_SHADE = "#b8a888"
EYE = "#9cff3a"
VIOLET = "#c04cff"
W, H = 240, 240
CX = W / 2





def necromant(lean=0.0, arm=20.0, glow=0.4, tint=None, crouch=0.0, sink=0.0, opacity=1.0):
    """One pose. lean moves the hood forward (px), arm is the staff's angle from upright
    (degrees, forward positive), glow 0..1, crouch squashes the figure, sink lowers it."""
    robe, robe_mid, hood = (PURPLE, PURPLE_MID, MAGENTA) if tint is None else (tint, tint, tint)
    s = 1 - crouch * 0.25
    base = H - 4
    top = base - 196 * s + sink
    def y(v):  # figure heights from the feet up, squashed by the crouch
        return base - (base - v) * s + sink
    out = ""
    # The robe: a tall angular bell, spiked at the hem.
    hem = []
    for i in range(7):
        x = CX - 58 + i * 19.3
        hem.append((x, base + sink if i % 2 == 0 else y(base - 18)))
    out += poly([(CX - 22 + lean, y(70)), (CX + 24 + lean, y(70))] + list(reversed(hem)), robe)
    out += poly([(CX + 4 + lean, y(76)), (CX + 24 + lean, y(72)), (CX + 54, y(base - 8)), (CX + 18, y(base - 20))], robe_mid, 0)
    # The belt of bones.
    for i in range(4):
        bx = CX - 24 + i * 16 + lean * 0.5
        out += '<circle cx="%s" cy="%s" r="6" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(bx), f(y(140)), BONE, INK)
    # The staff, held in the forward hand.
    hand = (CX + 30 + lean, y(118))
    a = math.radians(arm)
    tip = (hand[0] + 96 * math.sin(a), hand[1] - 96 * math.cos(a))
    foot = (hand[0] - 60 * math.sin(a), hand[1] + 60 * math.cos(a))
    out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n' % (
        f(foot[0]), f(foot[1]), f(tip[0]), f(tip[1]), INK)
    out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n' % (
        f(foot[0]), f(foot[1]), f(tip[0]), f(tip[1]), "#6a4a3a")
    if glow > 0:
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>\n' % (
            f(tip[0]), f(tip[1]), f(14 + 16 * glow), VIOLET, f(0.35 + 0.4 * glow))
    # The staff's horned skull.
    out += poly([(tip[0] - 14, tip[1] - 4), (tip[0] - 22, tip[1] - 24), (tip[0] - 6, tip[1] - 12)], BONE_SHADE, 3)
    out += poly([(tip[0] + 14, tip[1] - 4), (tip[0] + 22, tip[1] - 24), (tip[0] + 6, tip[1] - 12)], BONE_SHADE, 3)
    out += '<circle cx="%s" cy="%s" r="11" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(tip[0]), f(tip[1]), BONE, INK)
    # The arm: a sleeve from the shoulder to the hand.
    out += poly([(CX + 4 + lean, y(84)), (CX + 20 + lean, y(80)), (hand[0] + 8, hand[1] + 4), (hand[0] - 8, hand[1] + 10)], hood, 5)
    out += '<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(hand[0]), f(hand[1]), BONE, INK)
    # The hood and the skull face inside it.
    hx = CX + lean
    out += poly([(hx - 30, y(86)), (hx - 20, y(30)), (hx - 4, top), (hx + 24, y(34)), (hx + 34, y(88))], hood)
    out += poly([(hx - 12, y(78)), (hx - 10, y(46)), (hx + 8, y(40)), (hx + 24, y(52)), (hx + 20, y(80)), (hx + 4, y(86))], BONE, 4)
    for ex in (hx - 1, hx + 13):
        out += '<circle cx="%s" cy="%s" r="5" fill="%s"/>\n' % (f(ex), f(y(58)), EYE if tint is None else INK)
    out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="3"/>\n' % (
        f(hx - 4), f(y(74)), f(hx + 16), f(y(74)), INK)
    body = '<g opacity="%s">\n%s</g>\n' % (f(opacity), out)
    return svg(W, H, "0.5 0", body)


POSES = {
    "Idle": [dict(arm=8, glow=0.3), dict(arm=8, glow=0.5, crouch=0.03), dict(arm=8, glow=0.7), dict(arm=8, glow=0.5, crouch=0.03)],
    "Run": [dict(lean=10, arm=40, glow=0.2), dict(lean=14, arm=46, glow=0.2, crouch=0.05),
            dict(lean=10, arm=40, glow=0.2), dict(lean=14, arm=34, glow=0.2, crouch=0.05)],
    "AttackMeele": [dict(lean=-4, arm=-20, glow=0.5), dict(lean=18, arm=95, glow=0.9), dict(lean=8, arm=60, glow=0.4)],
    "AttackRange": [dict(arm=0, glow=0.4), dict(arm=20, glow=0.8), dict(lean=6, arm=70, glow=1.0), dict(arm=30, glow=0.3)],
    "JumpStart": [dict(arm=30, crouch=0.2, glow=0.3), dict(arm=-10, glow=0.5)],
    "Lending": [dict(arm=35, crouch=0.22, glow=0.3), dict(arm=15, crouch=0.08, glow=0.3)],
    "Summon": [dict(arm=0, glow=0.5), dict(arm=-8, glow=0.9), dict(arm=-8, glow=1.0, crouch=0.04), dict(arm=10, glow=0.6)],
    "Hit": [dict(lean=-14, arm=-30, tint="#f4f6fa"), dict(lean=-10, arm=-20, glow=0.1)],
    "Hit2": [dict(lean=-18, arm=-40, tint="#ffb0bc"), dict(lean=-14, arm=-30, glow=0.1, tint=RED)],
    "Death": [dict(lean=-10, arm=-30, tint="#f4f6fa"), dict(lean=-6, arm=-60, crouch=0.3, glow=0, tint="#6a6070"),
              dict(arm=-80, crouch=0.6, sink=0, glow=0, tint="#4a4050", opacity=0.7),
              dict(arm=-90, crouch=0.8, glow=0, tint="#3a3040", opacity=0.35)],
}


def bones(t, opacity=1.0, broken=0.0):
    """The bone protection: a ring of ribs around the Necromant, grown to t (0..1), broken
    apart by `broken` (0..1)."""
    size = 300
    c = size / 2
    out = ""
    for i in range(10):
        a = math.radians(i * 36 + broken * 40)
        r = 110 * t + broken * 60
        x, yv = c + r * math.cos(a), c + r * math.sin(a) * 1.1
        turn = i * 36 + 90
        out += ('<g transform="translate(%s %s) rotate(%s)"><polygon points="-9,-26 9,-26 5,26 -5,26" fill="%s" '
                'stroke="%s" stroke-width="4" stroke-linejoin="round"/></g>\n') % (f(x), f(yv), f(turn), BONE, INK)
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="0.18"/>\n' % (
        f(c), f(c), f(120 * t), f(132 * t), VIOLET)
    return svg(size, size, "0.5 0.5", '<g opacity="%s">\n%s</g>\n' % (f(opacity), out))


def skull(frame):
    size = 70
    c = size / 2
    flame = 6 + 4 * (frame % 2)
    out = '<polygon points="%s" fill="%s" opacity="0.8"/>\n' % (
        pts([(c - 8, c - 12), (c - 26 - flame, c), (c - 8, c + 12)]), "#9cff3a")
    out += '<circle cx="%s" cy="%s" r="20" fill="%s" opacity="0.3"/>\n' % (f(c), f(c), "#9cff3a")
    out += '<circle cx="%s" cy="%s" r="14" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(c + 2), f(c), BONE, INK)
    out += '<circle cx="%s" cy="%s" r="4" fill="%s"/>\n' % (f(c + 8), f(c - 3), INK)
    return svg(size, size, "0.5 0.5", out)


def skull_burst(t):
    size = 70
    c = size / 2
    out = ""
    for i in range(6):
        a = math.radians(i * 60)
        r = 6 + 22 * t
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>\n' % (
            f(c + r * math.cos(a)), f(c + r * math.sin(a)), f(6 * (1 - t) + 2), "#9cff3a", f(1 - t))
    return svg(size, size, "0.5 0.5", out)


def block(w, h, top, mass, kerb, pivot="0.5 0.5", rim=True):
    """An arena piece of w x h px: dark stone with a light kerb along its top."""
    out = '<rect x="2" y="2" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(w - 4), f(h - 4), mass, INK)
    if rim:
        out += '<rect x="2" y="2" width="%s" height="%s" fill="%s"/>\n' % (f(w - 4), f(min(12, h / 3)), kerb)
    for x in range(40, w - 10, 80):
        out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="3"/>\n' % (
            f(x), f(min(14, h / 3)), f(x), f(h - 4), top)
    return svg(w, h, pivot, out)


def console():
    w, h = 120, 80
    out = '<rect x="3" y="3" width="114" height="74" rx="6" fill="%s" stroke="%s" stroke-width="5"/>\n' % (PURPLE_MID, INK)
    out += '<rect x="16" y="14" width="88" height="30" fill="%s" stroke="%s" stroke-width="3"/>\n' % ("#1e0e2a", INK)
    out += '<polyline points="20,34 36,22 52,36 68,20 84,32 100,24" fill="none" stroke="%s" stroke-width="4"/>\n' % VIOLET
    for i, col in enumerate((RED, EYE, VIOLET)):
        out += '<circle cx="%s" cy="60" r="6" fill="%s" stroke="%s" stroke-width="2"/>\n' % (f(30 + i * 30), col, INK)
    return svg(w, h, "0.5 0.5", out)


def steady(name, frames, length, events=()):
    """The frames at the steady rate that plays them once over `length` seconds."""
    return clip(name, [frames_track("", frames, round(len(frames) / length, 4))], length, events)


def main():
    for pose, frames in POSES.items():
        for i, kw in enumerate(frames):
            write("%s%s%d.svg" % (FOLDER, pose, i + 1), necromant(**kw))
    names = lambda pose: posed(FOLDER, POSES, pose)
    # Lengths: a swing every 1.5 s and a skull every 2 s are whole loops, each releasing once;
    # the recoil is 1.5 s, the dying 2.5 s; half a "Summon" (0.6 s) works a console.
    controller = {
        "defaultState": "Idle",
        "states": [state("Idle", "NecromantIdle"), state("Run", "NecromantRun"),
                   state("AttackMeele", "NecromantAttackMeele"), state("AttackRange", "NecromantAttackRange"),
                   state("JumpStart", "NecromantJumpStart", False), state("Lending", "NecromantLending", False),
                   state("Summon", "NecromantSummon", False), state("Hit", "NecromantHit", False),
                   state("Hit 2", "NecromantHit2", False), state("Death", "NecromantDeath", False)],
        "clips": [steady("NecromantIdle", names("Idle"), 1.0), steady("NecromantRun", names("Run"), 0.4),
                  steady("NecromantAttackMeele", names("AttackMeele"), 1.5, [(0.5, "NPC_Necromantmeleeattack")]),
                  steady("NecromantAttackRange", names("AttackRange"), 2.0,
                       [(1.0, "CreateBoolet"), (1.0, "NPC_Necromantrangeattack")]),
                  steady("NecromantJumpStart", names("JumpStart"), 0.4), steady("NecromantLending", names("Lending"), 0.5),
                  steady("NecromantSummon", names("Summon"), 1.2, [(0.6, "NPC_Necromant_Summon")]),
                  steady("NecromantHit", names("Hit"), 1.5, [(0.05, "NPC_Necromantdmg")]),
                  steady("NecromantHit2", names("Hit2"), 1.5, [(0.05, "NPC_Necromantdmg")]),
                  steady("NecromantDeath", names("Death"), 2.5, [(0.05, "NPC_Necromantdeath")])],
    }
    dump("Animators/Necromant.json", controller)

    for i, t in enumerate((0.3, 0.6, 0.85, 1.0)):
        write("%sBonesStart%d.svg" % (FOLDER, i + 1), bones(t, 0.5 + 0.5 * t))
    for i in range(4):
        write("%sBonesIdle%d.svg" % (FOLDER, i + 1), bones(1.0 + 0.03 * (i % 2), 1.0, i * 0.05))
    for i, b in enumerate((0.2, 0.5, 0.8, 1.0)):
        write("%sBonesDeath%d.svg" % (FOLDER, i + 1), bones(1.0, 1.0 - 0.8 * b, b))
    bone_names = lambda what: numbered(FOLDER + "Bones" + what, 4)
    dump("Animators/BoneProtection.json", {
        "defaultState": "Start",
        "states": [state("Start", "BonesStart", False), state("Idle", "BonesIdle"), state("Death", "BonesDeath", False)],
        "clips": [steady("BonesStart", bone_names("Start"), 1.0), steady("BonesIdle", bone_names("Idle"), 2.0),
                  steady("BonesDeath", bone_names("Death"), 1.0)],
    })

    for i in range(2):
        write("%sSkull%d.svg" % (FOLDER, i + 1), skull(i))
    for i, t in enumerate((0.3, 0.6, 1.0)):
        write("%sSkullBurst%d.svg" % (FOLDER, i + 1), skull_burst(t))
    dump("Animators/FlyingSkull.json", {
        "defaultState": "Idle",
        "states": [state("Idle", "SkullFly"), state("Enter", "SkullBurst", False)],
        "clips": [steady("SkullFly", ["%sSkull1" % FOLDER, "%sSkull2" % FOLDER], 0.25),
                  steady("SkullBurst", numbered(FOLDER + "SkullBurst", 3), 0.3)],
    })

    # The arena's pieces at their sizes in ArenaTuning (100 px a unit).
    stone, kerb, joint = "#4a3a52", "#8a7a9a", "#2e2438"
    write(ARENA + "Floor.svg", block(3000, 100, joint, stone, kerb))
    write(ARENA + "Wall.svg", block(100, 1200, joint, "#3a2c44", kerb, rim=False))
    write(ARENA + "Roof1.svg", block(400, 50, joint, stone, kerb))
    write(ARENA + "Roof2.svg", block(500, 50, joint, stone, kerb))
    write(ARENA + "Moving.svg", block(250, 50, joint, "#5a4a3a", "#ffe84a"))
    write(ARENA + "Console.svg", console())


if __name__ == "__main__":
    main()
