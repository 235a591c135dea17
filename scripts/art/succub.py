#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the succub's pictures and its animator controller.

The succub is one angular figure, drawn facing right: a horned head, a
spiked torso over a tail with a spade tip, and two bat wings of straight
spars. A pose says how far the wings are raised, how the body leans, where
the casting arm points and how hot the fire in its hand burns; turns squeeze
the figure across, the death flashes white, then crumples and fades. Run
from the repository root: python3 scripts/art/succub.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, pts, poly, rot, dump, posed, state, sprite_track, INK  # noqa: E402

FOLDER = "Sprites/Enemies/Succub/"
RED = "#e0304a"
MAGENTA = "#b0306a"
RED_LIGHT = "#ff6f86"
PURPLE = "#3a1740"
PURPLE_MID = "#5a2460"
PURPLE_LIGHT = "#7e3a84"
HORN = "#2a1030"
EYE = "#ffe84a"
HOT = "#ff6a1a"
HOT_CORE = "#fff1c4"
SIZE = 300
C = SIZE / 2
# The figure is drawn at the player's scale and shown larger: enemies loom over the runner.
SCALE = 1.05
# The figure's own middle (between the horn tips and the tail's spade) lies this far below C.
MIDDLE = 13





def wing(shoulder, lift, back, colour, shade):
    """A bat wing of three spars from the shoulder; lift turns it up (degrees)."""
    sx, sy = shoulder
    # Spar tips for a wing held level behind the body, turned up by the lift.
    tips = [(sx - 118 * back, sy - 20), (sx - 96 * back, sy + 34), (sx - 52 * back, sy + 62)]
    tips = [rot(t, lift * back, shoulder) for t in tips]
    elbow = rot((sx - 60 * back, sy - 34), lift * back, shoulder)
    outline = [shoulder, elbow, tips[0], (0, 0), tips[1], (0, 0), tips[2]]
    # The membrane's scallops sit between the spar tips, pulled towards the body.
    between = []
    for a, b in ((tips[0], tips[1]), (tips[1], tips[2])):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        between.append((mx + (sx - mx) * 0.22, my + (sy - my) * 0.22))
    outline[3], outline[5] = between
    out = poly(outline + [(sx, sy + 30)], colour)
    for t in tips:
        out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (
            f(elbow[0]), f(elbow[1]), f(t[0]), f(t[1]), shade)
    return out


