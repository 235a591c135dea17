#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the player's pictures and their animator controllers.

Both runners are posed from one jointed figure: a pose names where the hips
are, how far the body leans, where the feet go (the knees are solved from
them) and how the arms and the sword turn; each character then dresses that
figure in its own shapes. So a new clip is a list of poses, and the man and
the girl move alike while looking like two people. The drone, the shield, the
shots and the pick-ups are drawn here as well.
Run from the repository root: python3 scripts/art/player.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (f, f2, svg, write, pts, rot, vgrad, hgrad, rgrad, dump, numbered, state, clip,  # noqa: E402
                    frames_track, keys_track, INK)

CYAN = "#2ec4ff"
CYAN_DARK = "#1f8fc4"
CYAN_LIGHT = "#9be9ff"
WHITE = "#f4f6fa"
NAVY = "#2e3f78"
NAVY_DARK = "#222e5a"
SKIN = "#f2c49b"
GOLD = "#ffd23f"
GOLD_DARK = "#d99a1e"
GOLD_LIGHT = "#fff1a8"
GROUND = 196  # where the soles meet the bottom of the frame


def stroke_line(points, colour, width, ink_extra=8, cap="round"):
    """A thick limb: ink underneath, colour on top, round at the ends."""
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    out = ""
    if ink_extra:
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"/>\n' % (
            d, INK, f(width + ink_extra), cap)
    out += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"/>\n' % (
        d, colour, f(width), cap)
    return out


def sparkle(x, y, r, colour=WHITE, opacity=1.0):
    """A four-pointed glint."""
    k = r * 0.28
    d = "M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        f(x), f(y - r), f(x + k), f(y - k), f(x + r), f(y), f(x + k), f(y + k),
        f(x), f(y + r), f(x - k), f(y + k), f(x - r), f(y), f(x - k), f(y - k))
    return '<path d="%s" fill="%s" opacity="%s"/>\n' % (d, colour, f2(opacity))


# ---------------------------------------------------------------- the jointed figure


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def along(p, deg, length):
    """The point `length` away from p, `deg` degrees forward of straight down."""
    a = math.radians(deg)
    return (p[0] + length * math.sin(a), p[1] + length * math.cos(a))


def knee(hip, ankle, l1, l2, bend=1):
    """Two-bone solve: the knee points forward (bend 1) or back (bend -1)."""
    dx, dy = ankle[0] - hip[0], ankle[1] - hip[1]
    d = max(1e-3, math.hypot(dx, dy))
    d2 = min(d, l1 + l2 - 0.01)
    a = (l1 * l1 - l2 * l2 + d2 * d2) / (2 * d2)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    ux, uy = dx / d, dy / d
    mx, my = hip[0] + ux * a, hip[1] + uy * a
    # The perpendicular that points forward (+x) when the leg hangs down.
    px, py = uy, -ux
    if px < 0 or (px == 0 and py > 0):
        px, py = -px, -py
    k = (mx + px * h * bend, my + py * h * bend)
    end = (hip[0] + ux * d2, hip[1] + uy * d2) if d > l1 + l2 - 0.01 else ankle
    return k, end


class Pose:
    """Where the parts of a runner are, in frame pixels (y down, facing right).

    hip: the middle of the pelvis; lean: degrees the body tips forward;
    feet: ankle targets (back, front); arms: (upper, fore) angles forward of
    straight down for the back and the front arm; sword: None (on the back) or
    the blade's angle forward of straight up, held in the front hand, and
    `grip` "front" or "both"; face: "calm", "shout", "hurt", "shut"; turn:
    (degrees, centre) to rotate the whole figure about (falls).
    """

    def __init__(self, hip=(100, 113), lean=4, feet=None, arms=((8, 18), (-4, 10)), sword=None, face="calm",
                 head=0, hair=0, turn=None, shift=(0, 0), bend=(1, 1), trail=None, toe=(0, 0)):
        self.hip = hip
        self.lean = lean
        self.feet = feet or ((94, 190), (108, 190))
        self.arms = arms
        self.sword = sword
        self.face = face
        self.head = head
        self.hair = hair
        self.turn = turn
        self.shift = shift
        self.bend = bend
        self.trail = trail
        self.toe = toe


def body_point(pose, local):
    return add(pose.hip, rot(local, pose.lean))


def leg(pose, style, side):
    hip = body_point(pose, (-4 if side == 0 else 4, 0))
    k, ankle = knee(hip, pose.feet[side], style["thigh"], style["shin"], pose.bend[side])
    # The sole stays near level: it follows the shin a little, pointing forward.
    shin_deg = math.degrees(math.atan2(ankle[0] - k[0], ankle[1] - k[1]))
    foot_deg = 90 + shin_deg * 0.35 + pose.toe[side]
    heel = along(ankle, foot_deg + 180, 6)
    toe = along(ankle, foot_deg, style["foot"])
    return hip, k, ankle, heel, toe


def arm(pose, style, side):
    shoulder = body_point(pose, style["shoulder"][side])
    upper, fore = pose.arms[side]
    elbow = along(shoulder, upper, style["upper"])
    hand = along(elbow, fore, style["fore"])
    return shoulder, elbow, hand


def sword_svg(style, hand, angle, glow=False):
    """The blade held at the hand, `angle` forward of straight up."""
    s = style["sword"]
    out = '<g transform="translate(%s,%s) rotate(%s)">\n' % (f(hand[0]), f(hand[1]), f(angle))
    if glow:
        out += '<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="url(#bladeGlow)"/>\n' % (
            f(-s["length"] * 0.55), f(s["width"] * 2.6), f(s["length"] * 0.75))
    out += s["blade"]
    out += "</g>\n"
    return out


def trail_svg(pivot, r, a0, a1, colour=CYAN_LIGHT, width=18):
    """A swing's arc: a bright crescent along the blade's path."""
    (x, y) = pivot
    p0 = (x + r * math.sin(math.radians(a0)), y - r * math.cos(math.radians(a0)))
    p1 = (x + r * math.sin(math.radians(a1)), y - r * math.cos(math.radians(a1)))
    r2 = r - width
    q0 = (x + r2 * math.sin(math.radians(a1)), y - r2 * math.cos(math.radians(a1)))
    q1 = (x + r2 * math.sin(math.radians(a0)), y - r2 * math.cos(math.radians(a0)))
    sweep = 1 if a1 > a0 else 0
    large = 1 if abs(a1 - a0) > 180 else 0
    d = "M%s,%s A%s,%s 0 %d %d %s,%s L%s,%s A%s,%s 0 %d %d %s,%s Z" % (
        f(p0[0]), f(p0[1]), f(r), f(r), large, sweep, f(p1[0]), f(p1[1]), f(q0[0]), f(q0[1]),
        f(r2), f(r2), large, 1 - sweep, f(q1[0]), f(q1[1]))
    return ('<path d="%s" fill="%s" opacity="0.55"/>\n' % (d, colour) +
            '<path d="M%s,%s A%s,%s 0 %d %d %s,%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.9"/>\n'
            % (f(p0[0]), f(p0[1]), f(r), f(r), large, sweep, f(p1[0]), f(p1[1]), WHITE))


def recolour(text, palette):
    """Every colour of the figure through a palette (burnt, charred, glowing)."""
    if not palette:
        return text
    for old, new in palette.items():
        text = text.replace('"%s"' % old, '"%s"' % new)
    return text


def figure(style, pose, palette=None, extra_defs=""):
    """The whole runner for one pose: the parts back to front, in the character's dress."""
    back_leg = leg(pose, style, 0)
    front_leg = leg(pose, style, 1)
    back_arm = arm(pose, style, 0)
    front_arm = arm(pose, style, 1)
    out = ""
    if pose.trail:
        out += trail_svg(*pose.trail)
    if pose.sword is None:
        out += style["sheathed"](pose)
    out += style["arm"](back_arm, back=True)
    out += style["leg"](back_leg, back=True)
    out += style["torso"](pose)
    out += style["leg"](front_leg, back=False)
    out += style["head"](pose)
    if pose.sword is not None and style.get("blade_behind_hand"):
        out += sword_svg(style, front_arm[2], pose.sword, glow=pose.face == "shout")
        out += style["arm"](front_arm, back=False)
    else:
        out += style["arm"](front_arm, back=False)
        if pose.sword is not None:
            out += sword_svg(style, front_arm[2], pose.sword, glow=pose.face == "shout")
    out = recolour(out, palette)
    if pose.turn:
        deg, (cx, cy) = pose.turn
        out = '<g transform="translate(%s,%s) rotate(%s,%s,%s)">\n%s</g>\n' % (
            f(pose.shift[0]), f(pose.shift[1]), f(deg), f(cx), f(cy), out)
    elif pose.shift != (0, 0):
        out = '<g transform="translate(%s,%s)">\n%s</g>\n' % (f(pose.shift[0]), f(pose.shift[1]), out)
    return out


def in_body(pose, inner):
    """Shapes written in the body's own frame: origin at the hips, leaning with them."""
    return '<g transform="translate(%s,%s) rotate(%s)">\n%s</g>\n' % (
        f(pose.hip[0]), f(pose.hip[1]), f(pose.lean), inner)


