# SPDX-License-Identifier: GPL-3.0-or-later
"""What the art scripts share: where the pictures go, the ink, short numbers, the SVG root the
game's loader reads, the outlined polygon, the gradients, a turn about a point, and the pieces
of the animation controllers (states, clips and their tracks of frames)."""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")
INK = "#1a1626"


def f(v, places=1):
    """Numbers as short as they can be written, to `places` decimals."""
    s = ("%.*f" % (places, v)).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def f2(v):
    """Two decimals, for opacities and fine strokes."""
    return f(v, 2)


def svg(w, h, pivot, body, defs=""):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" data-pivot="%s">\n' % (
        w, h, w, h, pivot)
    if defs:
        head += "<defs>\n" + defs + "</defs>\n"
    return head + body + "</svg>\n"


def write(rel, text):
    """A picture or a controller, under the game's resources."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly(points, fill, width=6, opacity=1.0):
    """The outlined polygon; an opacity of None writes none."""
    alpha = "" if opacity is None else ' opacity="%s"' % f(opacity)
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>\n' % (
        pts(points), fill, INK, f(width), alpha)


def rot(p, deg, about=(0, 0)):
    """The point turned by `deg` degrees about `about`."""
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * c - y * s, about[1] + x * s + y * c)


def turned(points, deg, about):
    """Each point turned by `deg` degrees about `about`."""
    return [rot(p, deg, about) for p in points]


def stops(pairs):
    """Gradient stops from (offset, colour, opacity); an opacity of None writes none."""
    return "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, "" if a is None else ' stop-opacity="%s"' % a)
                   for o, c, a in pairs)


def vgrad(gid, pairs):
    """Top to bottom."""
    return '<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient>\n' % (gid, stops(pairs))


def hgrad(gid, pairs):
    """Left to right."""
    return '<linearGradient id="%s" x1="0%%" y1="0%%" x2="100%%" y2="0%%">%s</linearGradient>\n' % (gid, stops(pairs))


def rgrad(gid, pairs, cx="50%", cy="50%", r="50%"):
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>\n' % (gid, cx, cy, r, stops(pairs))


def dump(rel, controller):
    """An animation controller, as the game reads it."""
    write(rel, json.dumps(controller, indent=2) + "\n")


def numbered(name, n):
    """name1 .. nameN."""
    return ["%s%d" % (name, i) for i in range(1, n + 1)]


def posed(folder, clips, name, file_name=lambda name: name):
    """The frames of clip `name` of a table of poses, one picture a pose: folder + Name1 ..."""
    return numbered(folder + file_name(name), len(clips[name]))


def state(name, clip=None, loop=True, nxt=None):
    """A controller's state playing `clip` (its own name unless given); one that does not loop
    may hand over to `nxt` at its clip's end."""
    s = {"name": name, "clip": clip or name}
    if not loop:
        s["loop"] = False
    if nxt:
        s["next"] = nxt
    return s


def clip(name, tracks, length=None, events=None):
    """A clip of tracks, its length when given, and its events as (time, function)."""
    c = {"name": name}
    if length is not None:
        c["length"] = length
    c["tracks"] = tracks
    if events:
        c["events"] = [{"time": t, "function": fn} for t, fn in events]
    return c


def frames_track(folder, names, fps):
    """Frames at a steady rate."""
    return {"property": "sprite", "fps": fps, "frames": [folder + n for n in names]}


def keys_track(folder, keyed):
    """Frames held for their own times: [(time, name)], "" for none."""
    return {"property": "sprite", "interpolation": "step",
            "keys": [[t, folder + n if n else ""] for t, n in keyed]}


def sprite_track(paths, length):
    """The frames spread evenly over `length` seconds."""
    step = length / len(paths)
    return {"property": "sprite", "interpolation": "step",
            "keys": [[round(i * step, 4), p] for i, p in enumerate(paths)]}
