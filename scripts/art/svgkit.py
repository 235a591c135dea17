"""What the art scripts share: short numbers and the SVG root the game's loader reads."""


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