def in_head(pose, centre, inner):
    return in_body(pose, '<g transform="rotate(%s,%s,%s)">\n%s</g>\n' % (
        f(pose.head), f(centre[0]), f(centre[1]), inner))


def face_marks(pose, eye, mouth):
    """Eyes and mouth for the mood, in the head's frame (eye: centre; mouth: its middle)."""
    ex, ey = eye
    mx, my = mouth
    out = ""
    if pose.face in ("shut", "hurt"):
        out += '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
            f(ex - 4), f(ey + 1), f(ex), f(ey + (3 if pose.face == "shut" else -3)), f(ex + 4), f(ey + 1), INK)
    else:
        out += '<ellipse cx="%s" cy="%s" rx="3.5" ry="5" fill="%s"/>\n' % (f(ex), f(ey), INK)
        if pose.face == "shout":
            out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
                f(ex - 6), f(ey - 9), f(ex + 4), f(ey - 6), INK)
    if pose.face == "shout":
        out += '<path d="M%s,%s Q%s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (
            f(mx - 5), f(my - 1), f(mx + 1), f(my + 9), f(mx + 6), f(my - 2), "#8a2e3e", INK)
    elif pose.face == "hurt":
        out += '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
            f(mx - 5), f(my + 2), f(mx), f(my - 3), f(mx + 5), f(my + 2), INK)
    else:
        out += '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (
            f(mx - 5), f(my), f(mx + 1), f(my + 2), f(mx + 5), f(my - 2), INK)
    return out


# ---------------------------------------------------------------- the man: cyan hood, navy trousers, broad sword


def man_leg(parts, back):
    hip, k, ankle, heel, toe = parts
    out = stroke_line([hip, k, ankle], NAVY_DARK if back else NAVY, 20)
    out += stroke_line([heel, toe], "#c9cdd8" if back else WHITE, 13, ink_extra=9)
    return out


def man_arm(parts, back):
    shoulder, elbow, hand = parts
    out = stroke_line([shoulder, elbow, hand], CYAN_DARK if back else CYAN, 16)
    out += '<circle cx="%s" cy="%s" r="8" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(hand[0]), f(hand[1]), SKIN, INK)
    return out


def man_torso(pose):
    return in_body(pose,
                   '<path d="M-17,-42 Q8,-52 31,-40 L20,4 Q0,10 -21,4 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                   '<path d="M-6,-24 L23,-22" stroke="%s" stroke-width="7" stroke-linecap="round"/>\n'
                   '<path d="M-9,-36 Q-12,-14 -12,-2" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
                   % (CYAN, INK, WHITE, CYAN_LIGHT))


def man_head(pose):
    inner = ('<circle cx="10" cy="-70" r="30" fill="%s" stroke="%s" stroke-width="6"/>\n'
             '<path d="M4,-84 Q18,-100 36,-82" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
             '<circle cx="20" cy="-67" r="20" fill="%s" stroke="%s" stroke-width="5"/>\n'
             '<path d="M6,-82 Q22,-92 38,-78 L36,-72 Q22,-80 8,-74 Z" fill="%s"/>\n'
             % (CYAN, INK, CYAN_LIGHT, SKIN, INK, INK))
    inner += face_marks(pose, (29, -69), (29, -58))
    return in_head(pose, (10, -70), inner)


def man_sheathed(pose):
    # The blade rides across the back, its hilt over the left shoulder.
    return in_body(pose,
                   '<path d="M-24,-58 L14,-4" stroke="%s" stroke-width="16" stroke-linecap="round"/>\n'
                   '<path d="M-24,-58 L14,-4" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n'
                   '<path d="M-31,-50 L-16,-62" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n'
                   '<path d="M-31,-50 L-16,-62" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n'
                   '<path d="M-26,-60 L-33,-71" stroke="%s" stroke-width="11" stroke-linecap="round"/>\n'
                   '<path d="M-26,-60 L-33,-71" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
                   % (INK, NAVY, INK, GOLD, INK, NAVY))


MAN_BLADE = ('<path d="M-6,-12 L-6,-58 L0,-70 L6,-58 L6,-12 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
             '<path d="M2,-16 L2,-58" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n'
             '<rect x="-14" y="-16" width="28" height="8" rx="3" fill="%s" stroke="%s" stroke-width="3"/>\n'
             '<rect x="-4" y="-8" width="8" height="14" rx="2" fill="%s" stroke="%s" stroke-width="3"/>\n'
             '<circle cx="0" cy="9" r="4" fill="%s" stroke="%s" stroke-width="2.5"/>\n'
             % (WHITE, INK, CYAN_LIGHT, GOLD, INK, NAVY, INK, GOLD, INK))

MAN = {
    "name": "Man",
    "thigh": 38, "shin": 38, "foot": 17, "upper": 27, "fore": 25,
    "shoulder": ((2, -36), (10, -34)),
    "leg": man_leg, "arm": man_arm, "torso": man_torso, "head": man_head, "sheathed": man_sheathed,
    "sword": {"length": 70, "width": 12, "blade": MAN_BLADE},
}


# ---------------------------------------------------------------- the girl: white jacket, cyan skirt, navy ponytail, slim sabre


def girl_leg(parts, back):
    hip, k, ankle, heel, toe = parts
    out = stroke_line([hip, k, ankle], NAVY_DARK if back else NAVY, 14, ink_extra=7)
    # Boots to mid-shin, white cuffs.
    cuff = (k[0] + (ankle[0] - k[0]) * 0.35, k[1] + (ankle[1] - k[1]) * 0.35)
    out += stroke_line([cuff, ankle], "#c9cdd8" if back else WHITE, 16, ink_extra=7)
    out += stroke_line([heel, toe], "#c9cdd8" if back else WHITE, 12, ink_extra=8)
    out += stroke_line([cuff, (cuff[0] + (ankle[0] - cuff[0]) * 0.2, cuff[1] + (ankle[1] - cuff[1]) * 0.2)],
                       CYAN_DARK if back else CYAN, 16, ink_extra=0, cap="butt")
    return out


def girl_arm(parts, back):
    shoulder, elbow, hand = parts
    out = stroke_line([shoulder, elbow], "#c9cdd8" if back else WHITE, 14, ink_extra=7)
    out += stroke_line([elbow, hand], "#e0b08a" if back else SKIN, 10, ink_extra=7)
    out += stroke_line([elbow, elbow], CYAN_DARK if back else CYAN, 14, ink_extra=0)
    out += '<circle cx="%s" cy="%s" r="6.5" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(hand[0]), f(hand[1]), SKIN, INK)
    return out


def girl_torso(pose):
    return in_body(pose,
                   # The flared skirt first, then the short white jacket over it.
                   '<path d="M-16,-8 L18,-8 L30,16 Q6,24 -26,14 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                   '<path d="M-6,-4 L-12,16 M8,-4 L10,19" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n'
                   '<path d="M-12,-44 Q6,-52 24,-42 L18,-6 Q2,-2 -14,-6 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
                   '<path d="M-13,-10 L18,-10" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
                   '<path d="M8,-46 L4,-30 L16,-40" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
                   '<path d="M-6,-38 Q-9,-24 -8,-14" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'
                   % (CYAN, INK, CYAN_DARK, WHITE, INK, NAVY, CYAN))


