#!/usr/bin/python3
"""Reads a picture's SVG with an XML parser and lists its value panes in drawing order.

    svgPanes.py PICTURE.svg

One line per rectangle filled in a value colour other than white (ONE 008000, ZERO
F0FFF0, XXX FF8C00, HIZ FFEBCD): the colour and the pane's centre pixel, "008000 640 205".
Then one line "text" and the texts of the picture, one per line. Exit status 1 when the
file is not well-formed SVG of the size the window has by default or by -g (not read
here: the first line is "size W H")."""
import sys

from lxml import etree

SVG = "{http://www.w3.org/2000/svg}"
VALUE_COLOURS = ("#008000", "#F0FFF0", "#FF8C00", "#FFEBCD")

try:
    root = etree.parse(sys.argv[1]).getroot()
except etree.XMLSyntaxError as e:
    print("not well-formed:", e)
    sys.exit(1)
if root.tag != SVG + "svg":
    print("the root element is", root.tag)
    sys.exit(1)
print("size", root.get("width"), root.get("height"))
for e in root.iter(SVG + "rect"):
    if e.get("fill") in VALUE_COLOURS:
        x, y, w, h = (int(e.get(k)) for k in ("x", "y", "width", "height"))
        print(e.get("fill")[1:], x + w // 2, y + h // 2)
print("text")
for e in root.iter(SVG + "text"):
    print(e.text)
