#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the arena skeleton's and the summoned skeletons' pictures and animator controllers.

Both are bone figures drawn facing right: a skull with glowing sockets, a ribcage, a spine,
a pelvis and limbs of thick bone strokes with knobbed joints. The arena skeleton is tall and
armoured, with a round shield on its front arm and a blade in the other; the summoned ones
are smaller, hunched and violet-tinged, with claws. A pose gives the joints' angles, the
lean, the crouch, and whether the shield is raised; a death flashes, then the bones fall
apart. Run from the repository root: python3 scripts/art/skeleton.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, dump, posed, state, clip, sprite_track, INK  # noqa: E402

RED = "#e0304a"
MAGENTA = "#b0306a"
PURPLE = "#3a1740"
PURPLE_MID = "#5a2460"
EYE_HOT = "#ffe84a"


class Look:
    def __init__(self, size, scale, bone, shade, eye, armour):
        self.size, self.scale = size, scale
        self.bone, self.shade, self.eye, self.armour = bone, shade, eye, armour


SKELETON = Look(240, 1.0, "#efe6d2", "#b9aa8e", RED, MAGENTA)
NECRO = Look(180, 0.72, "#ddd0e6", "#9d88ae", "#c04cff", PURPLE_MID)


def pt(p):
    return "%s,%s" % (f(p[0]), f(p[1]))


def bone(a, b, look, width):
    """A limb bone: an inked stroke, the bone's fill over it, knobs at both ends."""
    w = width * look.scale
    out = '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
        f(a[0]), f(a[1]), f(b[0]), f(b[1]), INK, f(w + 6))
    out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
        f(a[0]), f(a[1]), f(b[0]), f(b[1]), look.bone, f(w))
    for p in (a, b):
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>\n' % (
            f(p[0]), f(p[1]), f(w * 0.62), look.shade, INK)
    return out


def limb(start, length, deg):
    a = math.radians(deg)
    return (start[0] + length * math.sin(a), start[1] + length * math.cos(a))