def girl_head(pose):
    # The ponytail streams back from a high tie; `hair` lifts it (running, falling).
    lift = pose.hair
    tie = (-14, -86)
    mid = (-40, -80 - lift * 0.6)
    end = (-52, -56 - lift)
    pony = "M%s,%s Q%s,%s %s,%s" % (f(tie[0]), f(tie[1]), f(mid[0]), f(mid[1]), f(end[0]), f(end[1]))
    inner = ('<path d="%s" fill="none" stroke="%s" stroke-width="24" stroke-linecap="round"/>\n'
             '<path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>\n'
             '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
             % (pony, INK, pony, NAVY, f(tie[0] - 6), f(tie[1] - 2), f(mid[0]), f(mid[1] - 4), f(end[0] + 4), f(end[1] - 8), "#5a6fb0"))
    inner += ('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(tie[0]), f(tie[1]), CYAN, INK))
    # Head: the face, a cap of hair with a side fringe and a cyan band.
    inner += ('<path d="M-10,-70 Q-12,-98 14,-100 Q38,-100 40,-76 L38,-66 Q30,-80 14,-82 L0,-74 Q-2,-62 -8,-58 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
              % (NAVY, INK))
    inner += ('<circle cx="18" cy="-66" r="19" fill="%s" stroke="%s" stroke-width="5"/>\n' % (SKIN, INK))
    inner += ('<path d="M0,-78 Q10,-96 30,-92 Q42,-86 40,-72 Q34,-82 24,-80 Q22,-74 14,-70 Q12,-78 6,-74 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
              % (NAVY, INK))
    inner += ('<path d="M-2,-84 Q14,-98 34,-90" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n' % CYAN)
    inner += ('<path d="M8,-90 Q16,-95 24,-94" fill="none" stroke="#5a6fb0" stroke-width="3" stroke-linecap="round"/>\n')
    inner += face_marks(pose, (28, -66), (28, -55))
    if pose.face in ("calm", "shout"):
        inner += '<path d="M30,-73 L35,-75" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % INK
    inner += '<circle cx="22" cy="-58" r="3.5" fill="#f08a8a" opacity="0.6"/>\n'
    return in_head(pose, (12, -70), inner)


def girl_sheathed(pose):
    # The sabre hangs at her left hip, hilt forward.
    return in_body(pose,
                   '<path d="M-30,14 Q-6,2 16,-8" fill="none" stroke="%s" stroke-width="13" stroke-linecap="round"/>\n'
                   '<path d="M-30,14 Q-6,2 16,-8" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
                   '<path d="M16,-8 L28,-14" stroke="%s" stroke-width="10" stroke-linecap="round"/>\n'
                   '<path d="M16,-8 L28,-14" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
                   % (INK, NAVY, INK, CYAN))


GIRL_BLADE = ('<path d="M-3,-10 Q-7,-42 2,-76 Q7,-44 4,-10 Z" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>\n'
              '<path d="M1,-16 Q-2,-42 2,-68" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n'
              '<ellipse cx="0" cy="-10" rx="9" ry="4" fill="%s" stroke="%s" stroke-width="3"/>\n'
              '<rect x="-3.5" y="-7" width="7" height="17" rx="2" fill="%s" stroke="%s" stroke-width="2.5"/>\n'
              % (WHITE, INK, CYAN_LIGHT, CYAN, INK, NAVY, INK))

GIRL = {
    "name": "Girl",
    "thigh": 36, "shin": 37, "foot": 14, "upper": 25, "fore": 24,
    "shoulder": ((0, -38), (8, -37)),
    "leg": girl_leg, "arm": girl_arm, "torso": girl_torso, "head": girl_head, "sheathed": girl_sheathed,
    "sword": {"length": 74, "width": 8, "blade": GIRL_BLADE},
}

BLADE_GLOW = rgrad("bladeGlow", [(0, WHITE, 0.9), (0.4, CYAN, 0.5), (1, CYAN, 0)])


# ---------------------------------------------------------------- effects around the figure


def flame(x, base, w, h, phase, core=True):
    """A tongue of fire standing on (x, base)."""
    out = ""
    layers = [("#ff6a1a", 1.0), ("#ffe84a", 0.62)] + ([("#fff6d8", 0.3)] if core else [])
    for colour, k in layers:
        ww, hh = w * k, h * k
        sway = 6 * math.sin(phase) * k
        d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(x - ww / 2), f(base), f(x - ww * 0.6), f(base - hh * 0.5), f(x - ww * 0.12 + sway), f(base - hh * 0.72),
            f(x + sway * 0.5), f(base - hh * 0.9), f(x + sway * 1.4), f(base - hh),
            f(x + ww * 0.65), f(base - hh * 0.45), f(x + ww / 2), f(base))
        stroke = ' stroke="%s" stroke-width="3" stroke-linejoin="round"' % INK if colour == "#ff6a1a" else ""
        out += '<path d="%s" fill="%s"%s/>\n' % (d, colour, stroke)
    return out


def flakes(seed, n, x0, x1, y0, y1, colours=("#2a2430", "#4a3a40", "#ff7a3a"), size=(3, 7)):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        s = rnd.uniform(*size)
        out += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s" transform="rotate(%d,%s,%s)"/>\n' % (
            f(x), f(y), f(s), f(s), rnd.choice(colours), rnd.randint(0, 89), f(x), f(y))
    return out


def smoke(x, y, k, opacity=0.55):
    out = ""
    for i, (dx, dy, r) in enumerate(((0, 0, 10), (8, -16, 13), (-4, -34, 15), (6, -54, 12))):
        out += '<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>\n' % (
            f(x + dx + 4 * math.sin(k + i)), f(y + dy), f(r), "#4a4450", f2(opacity * (1 - i * 0.18)))
    return out


def aura(cx, cy, rx, ry, strength):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#aura)" opacity="%s"/>\n' % (
        f(cx), f(cy), f(rx), f(ry), f2(strength))


def rays(cx, cy, r0, r1, n, colour=WHITE, opacity=0.8, width=6, spin=0):
    out = ""
    for i in range(n):
        a = math.radians(spin + 360.0 * i / n)
        out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round" opacity="%s"/>\n' % (
            f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)), f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a)),
            colour, f(width), f2(opacity))
    return out


AURA = rgrad("aura", [(0, WHITE, 0.95), (0.35, CYAN_LIGHT, 0.7), (0.75, CYAN, 0.3), (1, CYAN, 0)])
COLUMN = hgrad("column", [(0, "#ffffff", 0), (0.3, CYAN_LIGHT, 0.5), (0.5, "#ffffff", 0.9), (0.7, CYAN_LIGHT, 0.5),
                          (1, "#ffffff", 0)])
FX_DEFS = BLADE_GLOW + AURA + COLUMN

# Colours the figure passes through as it dies or changes.
FIGURE_COLOURS = [CYAN, CYAN_DARK, CYAN_LIGHT, WHITE, NAVY, NAVY_DARK, SKIN, "#c9cdd8", "#e0b08a", GOLD, "#5a6fb0",
                  "#ffffff", "#f08a8a", "#8a2e3e"]
HOT = dict((c, "#fff1c4") for c in FIGURE_COLOURS)
HOT.update({INK: "#ff6a1a", NAVY: "#ffb04a", NAVY_DARK: "#ff9a3a", CYAN: "#ffe08a"})
CHAR = dict((c, "#2a2430") for c in FIGURE_COLOURS)
CHAR.update({CYAN_LIGHT: "#ff7a3a", WHITE: "#3a3040", SKIN: "#3a3036", INK: "#0e0c14"})
SOOT = {CYAN: "#2a6f90", CYAN_DARK: "#1d4a64", WHITE: "#9a9aa4", SKIN: "#8a6a5a", "#c9cdd8": "#6a6a74",
        CYAN_LIGHT: "#ff9a4a", "#e0b08a": "#6a5048"}
BRIGHT = dict((c, "#ffffff") for c in FIGURE_COLOURS)
BRIGHT.update({INK: CYAN, NAVY: CYAN_LIGHT, NAVY_DARK: CYAN_LIGHT})


# ---------------------------------------------------------------- poses


def run_pose(u, lean=8, arm_swing=1.0):
    """The run cycle at `u` (0..1): a foot plants ahead, drives back, then kicks up and swings through."""
    def foot(u):
        u %= 1.0
        if u < 0.5:
            return (124 - 88 * (u / 0.5), 190), 0
        s = (u - 0.5) / 0.5
        x = 36 + 88 * (1 - math.cos(math.pi * s)) / 2 - 22 * math.sin(math.pi * s)
        y = 190 - 44 * math.sin(math.pi * min(1.0, s * 1.25))
        return (x, y), -35 * math.sin(math.pi * s)
    front, ftoe = foot(u)
    back, btoe = foot(u + 0.5)
    hip_y = 118 - 3 * math.cos(4 * math.pi * (u - 0.25))
    c = math.cos(2 * math.pi * u)
    fa = -42 * c * arm_swing
    ba = 42 * c * arm_swing
    return Pose(hip=(101, hip_y), lean=lean, feet=(back, front), toe=(btoe, ftoe),
                arms=((ba, ba + 78), (fa, fa + 78)), hair=10 + 6 * math.sin(2 * math.pi * u * 2))


IDLE = [Pose(hip=(100, 113), lean=3, arms=((8, 18), (-4, 10))),
        Pose(hip=(100, 115), lean=4, arms=((10, 22), (-2, 14)), hair=2)]
RUN = [run_pose(k / 8.0) for k in range(8)]
JUMP = [Pose(hip=(100, 110), lean=6, feet=((80, 188), (118, 166)), arms=((150, 160), (-30, 10)), hair=14),
        Pose(hip=(100, 112), lean=4, feet=((90, 176), (116, 164)), arms=((130, 100), (150, 120)), hair=20)]
DOWN = [Pose(hip=(100, 112), lean=2, feet=((86, 186), (114, 178)), arms=((140, 160), (120, 140)), hair=26, bend=(1, 1)),
        Pose(hip=(100, 113), lean=2, feet=((88, 188), (112, 182)), arms=((125, 150), (135, 160)), hair=30)]
LAND = [Pose(hip=(100, 140), lean=20, feet=((84, 190), (116, 190)), arms=((60, 100), (40, 80)), hair=-4),
        Pose(hip=(100, 128), lean=12, feet=((88, 190), (112, 190)), arms=((30, 50), (20, 40))),
        Pose(hip=(100, 118), lean=6, feet=((90, 190), (110, 190)), arms=((14, 26), (2, 18)))]
SQUAT = [Pose(hip=(100, 126), lean=10, feet=((88, 190), (112, 190)), arms=((20, 40), (10, 40))),
         Pose(hip=(100, 140), lean=16, feet=((86, 190), (116, 190)), arms=((30, 70), (20, 70))),
         Pose(hip=(98, 150), lean=22, feet=((84, 190), (118, 190)), arms=((40, 90), (30, 90)), head=-6)]
SQUAT_UP = [Pose(hip=(99, 138), lean=14, feet=((86, 190), (116, 190)), arms=((25, 60), (15, 55))),
            Pose(hip=(100, 122), lean=8, feet=((90, 190), (110, 190)), arms=((12, 28), (0, 20)))]
