#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the speech bubble the speakers' lines are shown in.

One picture serves every speaker: a white rounded body with a shade along its lower and
right edges and a tail whose tip points down at the speaker's head. The game lays the words
over the body; the tip's place along the bottom edge is SpeechCloud::kTailAt.
Run from the repository root: python3 scripts/art/bubble.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import f, svg, write, INK  # noqa: E402

FILL = "#f4f6fa"
SHADE = "#d5d9e6"

W, H = 400, 170
# The body's edges, its corner radius, and the tail: its foot along the body's bottom edge
# and its tip, a quarter of the way along the width, near the picture's bottom.
LEFT, TOP, RIGHT, BOTTOM, R = 6, 6, 394, 132, 30
TAIL_FROM, TAIL_TO, TIP = 80, 134, (100, 163)


def outline():
    """The body and the tail as one closed path, so the ink runs round both unbroken."""
    p = [
        "M%s %s" % (f(LEFT + R), f(TOP)),
        "H%s" % f(RIGHT - R),
        "A%s %s 0 0 1 %s %s" % (f(R), f(R), f(RIGHT), f(TOP + R)),
        "V%s" % f(BOTTOM - R),
        "A%s %s 0 0 1 %s %s" % (f(R), f(R), f(RIGHT - R), f(BOTTOM)),
        "H%s" % f(TAIL_TO),
        "L%s %s" % (f(TIP[0]), f(TIP[1])),
        "L%s %s" % (f(TAIL_FROM), f(BOTTOM)),
        "H%s" % f(LEFT + R),
        "A%s %s 0 0 1 %s %s" % (f(R), f(R), f(LEFT), f(BOTTOM - R)),
        "V%s" % f(TOP + R),
        "A%s %s 0 0 1 %s %s" % (f(R), f(R), f(LEFT + R), f(TOP)),
        "Z",
    ]
    return " ".join(p)


def bubble():
    shape = outline()
    body = '<path d="%s" fill="%s"/>\n' % (shape, SHADE)
    # The lit face: the body drawn again a little up and to the left, leaving the shade below.
    body += '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>\n' % (
        f(LEFT + 3), f(TOP + 3), f(RIGHT - LEFT - 12), f(BOTTOM - TOP - 12), f(R - 4), FILL)
    body += '<path d="%s" fill="%s"/>\n' % (
        "M%s %s L%s %s L%s %s Z" % (f(TAIL_FROM + 6), f(BOTTOM - 10), f(TAIL_TO - 8), f(BOTTOM - 10),
                                   f(TIP[0] + 1), f(TIP[1] - 14)), FILL)
    body += '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round"/>\n' % (shape, INK)
    return svg(W, H, "%g 0" % (TIP[0] / W), body)



def main():
    write("Images/Ui/Bubble/Bubble.svg", bubble())


if __name__ == "__main__":
    main()