def figure(look, pose, necro):
    s = look.scale
    size = look.size
    lean = pose.get("lean", 0)
    crouch = pose.get("crouch", 0) * s
    drop = pose.get("drop", 0) * s
    flash = pose.get("flash", False)
    opacity = pose.get("opacity", 1.0)
    apart = pose.get("apart", 0)
    shield_up = pose.get("shield", False)
    bone_fill = "#ffffff" if flash else look.bone
    lk = Look(look.size, s, bone_fill, "#ffffff" if flash else look.shade, look.eye, look.armour)
    cx = size / 2
    ground = size - 6
    hip = (cx - 4 * s, ground - 86 * s + crouch + drop)
    neck = (hip[0] + 62 * s * math.sin(math.radians(lean)), hip[1] - 62 * s * math.cos(math.radians(lean)))
    out = '<g opacity="%s">\n' % f(opacity)
    # Back limbs first, a shade darker.
    back = Look(size, s, lk.shade, lk.shade, look.eye, look.armour)
    kb = limb(hip, 44 * s, pose.get("back_thigh", -10))
    out += bone(hip, kb, back, 11)
    out += bone(kb, (limb(kb, 42 * s, pose.get("back_shin", 5))[0], min(ground, limb(kb, 42 * s, pose.get("back_shin", 5))[1] + apart)), back, 10)
    sb = (neck[0] - 6 * s, neck[1] + 8 * s)
    eb = limb(sb, 34 * s, pose.get("back_arm", -20))
    out += bone(sb, eb, back, 9)
    hb = limb(eb, 32 * s, pose.get("back_fore", 30))
    out += bone(eb, hb, back, 8)
    if not necro:
        # The blade in the back hand, pointing along the forearm.
        d = (hb[0] - eb[0], hb[1] - eb[1])
        n = math.hypot(*d) or 1
        tip = (hb[0] + d[0] / n * 62 * s, hb[1] + d[1] / n * 62 * s)
        out += '<polygon points="%s %s %s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
            pt((hb[0] - d[1] / n * 7, hb[1] + d[0] / n * 7)), pt(tip), pt((hb[0] + d[1] / n * 7, hb[1] - d[0] / n * 7)),
            "#d7d9e6" if not flash else "#ffffff", INK)
    # Spine and pelvis.
    out += bone(hip, neck, lk, 9)
    out += '<polygon points="%s %s %s %s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (
        pt((hip[0] - 18 * s, hip[1] - 8 * s)), pt((hip[0] + 18 * s, hip[1] - 8 * s)),
        pt((hip[0] + 10 * s, hip[1] + 10 * s)), pt((hip[0] - 10 * s, hip[1] + 10 * s)), lk.shade, INK)
    # Ribcage: three ribs hung on the spine, an armoured collar above for the tall one.
    for i in range(3):
        t = 0.45 + i * 0.16
        c = (hip[0] + (neck[0] - hip[0]) * t, hip[1] + (neck[1] - hip[1]) * t + apart * 0.3)
        w = (26 - i * 3) * s
        out += '<path d="M%s Q%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
            pt((c[0] - w, c[1] + 6 * s)), pt((c[0], c[1] - 14 * s)), pt((c[0] + w, c[1] + 6 * s)), INK, f(12 * s))
        out += '<path d="M%s Q%s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n' % (
            pt((c[0] - w, c[1] + 6 * s)), pt((c[0], c[1] - 14 * s)), pt((c[0] + w, c[1] + 6 * s)), lk.bone, f(6 * s))
    if not necro:
        out += '<polygon points="%s %s %s %s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (
            pt((neck[0] - 26 * s, neck[1] + 4 * s)), pt((neck[0] + 26 * s, neck[1] + 4 * s)),
            pt((neck[0] + 18 * s, neck[1] + 18 * s)), pt((neck[0] - 18 * s, neck[1] + 18 * s)),
            "#ffffff" if flash else look.armour, INK)
    # Skull, with a jaw and glowing sockets; horns for the tall one.
    head = (neck[0] + 6 * s, neck[1] - 24 * s - apart * 0.5)
    r = 22 * s
    if not necro:
        for side in (-1, 1):
            out += '<polygon points="%s %s %s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
                pt((head[0] + side * 10 * s, head[1] - r * 0.7)), pt((head[0] + side * 26 * s, head[1] - r * 1.9)),
                pt((head[0] + side * 18 * s, head[1] - r * 0.4)), PURPLE, INK)
    out += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>\n' % (
        f(head[0]), f(head[1]), f(r), lk.bone, INK)
    out += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="5"/>\n' % (
        f(head[0] - 6 * s), f(head[1] + r * 0.55), f(r * 1.2), f(r * 0.6), f(4 * s), lk.shade, INK)
    glow = EYE_HOT if pose.get("hot") else look.eye
    for dx in (-2, 10):
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="3"/>\n' % (
            f(head[0] + dx * s), f(head[1] - 2 * s), f(6 * s), INK if flash else glow, INK)
    # Front limbs.
    kf = limb(hip, 44 * s, pose.get("thigh", 10))
    out += bone(hip, kf, lk, 11)
    foot = limb(kf, 42 * s, pose.get("shin", -5))
    out += bone(kf, (foot[0], min(ground, foot[1] + apart)), lk, 10)
    sf = (neck[0] + 4 * s, neck[1] + 8 * s)
    ef = limb(sf, 34 * s, pose.get("arm", 30))
    out += bone(sf, ef, lk, 9)
    hf = limb(ef, 32 * s, pose.get("fore", 60))
    out += bone(ef, hf, lk, 8)
    if necro:
        for k in (-1, 0, 1):
            out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (
                f(hf[0]), f(hf[1]), f(hf[0] + 10 * s + abs(k) * 2), f(hf[1] + k * 7 * s), INK)
    else:
        # The round shield on the front arm; raised it covers the chest.
        c = (sf[0] + 30 * s, sf[1] + 18 * s) if shield_up else (ef[0] + 6 * s, ef[1] + 10 * s)
        rr = 30 * s if shield_up else 24 * s
        rim = "#ffffff" if flash else RED
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="6"/>\n' % (
            f(c[0]), f(c[1]), f(rr), "#ffffff" if flash else look.armour, INK)
        out += '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="5"/>\n' % (
            f(c[0]), f(c[1]), f(rr * 0.62), rim)
        if pose.get("spark"):
            for k in range(6):
                a = math.radians(k * 60 + 15)
                out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % (
                    f(c[0] + math.cos(a) * rr * 1.15), f(c[1] + math.sin(a) * rr * 1.15),
                    f(c[0] + math.cos(a) * rr * 1.6), f(c[1] + math.sin(a) * rr * 1.6), EYE_HOT)
    out += "</g>\n"
    return out


