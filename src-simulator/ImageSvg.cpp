// ImageSvg: SvgPicture, the SVG target of the drawing primitives, and the colours and
// text both pictures share. Lines and outlines lie on pixel centres with square caps,
// so that a renderer covers the pixels the window does; crisp edges keep them sharp.
// Upright lines and outlines drawn one after another share one <path>, a subpath each:
// all are strokes of the foreground over whole pixels, so the path paints what separate
// elements would, and a browser decodes one path much faster than many elements.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ImageTarget.h"
#include "Window.h"
#include "cmdLine.h"

// A component outside 0..255 is taken as the nearest bound, as in the window.
static unsigned userColour(int r, int g, int b, unsigned fallback)
{
    auto channel = [](int c) { return static_cast<unsigned>(c < 0 ? 0 : c > 255 ? 255 : c); };
    if (r == 0 && g == 0 && b == 0) return fallback;
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

// "#RRGGBB" as 0xRRGGBB.
static unsigned hexColour(const char* name)
{
    return static_cast<unsigned>(std::strtoul(name + 1, nullptr, 16));
}

PictureColours pictureColours()
{
    PictureColours c;
    c.foreground = userColour(red_fg, green_fg, blue_fg, 0x000000);
    c.background = userColour(red_bg, green_bg, blue_bg, 0xFFFFFF);
    const char* names[5] = {bar_color_ZERO, bar_color_UNINITIALIZED, bar_color_XXX, bar_color_HIZ,
                            bar_color_ONE};
    for (int v = 0; v < 5; v++) c.value[v] = hexColour(names[v]);
    return c;
}

std::string latin1ToUtf8(const char* s)
{
    std::string out;
    for (; *s; s++) {
        const unsigned char b = static_cast<unsigned char>(*s);
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
        } else if (b >= 0xA0) {
            out += static_cast<char>(0xC0 | b >> 6);
            out += static_cast<char>(0x80 | (b & 0x3F));
        } else {
            out += '?';
        }
    }
    return out;
}

static void colourText(char (&text)[8], unsigned rgb)
{
    std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
}

SvgPicture::SvgPicture(int w, int h, const PictureColours& colours) : width(w), height(h)
{
    for (int v = 0; v < 5; v++) colourText(fillText[v], colours.value[v]);
    colourText(foregroundText, colours.foreground);
    colourText(backgroundText, colours.background);
    svg.reserve(1 << 16);
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    attribute(" width", width, false);
    attribute(" height", height, false);
    svg += " viewBox=\"0 0 ";
    number(width);
    svg += ' ';
    number(height);
    svg += "\" shape-rendering=\"crispEdges\" stroke-width=\"1\" stroke-linecap=\"square\""
           " font-family=\"DejaVu Sans Mono, monospace\" font-size=\"10\">\n<g fill=\"none\" stroke=\"";
    svg += foregroundText;
    svg += "\">\n";
}

void SvgPicture::number(int v)
{
    char digits[16];
    svg.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// v + 0.5 written exactly: -3 gives -2.5.
void SvgPicture::half(int v)
{
    if (v < 0) {
        svg += '-';
        number(-(v + 1));
    } else {
        number(v);
    }
    svg += ".5";
}

void SvgPicture::attribute(const char* name, int v, bool atCentre)
{
    svg += name;
    svg += "=\"";
    if (atCentre)
        half(v);
    else
        number(v);
    svg += '"';
}

// A subpath of the open <path>, opening one when none is.
void SvgPicture::moveTo(int x, int y)
{
    if (!pathOpen) svg += "<path d=\"";
    pathOpen = true;
    svg += 'M';
    half(x);
    svg += ' ';
    half(y);
}

// Before any other element, so that it comes after the strokes drawn before it.
void SvgPicture::endPath()
{
    if (pathOpen) svg += "\"/>\n";
    pathOpen = false;
}

void SvgPicture::box(int x, int y, int w, int h, const char* colour)
{
    endPath();
    svg += "<rect";
    attribute(" x", x, false);
    attribute(" y", y, false);
    attribute(" width", w, false);
    attribute(" height", h, false);
    svg += " fill=\"";
    svg += colour;
    svg += "\" stroke=\"none\"/>\n";
}

void SvgPicture::clear()
{
    box(0, 0, width, height, backgroundText);
}

void SvgPicture::clearArea(int x, int y, int w, int h)
{
    box(x, y, w, h, backgroundText);
}

// Relative to its start, upright lines by h or v. An upright line covers whole pixels,
// so it may share the path; a slanted one covers parts of pixels, and a renderer that
// paints the pixels a path covers at least half (cairo does) would paint more of the
// pixels two such lines share than each line of its own: it gets a path of its own.
void SvgPicture::line(int x0, int y0, int x1, int y1)
{
    const bool slanted = x0 != x1 && y0 != y1;
    if (slanted) endPath();
    moveTo(x0, y0);
    if (y0 == y1) {
        svg += 'h';
        number(x1 - x0);
    } else if (x0 == x1) {
        svg += 'v';
        number(y1 - y0);
    } else {
        svg += 'l';
        number(x1 - x0);
        svg += ' ';
        number(y1 - y0);
    }
    if (slanted) endPath();
}

// The closed subpath is the one SVG's <rect> stands for. An outline without width or
// height is a line to X, but nothing to <rect>, so it stays a line here too.
void SvgPicture::rectangle(int x, int y, int w, int h)
{
    if (w == 0 || h == 0) {
        line(x, y, x + w, y + h);
        return;
    }
    moveTo(x, y);
    svg += 'h';
    number(w);
    svg += 'v';
    number(h);
    svg += 'h';
    number(-w);
    svg += 'z';
}

void SvgPicture::fill(int x, int y, int w, int h, int colour)
{
    box(x, y, w, h, colour >= 0 && colour < 5 ? fillText[colour] : foregroundText);
}

// The box first, as the window paints it; the text is fitted to the box's width.
void SvgPicture::text(int x, int y, const char* s)
{
    const int n = static_cast<int>(std::strlen(s));
    if (n == 0) return;
    box(x, y - cellAscent, n * cellWidth, cellAscent + cellDescent, backgroundText);
    svg += "<text xml:space=\"preserve\"";
    attribute(" x", x, false);
    attribute(" y", y, false);
    attribute(" textLength", n * cellWidth, false);
    svg += " lengthAdjust=\"spacingAndGlyphs\" fill=\"";
    svg += foregroundText;
    svg += "\" stroke=\"none\">";
    for (char c : latin1ToUtf8(s)) {
        switch (c) {
        case '&': svg += "&amp;"; break;
        case '<': svg += "&lt;"; break;
        case '>': svg += "&gt;"; break;
        default: svg += c; break;
        }
    }
    svg += "</text>\n";
}

std::string SvgPicture::finish()
{
    endPath();
    svg += "</g>\n</svg>\n";
    return std::move(svg);
}
