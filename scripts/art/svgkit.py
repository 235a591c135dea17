"""What the art scripts share: where the pictures go, the ink, short numbers, the SVG root the
game's loader reads, and the outlined polygon."""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Resources")
INK = "#1a1626"


def f(v):
    """Numbers as short as they can be written."""
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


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
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" opacity="%s"/>\n' % (
        pts(points), fill, INK, f(width), f(opacity))