RUN = [{"thigh": 40, "shin": -20, "back_thigh": -30, "back_shin": 30, "arm": -30, "back_arm": 40, "lean": 12},
       {"thigh": 15, "shin": -40, "back_thigh": -5, "back_shin": 10, "arm": -5, "back_arm": 15, "lean": 12, "crouch": 4},
       {"thigh": -30, "shin": 30, "back_thigh": 40, "back_shin": -20, "arm": 40, "back_arm": -30, "lean": 12},
       {"thigh": -5, "shin": 10, "back_thigh": 15, "back_shin": -40, "arm": 15, "back_arm": -5, "lean": 12, "crouch": 4}]

SKELETON_CLIPS = {
    "Born": [{"drop": 60, "crouch": 30, "opacity": 0.3, "thigh": 70, "shin": -90},
             {"drop": 30, "crouch": 24, "opacity": 0.6, "thigh": 60, "shin": -80, "hot": True},
             {"crouch": 16, "thigh": 40, "shin": -60, "hot": True},
             {"crouch": 4, "arm": 60, "fore": 90}],
    "Idle": [{}, {"crouch": 3}, {"crouch": 5}, {"crouch": 3}],
    "Run": RUN,
    "Attack": [{"back_arm": 160, "back_fore": 170, "lean": -6}, {"back_arm": 130, "back_fore": 120, "lean": 4},
               {"back_arm": 70, "back_fore": 80, "lean": 14, "thigh": 30}, {"back_arm": 40, "back_fore": 60, "lean": 8}],
    "Deff": [{"shield": True, "crouch": 10, "thigh": 30, "shin": -30}, {"shield": True, "crouch": 12, "thigh": 30, "shin": -30}],
    "Deff Damage": [{"shield": True, "crouch": 14, "spark": True, "lean": -8, "thigh": 30, "shin": -30},
                    {"shield": True, "crouch": 12, "lean": -4, "thigh": 30, "shin": -30}],
    "Hit": [{"flash": True, "lean": 14}, {"lean": 18, "crouch": 8}, {"lean": 6}],
    "Death": [{"flash": True}, {"lean": -20, "crouch": 20, "apart": 8}, {"lean": -40, "crouch": 50, "apart": 20, "opacity": 0.8},
              {"lean": -70, "crouch": 80, "apart": 34, "opacity": 0.5}],
}