def figure(pose):
    lift = pose.get("lift", 0)
    lean = pose.get("lean", 0)
    arm = pose.get("arm", 30)
    fire = pose.get("fire", 0)
    squeeze = pose.get("squeeze", 1.0)
    dy = pose.get("dy", 0)
    flash = pose.get("flash", False)
    opacity = pose.get("opacity", 1.0)
    char = pose.get("char", False)
    body = "#fff4f0" if flash else ("#4a3038" if char else RED)
    body_shade = "#ffd0d8" if flash else ("#2e1e24" if char else MAGENTA)
    wing_fill = "#ffe0ec" if flash else ("#2a1e22" if char else PURPLE_MID)
    wing_shade = "#ffffff" if flash else ("#1a1216" if char else PURPLE_LIGHT)
    horn = "#ffffff" if flash else HORN

    hip = (C - 6, C + 34)
    shoulder = (C + 4, C - 26)
    out = ""
    # The far wing, darker, behind everything.
    out += wing((shoulder[0] - 6, shoulder[1] + 2), lift + 12, 0.8, "#2e1034" if not flash else "#ffd0e0", wing_shade)
    # The tail: a whip of straight segments ending in a spade.
    tail = [hip, (hip[0] - 34, hip[1] + 36), (hip[0] - 20, hip[1] + 78), (hip[0] - 46, hip[1] + 96)]
    out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
        pts(tail), INK)
    out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
        pts(tail), body_shade)
    tx, ty = tail[-1]
    out += poly([(tx - 8, ty - 14), (tx - 26, ty + 4), (tx - 4, ty + 20), (tx + 6, ty + 2)], body, 5)
    # Legs trail behind in flight: two long angular shins with pointed feet.
    for k, (dx, ang) in enumerate(((-4, 28), (10, 14))):
        knee = (hip[0] + dx + 8, hip[1] + 34)
        foot = rot((knee[0], knee[1] + 44), ang, knee)
        out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="22" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
            pts([(hip[0] + dx, hip[1] - 4), knee, foot]), INK)
        out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="10" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
            pts([(hip[0] + dx, hip[1] - 4), knee, foot]), body_shade if k == 0 else PURPLE if not flash else body)
    # Torso: a hard wedge, broad at the shoulders, with a spiked collar.
    torso = [(shoulder[0] - 26, shoulder[1] - 4), (shoulder[0] + 26, shoulder[1] - 2), (hip[0] + 16, hip[1] - 6),
             (hip[0] + 4, hip[1] + 10), (hip[0] - 16, hip[1] - 2)]
    out += poly(torso, body)
    out += poly([(shoulder[0] - 12, shoulder[1] + 8), (shoulder[0] + 16, shoulder[1] + 10), (hip[0] + 6, hip[1] - 8),
                 (hip[0] - 6, hip[1] - 6)], PURPLE if not flash else body_shade, 3)
    out += poly([(shoulder[0] - 30, shoulder[1] - 2), (shoulder[0] - 40, shoulder[1] - 22), (shoulder[0] - 16, shoulder[1] - 8)],
                body_shade, 4)
    # The near wing, over the torso's back.
    out += wing((shoulder[0] - 10, shoulder[1] + 4), lift, 1.0, wing_fill, wing_shade)
    # Head: an angular mask with two swept horns and burning eyes.
    head = (shoulder[0] + 14, shoulder[1] - 34)
    hx, hy = head
    out += poly([(hx - 14, hy - 30), (hx - 30, hy - 58), (hx - 2, hy - 28)], horn, 5)
    out += poly([(hx + 6, hy - 30), (hx + 2, hy - 64), (hx + 20, hy - 26)], horn, 5)
    out += poly([(hx - 24, hy - 24), (hx + 20, hy - 30), (hx + 30, hy - 4), (hx + 14, hy + 18), (hx - 14, hy + 14),
                 (hx - 26, hy - 4)], body)
    out += poly([(hx - 24, hy - 24), (hx - 2, hy - 36), (hx + 20, hy - 30), (hx + 6, hy - 20), (hx - 16, hy - 12)],
                PURPLE if not flash else body_shade, 4)
    if not char:
        out += poly([(hx + 8, hy - 6), (hx + 24, hy - 8), (hx + 16, hy + 0)], EYE if not flash else "#ffffff", 3)
    # The casting arm, from the shoulder towards `arm` degrees below the facing.
    hand = (shoulder[0] + 14 + 58 * math.cos(math.radians(arm)), shoulder[1] + 4 + 58 * math.sin(math.radians(arm)))
    elbow = (shoulder[0] + 14 + 32 * math.cos(math.radians(arm + 30)), shoulder[1] + 4 + 32 * math.sin(math.radians(arm + 30)))
    out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="20" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
        pts([(shoulder[0] + 14, shoulder[1] + 4), elbow, hand]), INK)
    out += '<polyline points="%s" fill="none" stroke="%s" stroke-width="9" stroke-linejoin="round" stroke-linecap="round"/>\n' % (
        pts([(shoulder[0] + 14, shoulder[1] + 4), elbow, hand]), body if not char else body_shade)
    # Claws.
    for d in (-22, 0, 22):
        tip = (hand[0] + 14 * math.cos(math.radians(arm + d)), hand[1] + 14 * math.sin(math.radians(arm + d)))
        out += '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (
            f(hand[0]), f(hand[1]), f(tip[0]), f(tip[1]), INK)
    # The fire in its hand: a glow halo (a gradient, no filters), a jagged flame, a white-hot core.
    defs = ""
    if fire > 0:
        r = 18 + 22 * fire
        defs = ('<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#ffb04a" stop-opacity="0.9"/>'
                '<stop offset="55%" stop-color="#ff3050" stop-opacity="0.45"/><stop offset="100%" stop-color="#ff3050" stop-opacity="0"/>'
                '</radialGradient>\n')
        fx, fy = hand[0] + 10 * math.cos(math.radians(arm)), hand[1] + 10 * math.sin(math.radians(arm))
        out += '<circle cx="%s" cy="%s" r="%s" fill="url(#glow)"/>\n' % (f(fx), f(fy), f(r * 1.9))
        spikes = []
        for i in range(10):
            a = math.radians(i * 36 - 90)
            rr = r * (1.0 if i % 2 == 0 else 0.55)
            spikes.append((fx + rr * math.cos(a) * 0.8, fy + rr * math.sin(a) - (r * 0.3 if i % 2 == 0 else 0)))
        out += poly(spikes, HOT, 4)
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>\n' % (f(fx), f(fy), f(r * 0.4), HOT_CORE)
    # Lean, squeeze (a turn seen edge-on), bob and fade apply to the whole figure.
    transform = "translate(%s %s) scale(%s %s) rotate(%s) translate(%s %s)" % (
        f(C), f(C + dy), f(SCALE * squeeze), f(SCALE), f(lean), f(-C), f(-C - MIDDLE))
    body_svg = '<g transform="%s" opacity="%s">\n%s</g>\n' % (transform, f(opacity), out)
    return body_svg, defs


