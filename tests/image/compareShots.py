#!/usr/bin/python3
"""Compares a screenshot of the window with the picture -I wrote of the same state.

    compareShots.py WINDOW.png PICTURE.png PICTURE.svg [FRAME_X0 FRAME_Y0 FRAME_X1 FRAME_Y1]

The SVG (the same state, written by -I x.svg) says where everything is. At computed
points (the centres of value panes, the ends of lines, the corners of rectangles) the
colour expected from the drawing order must be the colour of both images; and outside
the text boxes (whose glyphs come from two different fonts) and the sub-window frame
(which only the window draws) the two images must agree pixel for pixel.
Exit status 0 when they agree, 1 with the first differences listed."""
import math
import re
import subprocess
import sys

from lxml import etree

SVG = "{http://www.w3.org/2000/svg}"


def pixels(png):
    """The image as (width, height, bytes of RGB rows)."""
    size = subprocess.run(["identify", "-format", "%w %h", png], check=True,
                          capture_output=True, text=True).stdout.split()
    raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return int(size[0]), int(size[1]), raw


def colour_at(image, x, y):
    w, _, raw = image
    k = 3 * (y * w + x)
    return "#%02X%02X%02X" % (raw[k], raw[k + 1], raw[k + 2])


# A subpath of a stroked path: its start, then an outline (h w v h h -w z) or a line
# (h dx, v dy or l dx dy).
SUBPATH = re.compile(r"M(-?[\d.]+) (-?[\d.]+)(?:h(-?\d+)v(-?\d+)h-?\d+z|h(-?\d+)|v(-?\d+)|l(-?\d+) (-?\d+))")


def strokes(d, foreground):
    """The outlines and lines of a path's d, in order; an error for anything else."""
    drawn, end = [], 0
    for m in SUBPATH.finditer(d):
        if m.start() != end:
            break
        end = m.end()
        x, y = math.floor(float(m[1])), math.floor(float(m[2]))   # the pixel whose centre it is
        w, h, dx, dy, lx, ly = (int(v) if v else 0 for v in m.groups()[2:])
        if m[3]:
            drawn.append(("outline", x, y, w, h, foreground))
        else:
            drawn.append(("line", x, y, x + dx + lx, y + dy + ly, foreground))
    if end != len(d):
        raise ValueError("a path not made of outlines and lines: " + d[end:end + 40])
    return drawn


def elements(svg):
    """The drawing in order: ("fill", x, y, w, h, colour), ("outline", x, y, w, h),
    ("line", x0, y0, x1, y1), ("text", x, y, w, h) for the box of a text."""
    root = etree.parse(svg).getroot()
    group = root.find(SVG + "g")
    foreground = group.get("stroke")
    drawn = []
    for e in group:
        a = {k: float(v) for k, v in e.attrib.items() if k in ("x", "y", "width", "height")}
        if e.tag == SVG + "path":
            drawn += strokes(e.get("d"), foreground)
        elif e.tag == SVG + "rect" and e.get("fill"):
            drawn.append(("fill", int(a["x"]), int(a["y"]), int(a["width"]), int(a["height"]), e.get("fill")))
        elif e.tag == SVG + "text":
            box = drawn.pop()  # the text's box, drawn just before it
            drawn.append(("text",) + box[1:5] + (None,))
    return drawn


def near_segment(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
    cx, cy = x0 + t * dx, y0 + t * dy
    return (px - cx) ** 2 + (py - cy) ** 2 < 2.0


def covers(e, px, py):
    """The colour e leaves at the point, None when it leaves it alone, "?" when it may
    touch it (a line passing by, a glyph)."""
    kind, a, b, c, d, colour = e
    if kind == "fill":
        return colour if a <= px < a + c and b <= py < b + d else None
    if kind == "text":
        return "?" if a <= px < a + c and b <= py < b + d else None
    if kind == "outline":
        on_x = px in (a, a + c) and b <= py <= b + d
        on_y = py in (b, b + d) and a <= px <= a + c
        return colour if on_x or on_y else None
    if (px, py) in ((a, b), (c, d)):
        return colour
    if a == c or b == d:  # upright: exactly its pixels
        return colour if min(a, c) <= px <= max(a, c) and min(b, d) <= py <= max(b, d) else None
    return "?" if near_segment(px, py, a, b, c, d) else None


def expected(drawn, px, py):
    result = None
    for e in drawn:
        c = covers(e, px, py)
        if c == "?":
            result = "?"
        elif c is not None:
            result = c
    return result


def sample_points(drawn, w, h):
    points = []
    for kind, a, b, c, d, _ in drawn:
        if kind == "fill" and c < w:
            points.append((a + c // 2, b + d // 2))
        elif kind == "outline":
            points += [(a, b), (a + c, b + d)]
        elif kind == "line":
            points += [(a, b), (c, d)]
    points = [p for p in points if 0 <= p[0] < w and 0 <= p[1] < h]
    step = max(1, len(points) // 300)
    return points[::step]


def differing_pixels(a, b, w, h):
    """The indices of the pixels in which two RGB images differ, row by row."""
    row = 3 * w
    for y in range(h):
        if a[y * row:(y + 1) * row] == b[y * row:(y + 1) * row]:
            continue
        for x in range(w):
            k = y * row + 3 * x
            if a[k:k + 3] != b[k:k + 3]:
                yield y * w + x


def in_frame(frame, x, y):
    if frame is None:
        return False
    x0, y0, x1, y1 = frame
    return (x in (x0, x1) and y0 <= y <= y1) or (y in (y0, y1) and x0 <= x <= x1)


def main():
    window, picture = pixels(sys.argv[1]), pixels(sys.argv[2])
    drawn = elements(sys.argv[3])
    frame = tuple(int(v) for v in sys.argv[4:8]) if len(sys.argv) >= 8 else None
    w, h, _ = window
    faults = []
    if (w, h) != picture[:2]:
        faults.append("sizes differ: window %dx%d, picture %dx%d" % (w, h, picture[0], picture[1]))
    else:
        checked = 0
        for x, y in sample_points(drawn, w, h):
            want = expected(drawn, x, y)
            if want in (None, "?") or in_frame(frame, x, y):
                continue
            checked += 1
            for name, image in (("window", window), ("picture", picture)):
                got = colour_at(image, x, y)
                if got != want:
                    faults.append("%s at %d,%d is %s, the drawing gives %s" % (name, x, y, got, want))
        if checked < 50:
            faults.append("only %d computed points could be checked" % checked)
        text_boxes = [e for e in drawn if e[0] == "text"]
        mask = bytearray(w * h)
        for _, a, b, c, d, _ in text_boxes:
            for y in range(max(b, 0), min(b + d, h)):
                mask[y * w + max(a, 0):y * w + min(a + c, w)] = b"\x01" * (min(a + c, w) - max(a, 0))
        differing = 0
        for k in differing_pixels(window[2], picture[2], w, h):
            x, y = k % w, k // w
            if not mask[k] and not in_frame(frame, x, y):
                differing += 1
                if differing <= 10:
                    faults.append("outside the text the images differ at %d,%d: window %s, picture %s"
                                  % (x, y, colour_at(window, x, y), colour_at(picture, x, y)))
        if differing > 10:
            faults.append("... %d such pixels in all" % differing)
        print("%d computed points agree; %d text boxes left out" % (checked, len(text_boxes)))
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


main()