NECRO_RUN = [dict(p, lean=24) for p in RUN]
NECRO_CLIPS = {
    "Run": NECRO_RUN,
    "attack2": [{"arm": 150, "fore": 160, "lean": 10}, {"arm": 90, "fore": 90, "lean": 30, "hot": True},
                {"arm": 40, "fore": 60, "lean": 34}, {"arm": 100, "fore": 120, "lean": 20, "hot": True},
                {"arm": 50, "fore": 70, "lean": 28}],
    "Jump": [{"crouch": 16, "thigh": 50, "shin": -60, "lean": 20}, {"thigh": -20, "shin": 40, "arm": 150, "lean": 10},
             {"thigh": 30, "shin": -40, "arm": 120, "lean": 14}],
    "Lending": [{"crouch": 20, "thigh": 60, "shin": -70, "lean": 30}, {"crouch": 8, "thigh": 30, "shin": -30, "lean": 24}],
    "Idle": [{"lean": 20}, {"lean": 22, "crouch": 3}],
    "Death": [{"flash": True, "lean": 20}, {"lean": -10, "crouch": 16, "apart": 8},
              {"lean": -40, "crouch": 36, "apart": 18, "opacity": 0.7}, {"lean": -70, "crouch": 56, "apart": 28, "opacity": 0.35}],
}



def file_name(clip):
    return clip.replace(" ", "")


def table_clip(prefix, folder, clips, name, length, events):
    """A clip of a table of poses, its frames spread over its length."""
    return clip(prefix + file_name(name), [sprite_track(posed(folder, clips, name, file_name), length)], length, events)


def skeleton_controller(folder):
    c = SKELETON_CLIPS
    # name, length, loops, events; the lengths are the waits the arena and the states make.
    table = [
        ("Born", 1.2, False, [(0.0, "NPC_Skeletonborn")]),
        ("Idle", 0.8, True, []),
        ("Run", 0.6, True, [(0.0, "NPC_SkeletonRun")]),
        ("Attack", 0.6, False, [(0.3, "NPC_Skeletonmeleeattack")]),
        ("Deff", 1.0, True, []),
        # Their ends are the only way out of the blocked and the hurt states.
        ("Deff Damage", 0.5, False, [(0.0, "NPC_SkeletonDeffdmg"), (0.5, "EnableRunStateFromAnimator")]),
        ("Hit", 0.6, False, [(0.0, "NPC_Skeletondmg"), (0.6, "EnableRunStateFromAnimator")]),
        ("Death", 1.2, False, [(0.0, "NPC_Skeletondeath")]),
    ]
    return {"defaultState": "Idle",
            "states": [state(n, "Skeleton" + file_name(n), loop) for n, _, loop, _ in table],
            "clips": [table_clip("Skeleton", folder, c, n, length, ev) for n, length, _, ev in table]}


def necro_controller(folder):
    c = NECRO_CLIPS
    table = [
        ("Run", 0.5, True, []),
        ("attack2", 0.5, False, [(0.15, "NPC_SkeletonBigmeleeattack"), (0.35, "NPC_SkeletonSmallmeleeattack")]),
        # A turn's hop runs on once this has played, just past the top of the hop, for the jump point above to carry it onto the platform near its far end.
        ("Jump", 0.95, False, []),
        ("Lending", 0.4, False, []),
        ("Idle", 0.8, True, []),
        ("Death", 0.9, False, [(0.0, "NPC_SkeletonNecroDeath")]),
    ]
    return {"defaultState": "Run",
            "states": [state(n, "NecroSkeleton" + file_name(n), loop) for n, _, loop, _ in table],
            "clips": [table_clip("NecroSkeleton", folder, c, n, length, ev) for n, length, _, ev in table]}


def main():
    for look, clips, folder, necro in ((SKELETON, SKELETON_CLIPS, "Sprites/Enemies/Skeleton/", False),
                                       (NECRO, NECRO_CLIPS, "Sprites/Enemies/NecroSkeleton/", True)):
        for name, poses in clips.items():
            for i, pose in enumerate(poses):
                write("%s%s%d.svg" % (folder, file_name(name), i + 1),
                      svg(look.size, look.size, "0.5 0", figure(look, pose, necro)))
    dump("Animators/Skeleton.json", skeleton_controller("Sprites/Enemies/Skeleton/"))
    dump("Animators/NecroSkeleton.json", necro_controller("Sprites/Enemies/NecroSkeleton/"))


if __name__ == "__main__":
    main()