CLIPS = {
    "Idle": [{"lift": 10, "dy": 0}, {"lift": -8, "dy": 4}, {"lift": -22, "dy": 6}, {"lift": -4, "dy": 3}],
    "Fly": [{"lift": 26, "lean": 16, "arm": 10}, {"lift": 2, "lean": 18, "arm": 14},
            {"lift": -24, "lean": 20, "arm": 18, "dy": 4}, {"lift": 0, "lean": 18, "arm": 14, "dy": 2}],
    "Revers": [{"lift": 20, "squeeze": 0.7}, {"lift": 0, "squeeze": 0.3}, {"lift": -10, "squeeze": -0.3},
               {"lift": 10, "squeeze": -0.7}],
    "Attack": [{"lift": 24, "arm": -60, "fire": 0.3, "lean": -6}, {"lift": 30, "arm": -80, "fire": 0.7, "lean": -10},
               {"lift": 14, "arm": -70, "fire": 1.0, "lean": -8}, {"lift": -20, "arm": 70, "fire": 0.8, "lean": 12},
               {"lift": -10, "arm": 60, "fire": 0.2, "lean": 8}],
    "Die": [{"lift": 0, "flash": True}, {"lift": -30, "lean": 30, "char": True, "dy": 10},
            {"lift": -50, "lean": 60, "char": True, "dy": 30, "opacity": 0.8},
            {"lift": -60, "lean": 90, "char": True, "dy": 50, "opacity": 0.5},
            {"lift": -60, "lean": 110, "char": True, "dy": 70, "opacity": 0.2}],
}


def controller():
    def frames(name):
        return posed(FOLDER, CLIPS, name)

    return {
        "defaultState": "Idle",
        "states": [
            state("Idle", "SuccubIdle"),
            state("Run", "SuccubFly"),
            # Both hand over by themselves: the code waits for a clip without their words.
            state("Revers", "SuccubRevers", loop=False, nxt="Idle"),
            state("Attack", "SuccubAttack", loop=False, nxt="Idle"),
            state("Die", "SuccubDie", loop=False),
        ],
        "clips": [
            {"name": "SuccubIdle", "tracks": [{"property": "sprite", "fps": 8, "frames": frames("Idle")}]},
            {"name": "SuccubFly", "tracks": [{"property": "sprite", "fps": 12, "frames": frames("Fly")}]},
            {"name": "SuccubRevers", "length": 0.4, "tracks": [sprite_track(frames("Revers"), 0.4)]},
            {"name": "SuccubAttack", "length": 0.6, "tracks": [sprite_track(frames("Attack"), 0.6)]},
            {"name": "SuccubDie", "length": 0.8, "tracks": [sprite_track(frames("Die"), 0.8)]},
        ],
    }


def main():
    for name, poses in CLIPS.items():
        for i, pose in enumerate(poses):
            body, defs = figure(pose)
            write("%s%s%d.svg" % (FOLDER, name, i + 1), svg(SIZE, SIZE, "0.5 0.5", body, defs))
    dump("Animators/Succub.json", controller())


if __name__ == "__main__":
    main()