STAND_STEP = ((86, 190), (122, 190))
MELEE = [Pose(hip=(97, 116), lean=-6, feet=((88, 190), (114, 190)), arms=((30, 50), (150, 200)), sword=-50),
         Pose(hip=(97, 114), lean=-8, feet=((88, 190), (114, 190)), arms=((40, 70), (172, 188)), sword=-15, face="shout"),
         Pose(hip=(103, 120), lean=14, feet=STAND_STEP, arms=((-20, 10), (100, 96)), sword=75, face="shout",
              trail=((118, 80), 70, -20, 100)),
         Pose(hip=(104, 124), lean=18, feet=STAND_STEP, arms=((-30, 0), (60, 48)), sword=140, face="shout",
              trail=((118, 86), 70, 40, 150)),
         Pose(hip=(103, 120), lean=12, feet=STAND_STEP, arms=((-10, 20), (40, 50)), sword=115),
         Pose(hip=(101, 116), lean=6, feet=((90, 190), (116, 190)), arms=((4, 20), (20, 60)), sword=70)]
MOVE_SWING = [(-60, -30, -100, None), (10, 40, -20, None), (80, 92, 80, ((112, 78), 70, -80, 95)),
              (100, 120, 125, ((112, 78), 70, 40, 140)), (40, 70, 75, None)]


def move_attack(k):
    p = run_pose(k / 8.0, lean=10, arm_swing=0.6)
    upper, fore, blade, trail = MOVE_SWING[k]
    p.arms = (p.arms[0], (upper, fore))
    p.sword = blade
    p.trail = trail
    p.face = "shout" if k in (2, 3) else "calm"
    return p


ATTACK_ON_MOVE = [move_attack(k) for k in range(5)]
CAST = [Pose(hip=(100, 122), lean=14, feet=((86, 190), (116, 190)), arms=((-20, 10), (-40, -70)), sword=-150),
        Pose(hip=(99, 110), lean=-4, feet=((90, 190), (112, 190)), arms=((160, 175), (170, 180)), sword=-2, face="shout"),
        Pose(hip=(99, 108), lean=-6, feet=((90, 190), (112, 190)), arms=((168, 178), (175, 182)), sword=4, face="shout"),
        Pose(hip=(104, 124), lean=18, feet=STAND_STEP, arms=((60, 80), (84, 90)), sword=100, face="shout",
             trail=((118, 84), 70, -10, 120)),
        Pose(hip=(104, 124), lean=16, feet=STAND_STEP, arms=((30, 40), (50, 50)), sword=140),
        Pose(hip=(101, 117), lean=8, feet=((90, 190), (116, 190)), arms=((8, 20), (20, 60)), sword=80)]
LYING = Pose(hip=(100, 113), lean=0, feet=((112, 178), (124, 172)), arms=((150, 120), (175, 190)), face="shut",
             turn=(-90, (100, 190)), shift=(96, -20), hair=-20)
FALL = [Pose(hip=(95, 114), lean=-16, feet=((90, 190), (112, 190)), arms=((110, 140), (130, 150)), face="hurt", head=-10),
        Pose(hip=(92, 130), lean=-26, feet=((90, 190), (116, 190)), arms=((130, 150), (150, 170)), face="hurt", head=-14,
             hair=-8),
        Pose(hip=(100, 113), lean=-6, feet=((98, 190), (110, 190)), arms=((140, 150), (160, 170)), face="hurt",
             turn=(-40, (104, 192)), shift=(24, 0), hair=-12),
        Pose(hip=(100, 113), lean=-2, feet=((97, 190), (110, 189)), arms=((145, 130), (168, 180)), face="shut",
             turn=(-72, (102, 190)), shift=(70, -10), hair=-16),
        LYING]
KNEEL = Pose(hip=(96, 150), lean=10, feet=((82, 190), (120, 190)), arms=((20, 30), (40, 60)), face="shut", head=-8)
RISE = Pose(hip=(100, 122), lean=6, feet=((90, 190), (112, 190)), arms=((30, 60), (60, 90)), face="calm", head=-10)
TALL = Pose(hip=(100, 112), lean=0, arms=((30, 40), (-30, -10)), face="shout", hair=4)
FLAIL = Pose(hip=(98, 112), lean=-6, feet=((88, 190), (114, 190)), arms=((160, 120), (150, 100)), face="hurt", head=-6)
CHARRED_KNEEL = Pose(hip=(100, 150), lean=30, feet=((84, 190), (118, 190)), arms=((60, 40), (80, 60)), face="shut",
                     head=14)
FACE_DOWN = Pose(hip=(100, 113), lean=0, feet=((84, 178), (92, 174)), arms=((-20, -40), (10, 40)), face="shut",
                 turn=(90, (100, 190)), shift=(-98, -32))
FALL_FORWARD = Pose(hip=(100, 113), lean=10, feet=((94, 190), (110, 190)), arms=((60, 80), (90, 100)), face="shut",
                    turn=(45, (100, 192)), shift=(-52, -6))


def sheet_of(style, poses, palette=None, pre="", post="", w=200):
    for p in poses:
        if p.sword is not None and p.sword > 30 and not p.turn:
            p.shift = (-24 if p.sword > 60 else -16, 0)
    body = pre + "".join(figure(style, p, palette) for p in poses) + post
    return svg(w, 200, "0.5 0", body, FX_DEFS)


def crescent(cx, cy, h, thick, opacity=1.0):
    """A wave's crescent standing at (cx, cy), bulging forward."""
    top, bot = (cx - thick * 0.6, cy - h / 2), (cx - thick * 0.6, cy + h / 2)
    d = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(top[0]), f(top[1]), f(cx + thick * 1.6), f(cy), f(bot[0]), f(bot[1]), f(cx + thick * 0.2), f(cy), f(top[0]), f(top[1]))
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round" opacity="%s"/>\n' % (d, CYAN, INK, f2(opacity)) +
            '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" opacity="%s"/>\n' % (
                f(top[0] + 4), f(top[1] + 10), f(cx + thick * 0.95), f(cy), f(bot[0] + 4), f(bot[1] - 10), WHITE, f2(opacity)))


def character_frames(style):
    """Every frame of one runner, by name."""
    n = style["name"]
    frames = {}
    for i, p in enumerate(IDLE):
        frames["Idle%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(RUN):
        frames["Run%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(JUMP):
        frames["Jump%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(DOWN):
        frames["DownJump%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(LAND):
        frames["Landing%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(SQUAT):
        frames["SquatDown%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(SQUAT_UP):
        frames["SquatUp%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(MELEE):
        frames["Attack%d" % (i + 1)] = sheet_of(style, [p])
    for i, p in enumerate(ATTACK_ON_MOVE):
        frames["AttackOnMove%d" % (i + 1)] = sheet_of(style, [p])
    # The plain fall.
    for i, p in enumerate(FALL):
        frames["Death%d" % (i + 1)] = sheet_of(style, [p])
    # Burnt through by a laser: white-hot, then charcoal with glowing seams, then it crumbles to ash.
    jolt = Pose(hip=(98, 112), lean=-8, feet=((90, 190), (112, 190)), arms=((-40, -60), (-30, -50)), face="hurt", head=-12)
    beam = '<path d="M0,96 L200,104" stroke="#ff3050" stroke-width="10" opacity="0.7"/>\n<path d="M0,96 L200,104" stroke="#ffffff" stroke-width="3"/>\n'
    frames["LaserDeath1"] = sheet_of(style, [jolt], post=beam + flakes(1, 6, 80, 130, 80, 120, ("#ffb04a", "#ffffff")))
    frames["LaserDeath2"] = sheet_of(style, [jolt], HOT, pre=aura(100, 110, 80, 96, 0.5),
                                     post=flakes(2, 10, 70, 140, 40, 140, ("#ffb04a", "#fff1c4")))
    frames["LaserDeath3"] = sheet_of(style, [jolt], CHAR, post=flakes(3, 16, 60, 150, 10, 120))
    crumble = Pose(hip=(98, 112), lean=-8, feet=((90, 190), (112, 190)), arms=((-40, -60), (-30, -50)), face="shut",
                   head=-12, turn=(0, (100, 196)))
    frames["LaserDeath4"] = svg(200, 200, "0.5 0",
                                '<g transform="translate(0,78) scale(1,0.6)">\n' + figure(style, crumble, CHAR) + "</g>\n" +
                                flakes(4, 30, 50, 160, 0, 150) + ash(100, 196, 46, 12), FX_DEFS)
    frames["LaserDeath5"] = svg(200, 200, "0.5 0", ash(100, 196, 60, 22) + flakes(5, 22, 50, 160, 0, 120), FX_DEFS)
    frames["LaserDeath6"] = svg(200, 200, "0.5 0", ash(100, 196, 62, 24, embers=0.5) + smoke(100, 150, 1.0, 0.35) +
                                flakes(6, 6, 60, 140, 20, 90), FX_DEFS)
    # Caught by fire: flames climb, the body chars and falls forward, smoking.
    frames["FireDeath1"] = sheet_of(style, [FLAIL], post=flame(92, 196, 40, 60, 0) + flame(116, 196, 34, 48, 1.5))
    frames["FireDeath2"] = sheet_of(style, [FLAIL], SOOT, post=flame(88, 196, 46, 110, 1) + flame(114, 196, 44, 130, 2.6) +
                                    flame(102, 150, 30, 60, 0.4))
    frames["FireDeath3"] = sheet_of(style, [CHARRED_KNEEL], CHAR, post=flame(84, 196, 40, 80, 2) +
                                    flame(120, 196, 40, 96, 0.7) + flame(106, 140, 30, 50, 3))
    frames["FireDeath4"] = sheet_of(style, [FALL_FORWARD], CHAR, post=flame(96, 196, 44, 70, 1.2) + flame(140, 196, 34, 50, 2))
    frames["FireDeath5"] = sheet_of(style, [FACE_DOWN], CHAR, post=flame(70, 196, 30, 40, 0.3) + flame(120, 196, 26, 34, 2) +
                                    smoke(96, 150, 0.5))
    frames["FireDeath6"] = sheet_of(style, [FACE_DOWN], CHAR, post=smoke(80, 160, 2.0, 0.45) + smoke(130, 166, 3.0, 0.3))
    # Revival: a column of light lifts the runner back to its feet.
    col = lambda a: '<rect x="40" y="0" width="120" height="200" fill="url(#column)" opacity="%s"/>\n' % f2(a)
    frames["Res1"] = sheet_of(style, [LYING], pre=col(0.35))
    frames["Res2"] = sheet_of(style, [LYING], pre=col(0.9), post=rays(100, 170, 30, 60, 8, CYAN_LIGHT, 0.6, 4))
    frames["Res3"] = sheet_of(style, [KNEEL], pre=col(1.0) + aura(100, 130, 70, 80, 0.6))
    frames["Res4"] = sheet_of(style, [RISE], pre=col(0.9) + aura(100, 110, 76, 96, 0.5))
    frames["Res5"] = sheet_of(style, [TALL], pre=col(0.5), post=sparkle(46, 60, 10) + sparkle(150, 40, 12) + sparkle(160, 130, 8))
    frames["Res6"] = sheet_of(style, [IDLE[0]], pre=col(0.15), post=sparkle(40, 90, 7, opacity=0.6) + sparkle(156, 70, 8, opacity=0.6))
    return frames


def ash(x, base, w, h, embers=1.0):
    out = '<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="#4a4450" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (
        f(x - w), f(base), f(x - w * 0.4), f(base - h * 1.2), f(x), f(base - h), f(x + w * 0.5), f(base - h * 1.3), f(x + w), f(base), INK)
    out += '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="#6a6470" stroke-width="4" stroke-linecap="round"/>\n' % (
        f(x - w * 0.6), f(base - h * 0.5), f(x - w * 0.3), f(base - h * 0.95), f(x), f(base - h * 0.8))
    rnd = random.Random(int(w * 10 + h))
    for _ in range(int(7 * embers) + 1):
        ex, ey = rnd.uniform(x - w * 0.7, x + w * 0.7), rnd.uniform(base - h * 0.8, base - 3)
        out += '<circle cx="%s" cy="%s" r="%s" fill="#ff7a3a" opacity="%s"/>\n' % (f(ex), f(ey), f(rnd.uniform(2, 3.5)), f2(0.5 + 0.5 * embers))
    return out


def man_ulty_frames():
    s = MAN
    out = {}
    out["Ulty1"] = sheet_of(s, [CAST[0]], pre=aura(100, 120, 60, 70, 0.35))
    out["Ulty2"] = sheet_of(s, [CAST[1]], pre=aura(100, 90, 86, 100, 0.7), post=rays(104, 20, 10, 26, 8, WHITE, 0.9, 4))
    out["Ulty3"] = sheet_of(s, [CAST[2]], pre=aura(100, 80, 96, 100, 0.95),
                            post=rays(104, 16, 8, 30, 10, WHITE, 1.0, 5, spin=18) + sparkle(60, 40, 9) + sparkle(150, 60, 11))
    out["Ulty4"] = sheet_of(s, [CAST[3]], pre=aura(120, 110, 80, 90, 0.6), post=crescent(164, 110, 140, 20))
    out["Ulty5"] = sheet_of(s, [CAST[4]], pre=aura(130, 110, 70, 80, 0.35), post=crescent(176, 108, 130, 16, 0.6))
    out["Ulty6"] = sheet_of(s, [CAST[5]])
    return out


# ---------------------------------------------------------------- the girl's dragon form (300 x 200)

WINGS = {
    # wrist, then the three finger tips, from the front edge to the back one
    "up": ((170, 40), ((220, 14), (168, 8), (116, 22))),
    "mid": ((176, 64), ((236, 46), (156, 30), (98, 54))),
    "down": ((172, 122), ((214, 176), (168, 190), (120, 164))),
    "lift": ((174, 50), ((230, 22), (164, 12), (106, 32))),
}


def wing(shape, root, dx, dy, membrane, bone):
    (wx, wy), tips = WINGS[shape]
    wx, wy = wx + dx, wy + dy
    t = [(x + dx, y + dy) for x, y in tips]
    tail = (root[0] - 44, root[1] + 8)
    d = "M%s,%s L%s,%s L%s,%s" % (f(root[0]), f(root[1]), f(wx), f(wy), f(t[0][0]), f(t[0][1]))
    prev = t[0]
    for p in t[1:] + [tail]:
        mx, my = (prev[0] + p[0]) / 2, (prev[1] + p[1]) / 2
        # Scallops bow in towards the wrist.
        cx, cy = mx + (wx - mx) * 0.3, my + (wy - my) * 0.3
        d += " Q%s,%s %s,%s" % (f(cx), f(cy), f(p[0]), f(p[1]))
        prev = p
    d += " Z"
    out = '<path d="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (d, membrane, INK)
    for p in t:
        out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % (f(wx), f(wy), f(p[0]), f(p[1]), bone)
    out += stroke_line([root, (wx, wy)], bone, 9, ink_extra=6)
    return out


def dragon(shape, bob=0, palette=None, extra=""):
    y = bob
    out = '<g transform="translate(0,%s)">\n' % f(y)
    out += wing(shape, (150, 96), 14, -8, NAVY_DARK, CYAN_DARK)
    # Tail: a tapering curl behind, a finned tip.
    out += ('<path d="M112,112 Q70,100 48,124 Q30,144 10,128 Q34,138 46,116 Q66,88 116,92 Z" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n'
            % (CYAN, INK))
    out += '<path d="M18,130 L2,112 L8,140 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (NAVY, INK)
    # Hind leg, tucked.
    out += stroke_line([(130, 124), (122, 146), (108, 150)], CYAN_DARK, 14)
    out += '<path d="M104,146 L96,150 L104,156 Z" fill="%s" stroke="%s" stroke-width="3"/>\n' % (WHITE, INK)
    # Body and neck in one: a long teardrop rising to the head.
    out += ('<path d="M104,100 Q140,78 190,88 Q214,70 226,56 L246,70 Q232,96 212,114 Q176,138 130,130 Q100,124 104,100 Z" '
            'fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (CYAN, INK))
    # Belly plates.
    out += ('<path d="M118,124 Q160,134 204,112 Q222,96 236,76" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n' % WHITE)
    for x, yy in ((140, 128), (166, 126), (190, 116), (212, 100)):
        out += '<path d="M%s,%s l-4,-9" stroke="#c9cdd8" stroke-width="3" stroke-linecap="round"/>\n' % (f(x), f(yy))
    out += '<path d="M118,98 Q150,82 186,90" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n' % CYAN_LIGHT
    # Back spines, rounded.
    for x, yy in ((124, 92), (144, 85), (164, 84), (184, 86), (202, 76)):
        out += '<path d="M%s,%s Q%s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (
            f(x - 8), f(yy + 4), f(x - 6), f(yy - 14), f(x + 8), f(yy + 1), WHITE, INK)
    # Fore leg reaching forward.
    out += stroke_line([(196, 112), (206, 132), (222, 134)], CYAN_DARK, 12)
    out += '<path d="M222,128 L232,134 L222,140 Z" fill="%s" stroke="%s" stroke-width="3"/>\n' % (WHITE, INK)
    # Head: a round brow, a blunt snout, swept-back horns.
    out += ('<path d="M238,38 Q220,18 202,26 Q222,28 230,46 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            % (WHITE, INK))
    out += ('<path d="M222,54 Q224,32 248,34 Q268,36 284,50 Q296,56 292,66 Q286,74 266,74 L250,80 Q230,80 222,54 Z" '
            'fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>\n' % (CYAN, INK))
    out += '<path d="M254,72 Q272,76 288,66" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % INK
    out += '<path d="M232,44 Q244,36 262,40" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % CYAN_LIGHT
    out += '<ellipse cx="254" cy="50" rx="8" ry="7" fill="%s" stroke="%s" stroke-width="3"/>\n' % (WHITE, INK)
    out += '<ellipse cx="257" cy="50" rx="3.5" ry="5" fill="%s"/>\n' % NAVY
    out += '<circle cx="284" cy="56" r="2.5" fill="%s"/>\n' % INK
    out += ('<path d="M236,36 Q234,14 214,8 Q226,24 226,40 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
            % (CYAN_LIGHT, INK))
    out += wing(shape, (160, 94), 0, 0, NAVY, CYAN_LIGHT)
    out += "</g>\n"
    out = recolour(out, palette)
    return out + extra


DRAGON_FLIGHT = [("up", -2), ("mid", -1), ("down", 4), ("lift", 1)]


def girl_ulty_frames():
    s = GIRL
    out = {}
    crouch = Pose(hip=(100, 124), lean=16, feet=((86, 190), (116, 190)), arms=((40, 70), (30, 60)), head=-6)
    spread = Pose(hip=(100, 108), lean=-6, feet=((92, 190), (110, 190)), arms=((150, 170), (130, 150)), face="shout", hair=24)
    out["Ulty1"] = sheet_of(s, [crouch], pre=aura(100, 130, 64, 70, 0.4))
    out["Ulty2"] = sheet_of(s, [spread], pre=aura(100, 100, 92, 100, 0.8), post=rays(100, 100, 70, 96, 12, WHITE, 0.8, 5))
    out["Ulty3"] = sheet_of(s, [spread], BRIGHT, pre=aura(100, 100, 100, 100, 1.0),
                            post=rays(100, 100, 60, 100, 16, WHITE, 0.9, 6, spin=11))
    glow = '<ellipse cx="150" cy="110" rx="150" ry="96" fill="url(#aura)"/>\n'
    out["Ulty4"] = svg(300, 200, "0.5 0", glow + dragon("lift", 0, BRIGHT) + rays(150, 100, 80, 130, 16, WHITE, 0.8, 6), FX_DEFS)
    out["Ulty5"] = svg(300, 200, "0.5 0", '<ellipse cx="150" cy="110" rx="140" ry="90" fill="url(#aura)" opacity="0.5"/>\n' +
                       dragon("up", -2) + sparkle(40, 40, 12) + sparkle(270, 150, 10) + sparkle(120, 180, 9), FX_DEFS)
    for i, (shape, bob) in enumerate(DRAGON_FLIGHT):
        out["Dragon%d" % (i + 1)] = svg(300, 200, "0.5 0", dragon(shape, bob), FX_DEFS)
    # Back to her own shape.
    out["UltyOff1"] = svg(300, 200, "0.5 0", '<ellipse cx="150" cy="110" rx="130" ry="90" fill="url(#aura)" opacity="0.6"/>\n' +
                          dragon("mid", 0), FX_DEFS)
    out["UltyOff2"] = svg(300, 200, "0.5 0", glow + dragon("down", 2, BRIGHT) + rays(150, 100, 80, 130, 16, WHITE, 0.8, 6, 8), FX_DEFS)
    out["UltyOff3"] = sheet_of(s, [spread], BRIGHT, pre=aura(100, 100, 100, 100, 1.0),
                               post=rays(100, 100, 60, 100, 16, WHITE, 0.9, 6))
    out["UltyOff4"] = sheet_of(s, [RISE], pre=aura(100, 110, 80, 96, 0.5), post=sparkle(40, 60, 10) + sparkle(160, 50, 9))
    return out


# ---------------------------------------------------------------- the drone (120 x 90, centred)


def drone(blades=0, bob=0, charge=0.0, recoil=0, flash=False, palette=None, opacity=1.0):
    x0, y0 = -recoil, bob
    out = '<g transform="translate(%s,%s)" opacity="%s">\n' % (f(x0), f(y0), f2(opacity))
    # Rotor arms and spinning rotors on top.
    for rx in (34, 86):
        out += stroke_line([(60, 40), (rx, 22)], NAVY, 6, ink_extra=6)
        out += '<rect x="%s" y="14" width="6" height="10" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(rx - 3), NAVY, INK)
        if blades == 0:
            out += '<path d="M%s,14 L%s,14" stroke="%s" stroke-width="9" stroke-linecap="round"/>\n' % (f(rx - 22), f(rx + 22), INK)
            out += '<path d="M%s,14 L%s,14" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (f(rx - 20), f(rx + 20), WHITE)
        else:
            out += '<ellipse cx="%s" cy="14" rx="22" ry="5" fill="%s" opacity="0.55" stroke="%s" stroke-width="2"/>\n' % (f(rx), CYAN_LIGHT, INK)
            out += '<path d="M%s,14 L%s,14" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (f(rx - 8), f(rx + 8), WHITE)
    # The body: a rounded pod, navy below.
    out += '<path d="M18,48 Q20,26 60,26 Q102,26 106,48 Q104,70 60,72 Q18,70 18,48 Z" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (CYAN, INK)
    out += '<path d="M24,56 Q60,64 100,56 Q96,70 60,71 Q26,70 24,56 Z" fill="%s"/>\n' % NAVY
    out += '<path d="M30,38 Q44,30 62,31" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % CYAN_LIGHT
    # The eye looks where it shoots.
    out += '<circle cx="80" cy="46" r="12" fill="%s" stroke="%s" stroke-width="4"/>\n' % (WHITE, INK)
    out += '<circle cx="84" cy="46" r="6" fill="%s"/>\n' % (CYAN if charge > 0 else NAVY)
    out += '<circle cx="86" cy="43" r="2" fill="#ffffff"/>\n'
    # The gun under the nose.
    out += '<rect x="84" y="62" width="24" height="9" rx="3" fill="%s" stroke="%s" stroke-width="4"/>\n' % (NAVY, INK)
    if charge > 0:
        out += '<circle cx="110" cy="66" r="%s" fill="url(#muzzle)"/>\n' % f(8 + 10 * charge)
    if flash:
        out += '<circle cx="112" cy="66" r="16" fill="url(#muzzle)"/>\n'
        out += rays(112, 66, 6, 15, 6, WHITE, 0.9, 3)
    out += "</g>\n"
    return recolour(out, palette)


MUZZLE = rgrad("muzzle", [(0, "#ffffff", 1), (0.4, CYAN_LIGHT, 0.8), (1, CYAN, 0)])


def drone_frames():
    d = {}
    for i, (blades, bob) in enumerate(((0, 0), (1, -2), (0, -3), (1, -1))):
        d["Idle%d" % (i + 1)] = svg(120, 90, "0.5 0.5", drone(blades, bob), MUZZLE)
    d["Attack1"] = svg(120, 90, "0.5 0.5", drone(0, 0, charge=0.5), MUZZLE)
    d["Attack2"] = svg(120, 90, "0.5 0.5", drone(1, 0, recoil=4, flash=True), MUZZLE)
    d["Attack3"] = svg(120, 90, "0.5 0.5", drone(0, -1, recoil=2, charge=0.2), MUZZLE)
    d["Attack4"] = svg(120, 90, "0.5 0.5", drone(1, -2), MUZZLE)
    # Revival: the drone flickers in from light and settles.
    d["Res1"] = svg(120, 90, "0.5 0.5", '<circle cx="60" cy="48" r="40" fill="url(#muzzle)" opacity="0.7"/>\n' + sparkle(30, 30, 8) + sparkle(92, 70, 7), MUZZLE)
    d["Res2"] = svg(120, 90, "0.5 0.5", '<circle cx="60" cy="48" r="44" fill="url(#muzzle)" opacity="0.8"/>\n' + drone(1, 0, palette=BRIGHT, opacity=0.8), MUZZLE)
    d["Res3"] = svg(120, 90, "0.5 0.5", drone(0, 0, opacity=0.6) + sparkle(20, 24, 8) + sparkle(100, 20, 8), MUZZLE)
    d["Res4"] = svg(120, 90, "0.5 0.5", '<circle cx="60" cy="48" r="44" fill="url(#muzzle)" opacity="0.3"/>\n' + drone(1, -2) + sparkle(16, 70, 6), MUZZLE)
    return d


# ---------------------------------------------------------------- the shield (200 x 200, at the feet)


def shield_frame(k, boom=0.0):
    shimmer = 360.0 * k / 4
    defs = rgrad("bubble", [(0, CYAN, 0.05), (0.7, CYAN, 0.16 + boom * 0.3), (0.92, CYAN_LIGHT, 0.45 + boom * 0.4), (1, "#ffffff", 0.8)])
    out = '<ellipse cx="100" cy="102" rx="%s" ry="%s" fill="url(#bubble)"/>\n' % (f(90 + boom * 6), f(94 + boom * 4))
    out += '<ellipse cx="100" cy="102" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.85"/>\n' % (
        f(90 + boom * 6), f(94 + boom * 4), CYAN_LIGHT, f(4 + boom * 4))
    # A bright band sweeps round the bubble.
    out += '<g transform="rotate(%s,100,102)">\n' % f(shimmer - 40)
    out += '<path d="M38,60 Q70,18 122,14" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.75"/>\n'
    out += '<path d="M30,86 Q32,74 38,66" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.5"/>\n'
    out += "</g>\n"
    # Hexes faintly printed on it.
    for i, (hx, hy) in enumerate(((70, 70), (130, 62), (100, 130), (56, 128), (146, 118))):
        if (i + k) % 2:
            continue
        hexagon = " ".join("%s,%s" % (f(hx + 14 * math.cos(math.radians(60 * j))), f(hy + 14 * math.sin(math.radians(60 * j)))) for j in range(6))
        out += '<polygon points="%s" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.35"/>\n' % hexagon
    if boom > 0:
        out += '<ellipse cx="100" cy="102" rx="94" ry="98" fill="#ffffff" opacity="%s"/>\n' % f2(0.45 * boom)
        out += rays(100, 102, 80, 100, 12, "#ffffff", 0.8 * boom, 5, spin=15 * k)
    return svg(200, 200, "0.5 0", out, defs)


# ---------------------------------------------------------------- the shots


def laser_bolt(k):
    defs = rgrad("halo", [(0, "#ffffff", 0.9), (0.45, CYAN, 0.55), (1, CYAN, 0)])
    out = '<ellipse cx="42" cy="15" rx="%s" ry="%s" fill="url(#halo)"/>\n' % (f(38 + 2 * k), f(14 + k))
    out += '<path d="M10,15 Q12,8 24,8 L60,9 L76,15 L60,21 L24,22 Q12,22 10,15 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n' % (CYAN, INK)
    out += '<path d="M20,15 L64,15" stroke="#ffffff" stroke-width="%s" stroke-linecap="round"/>\n' % f(5 - k)
    out += '<path d="M2,12 L10,12 M0,18 L8,18" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.8"/>\n' % CYAN_LIGHT
    return svg(80, 30, "0.5 0.5", out, defs)


def laser_hit(k):
    defs = rgrad("halo", [(0, "#ffffff", 1), (0.4, CYAN_LIGHT, 0.7), (1, CYAN, 0)])
    r = (8, 14, 18, 20)[k]
    fade = (1, 0.9, 0.6, 0.3)[k]
    out = '<circle cx="40" cy="15" r="%s" fill="url(#halo)" opacity="%s"/>\n' % (f(r + 6), f2(fade))
    out += '<circle cx="40" cy="15" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>\n' % (f(r * 0.7), CYAN_LIGHT, f(4 - k * 0.8), f2(fade))
    out += rays(40, 15, r * 0.6, r * 0.6 + 6 + 2 * k, 6, "#ffffff", fade, 3, spin=20 * k)
    return svg(80, 30, "0.5 0.5", out, defs)


def wave_frame(k):
    defs = rgrad("halo", [(0, "#ffffff", 0.6), (0.5, CYAN, 0.35), (1, CYAN, 0)])
    out = '<ellipse cx="90" cy="110" rx="70" ry="108" fill="url(#halo)"/>\n'
    out += crescent(104 + k, 110, 196, 34)
    for i, (dy, ln) in enumerate(((-50, 40), (0, 60), (48, 36))):
        sx = 26 + 10 * ((i + k) % 3)
        out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n' % (
            f(sx), f(110 + dy), f(sx + ln), f(110 + dy), CYAN_LIGHT)
    out += sparkle(132, 40 + 20 * k, 8) + sparkle(136, 176 - 18 * k, 6)
    return svg(160, 220, "0.5 0.5", out, defs)


def wave_hit(k):
    defs = rgrad("halo", [(0, "#ffffff", 0.8), (0.5, CYAN, 0.4), (1, CYAN, 0)])
    fade = (1, 0.75, 0.5, 0.25)[k]
    out = '<ellipse cx="96" cy="110" rx="%s" ry="%s" fill="url(#halo)" opacity="%s"/>\n' % (f(60 + 10 * k), f(100 + 6 * k), f2(fade))
    rnd = random.Random(40 + k)
    for i in range(7):
        y = 30 + i * 26 + rnd.uniform(-6, 6)
        x = 104 + 12 * k + rnd.uniform(-8, 8) - abs(i - 3) * 8
        out += '<path d="M%s,%s l%s,%s l%s,%s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" opacity="%s"/>\n' % (
            f(x), f(y), f(14 - k), f(8), f(-16 + k), f(6), CYAN, INK, f2(fade))
    out += rays(110, 110, 30 + 8 * k, 50 + 12 * k, 10, "#ffffff", fade, 4)
    return svg(160, 220, "0.5 0.5", out, defs)


# ---------------------------------------------------------------- the pick-ups


BOB = (0, -2, -4, -4, -2, 0)


def coin_shape(cx, cy, squash=1.0):
    rx = 22 * squash
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="22" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(cx), f(cy), f(rx), GOLD_DARK, INK)
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="18" fill="%s"/>\n' % (f(cx - 1 * squash), f(cy - 1), f(rx * 0.82), GOLD)
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="11" fill="none" stroke="%s" stroke-width="3"/>\n' % (f(cx), f(cy), f(rx * 0.5), GOLD_DARK)
    out += '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (
        f(cx - rx * 0.7), f(cy - 6), f(cx - rx * 0.55), f(cy - 16), f(cx - rx * 0.1), f(cy - 18), GOLD_LIGHT)
    return out


def box_shape(cx, cy, lid=0):
    out = '<rect x="%s" y="%s" width="48" height="40" rx="5" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(cx - 24), f(cy - 14), GOLD_DARK, INK)
    out += '<rect x="%s" y="%s" width="40" height="32" rx="3" fill="%s"/>\n' % (f(cx - 20), f(cy - 10), GOLD)
    # A charge bolt on the side: what it gives the drone.
    out += '<path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (
        f(cx + 3), f(cy - 8), f(cx - 9), f(cy + 8), f(cx - 1), f(cy + 8), f(cx - 4), f(cy + 20), f(cx + 9), f(cy + 3), f(cx + 1), f(cy + 3), WHITE, INK)
    out += '<g transform="translate(0,%s) rotate(%s,%s,%s)">\n' % (f(-lid * 10), f(-lid * 25), f(cx - 26), f(cy - 14))
    out += '<rect x="%s" y="%s" width="56" height="12" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(cx - 28), f(cy - 24), GOLD, INK)
    out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (f(cx - 22), f(cy - 21), f(cx + 10), f(cy - 21), GOLD_LIGHT)
    out += "</g>\n"
    return out


def scroll_shape(cx, cy):
    out = '<rect x="%s" y="%s" width="40" height="30" fill="#fff4d6" stroke="%s" stroke-width="4"/>\n' % (f(cx - 20), f(cy - 15), INK)
    out += '<path d="M%s,%s L%s,%s M%s,%s L%s,%s" stroke="#d9c49a" stroke-width="3" stroke-linecap="round"/>\n' % (
        f(cx - 12), f(cy - 5), f(cx + 12), f(cy - 5), f(cx - 12), f(cy + 4), f(cx + 8), f(cy + 4))
    for x in (cx - 24, cx + 24):
        out += '<rect x="%s" y="%s" width="10" height="40" rx="5" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(x - 5), f(cy - 20), GOLD, INK)
        out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % (f(x - 1), f(cy - 14), f(x - 1), f(cy + 12), GOLD_LIGHT)
    out += '<rect x="%s" y="%s" width="8" height="32" fill="%s" stroke="%s" stroke-width="3"/>\n' % (f(cx - 4), f(cy - 16), GOLD_DARK, INK)
    return out


def shield_box_shape(cx, cy):
    out = '<rect x="%s" y="%s" width="50" height="50" rx="8" fill="%s" stroke="%s" stroke-width="4"/>\n' % (f(cx - 25), f(cy - 25), GOLD_DARK, INK)
    out += '<rect x="%s" y="%s" width="42" height="42" rx="6" fill="%s"/>\n' % (f(cx - 21), f(cy - 22), GOLD)
    out += ('<path d="M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" fill="%s" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>\n'
            % (f(cx), f(cy - 16), f(cx + 8), f(cy - 11), f(cx + 15), f(cy - 12), f(cx + 16), f(cy + 6), f(cx), f(cy + 17),
               f(cx - 16), f(cy + 6), f(cx - 15), f(cy - 12), f(cx - 8), f(cy - 11), f(cx), f(cy - 16), WHITE, INK))
    out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n' % (f(cx), f(cy - 8), f(cx), f(cy + 8), CYAN)
    out += '<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % (f(cx - 19), f(cy - 18), f(cx - 10), f(cy - 20), GOLD_LIGHT)
    return out


def item_frames(name, shape, size, burst):
    frames = {}
    c = size / 2
    glow = rgrad("glow", [(0, "#ffffff", 0.6), (0.5, GOLD, 0.3), (1, GOLD, 0)])
    for i, dy in enumerate(BOB):
        body = '<circle cx="%s" cy="%s" r="%s" fill="url(#glow)"/>\n' % (f(c), f(c + dy), f(c))
        body += shape(c, c + dy, i)
        if i in (1, 4):
            body += sparkle(c + c * 0.5, c + dy - c * 0.5, 6)
        frames["%s%d" % (name, i + 1)] = svg(size, size, "0.5 0.5", body, glow)
    burst_rgrad = rgrad("glow", [(0, "#ffffff", 0.9), (0.5, GOLD_LIGHT, 0.5), (1, GOLD, 0)])
    for k in range(3):
        fade = (1.0, 0.7, 0.35)[k]
        body = '<circle cx="%s" cy="%s" r="%s" fill="url(#glow)" opacity="%s"/>\n' % (f(c), f(c), f(c * (0.6 + 0.2 * k)), f2(fade))
        if k == 0:
            body += '<g transform="translate(%s,%s) scale(1.18)">\n%s</g>\n' % (f(-c * 0.18), f(-c * 0.18), shape(c, c, 0))
        body += rays(c, c, c * (0.3 + 0.15 * k), c * (0.55 + 0.2 * k), 8 if burst else 6, "#ffffff", fade, 4 if burst else 3, spin=22 * k)
        if burst:
            body += rays(c, c, c * (0.2 + 0.2 * k), c * (0.4 + 0.22 * k), 8, GOLD_LIGHT, fade, 5, spin=22 * k + 22)
        for j in range(4):
            a = math.radians(45 + 90 * j + 15 * k)
            rr = c * (0.35 + 0.25 * k)
            body += sparkle(c + rr * math.cos(a), c + rr * math.sin(a), 7 - k, "#ffffff", fade)
        frames["%s%s%d" % (name, "Boom" if burst else "Pick", k + 1)] = svg(size, size, "0.5 0.5", body, burst_rgrad)
    return frames


# ---------------------------------------------------------------- controllers


def runner_controller(name):
    folder = "Sprites/Player/%s/" % name
    dragon = name == "Girl"
    states = [
        state("Idle"), state("Run"), state("Jump", loop=False), state("DownJump"),
        state("LendingJump", loop=False, nxt="Idle"), state("SquatDown", loop=False),
        state("SquatUp", loop=False, nxt="Idle"), state("MeeleAttack", loop=False, nxt="Idle"),
        state("AttackOnMove", loop=False, nxt="Run"),
        # The dragon's change plays once, then she flies until the code calls the form off.
        state("Ulty", loop=False, nxt="DragonFly" if dragon else "Idle"),
        state("UltyOff", loop=False, nxt="Idle"),
        state("Death", loop=False), state("Death2", loop=False), state("Death3", loop=False),
        state("Res", loop=False, nxt="Idle"),
    ]
    clips = [
        clip("Idle", [frames_track(folder, numbered("Idle", 2), 2)]),
        clip("Run", [frames_track(folder, numbered("Run", 8), 12)]),
        clip("Jump", [frames_track(folder, numbered("Jump", 2), 8)]),
        clip("DownJump", [frames_track(folder, numbered("DownJump", 2), 6)]),
        clip("LendingJump", [frames_track(folder, numbered("Landing", 3), 15)], length=0.2),
        clip("SquatDown", [frames_track(folder, numbered("SquatDown", 3), 20)], length=0.15),
        clip("SquatUp", [frames_track(folder, numbered("SquatUp", 2), 20)], length=0.1),
        clip("MeeleAttack", [frames_track(folder, numbered("Attack", 6), 12)], length=0.5),
        clip("AttackOnMove", [frames_track(folder, numbered("AttackOnMove", 5), 12)], length=5 / 12.0),
        clip("Death", [frames_track(folder, numbered("Death", 5), 10)], length=0.5),
        clip("Death2", [frames_track(folder, numbered("LaserDeath", 6), 10)], length=0.6),
        clip("Death3", [frames_track(folder, numbered("FireDeath", 6), 8)], length=0.75),
        clip("Res", [keys_track(folder, [(0, "Res1"), (0.35, "Res2"), (0.7, "Res3"), (1.05, "Res4"), (1.4, "Res5"),
                                         (1.75, "Res6")])], length=2.0),
    ]
    if dragon:
        states.append(state("DragonFly"))
        clips += [
            clip("Ulty", [keys_track(folder, [(0, "Ulty1"), (0.1, "Ulty2"), (0.2, "Ulty3"), (0.3, "Ulty4"), (0.45, "Ulty5")])],
                 length=0.6, events=[(0.1, "UltyEffect"), (0.3, "DragonUlty")]),
            clip("DragonFly", [frames_track(folder, numbered("Dragon", 4), 10)]),
            clip("UltyOff", [keys_track(folder, [(0, "UltyOff1"), (0.25, "UltyOff2"), (0.5, "UltyOff3"), (0.75, "UltyOff4")])],
                 length=1.0),
        ]
    else:
        clips += [
            clip("Ulty", [frames_track(folder, numbered("Ulty", 6), 10)], length=0.6,
                 events=[(0.1, "UltyEffect"), (0.3, "CreateWave")]),
            # Only the dragon form is ever called off; here it is a moment of standing.
            clip("UltyOff", [frames_track(folder, ["Idle1"], 10)], length=0.1),
        ]
    return {"defaultState": "Idle", "states": states, "clips": clips}


def controllers():
    dump("Animators/Man.json", runner_controller("Man"))
    dump("Animators/Girl.json", runner_controller("Girl"))
    dron = "Sprites/Player/Dron/"
    dump("Animators/Dron.json", {
        "defaultState": "Idle",
        "states": [state("Idle"), state("DronAttack", loop=False, nxt="Idle"), state("Res", loop=False, nxt="Idle")],
        "clips": [
            clip("Idle", [frames_track(dron, numbered("Idle", 4), 12)]),
            # The shot leaves early, while the drone still holds its aim.
            clip("DronAttack", [keys_track(dron, [(0, "Attack1"), (0.1, "Attack2"), (0.2, "Attack3"), (0.35, "Attack4")])],
                 length=0.5, events=[(0.1, "CreateLaser")]),
            clip("Res", [keys_track(dron, [(0, "Res1"), (0.25, "Res2"), (0.5, "Res3"), (0.75, "Res4")])], length=1.0),
        ]})
    shield = "Sprites/Player/Shield/"
    dump("Animators/Shield.json", {
        "defaultState": "Idle",
        "states": [state("Idle"), state("Boom", loop=False, nxt="Idle")],
        "clips": [
            clip("Idle", [frames_track(shield, numbered("Shield", 4), 8)]),
            # The check comes last, so a spent shield is seen to take the blow before it goes.
            clip("Boom", [frames_track(shield, numbered("Boom", 3), 10)], length=0.3, events=[(0.3, "ShieldCheck")]),
        ]})
    shots = "Sprites/Player/Shots/"
    dump("Animators/DronLaser.json", {
        "defaultState": "Idle",
        "states": [state("Idle"), state("Enter", loop=False)],
        "clips": [
            clip("Idle", [frames_track(shots, ["DronLaser", "DronLaser2"], 12)]),
            clip("Enter", [keys_track(shots, [(0, "DronLaserHit1"), (0.1, "DronLaserHit2"), (0.2, "DronLaserHit3"),
                                              (0.3, "DronLaserHit4"), (0.4, "")])], length=0.4),
        ]})
    dump("Animators/Wave.json", {
        "defaultState": "Idle",
        "states": [state("Idle"), state("Enter", loop=False)],
        "clips": [
            clip("Idle", [frames_track(shots, ["Wave", "Wave2", "Wave3"], 10)]),
            clip("Enter", [keys_track(shots, [(0, "WaveHit1"), (0.1, "WaveHit2"), (0.2, "WaveHit3"), (0.3, "WaveHit4"),
                                              (0.4, "")])], length=0.4),
        ]})
    items = "Sprites/Items/"
    for name, collect in (("Coin", "Enter"), ("Box", "Enter"), ("Scroll", "Boom"), ("ShieldBox", "Boom")):
        end = "Boom" if collect == "Boom" else "Pick"
        dump("Animators/%s.json" % name, {
            "defaultState": "Idle",
            "states": [state("Idle"), state(collect, loop=False)],
            "clips": [
                clip("Idle", [frames_track(items + name + "/", numbered(name, 6), 8)]),
                # Gone at the end: the pick-up stays out of sight until its pool hands it out again.
                clip(collect, [keys_track(items + name + "/", [(0, name + end + "1"), (0.08, name + end + "2"), (0.16, name + end + "3"), (0.25, "")])],
                     length=0.25),
            ]})


def main():
    for style in (MAN, GIRL):
        folder = "Sprites/Player/%s/" % style["name"]
        frames = character_frames(style)
        frames.update(man_ulty_frames() if style is MAN else girl_ulty_frames())
        for name, text in frames.items():
            write(folder + name + ".svg", text)
    for name, text in drone_frames().items():
        write("Sprites/Player/Dron/%s.svg" % name, text)
    for k in range(4):
        write("Sprites/Player/Shield/Shield%d.svg" % (k + 1), shield_frame(k))
    for k in range(3):
        write("Sprites/Player/Shield/Boom%d.svg" % (k + 1), shield_frame(k, (1.0, 0.7, 0.35)[k]))
    shots = "Sprites/Player/Shots/"
    write(shots + "DronLaser.svg", laser_bolt(0))
    write(shots + "DronLaser2.svg", laser_bolt(1))
    for k in range(4):
        write(shots + "DronLaserHit%d.svg" % (k + 1), laser_hit(k))
        write(shots + "WaveHit%d.svg" % (k + 1), wave_hit(k))
    write(shots + "Wave.svg", wave_frame(0))
    write(shots + "Wave2.svg", wave_frame(1))
    write(shots + "Wave3.svg", wave_frame(2))
    spin = (1.0, 0.86, 0.62, 0.45, 0.7, 0.92)
    pieces = (("Coin", lambda x, y, i: coin_shape(x, y, spin[i]), 64, False),
              ("Box", lambda x, y, i: box_shape(x, y + 4), 72, False),
              ("Scroll", lambda x, y, i: scroll_shape(x, y), 72, True),
              ("ShieldBox", lambda x, y, i: shield_box_shape(x, y), 72, True))
    for name, shape, size, burst in pieces:
        for frame, text in item_frames(name, shape, size, burst).items():
            write("Sprites/Items/%s/%s.svg" % (name, frame), text)
    controllers()


if __name__ == "__main__":
    main()
