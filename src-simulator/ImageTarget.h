// ImageTarget: the two picture targets of the drawing primitives (DrawTarget.h),
// used by Image.cpp for option -I and schematicSvg.
// SvgPicture writes SVG elements as text: each run of lines and outlines one <path>,
// each fill a <rect>, each text its box and a <text>;
// PngPicture puts the pixels into a cairo image surface by the X server's own rules
// (lines by its Bresenham walk, so that a picture and the window agree pixel for
// pixel), leaves the text to cairo's fonts and writes the file with libpng.
// Text uses the window's character cell: the X server's default font "fixed" is
// 6 pixels wide, 11 above the baseline and 2 below.
#ifndef QUORIL_IMAGETARGET_H
#define QUORIL_IMAGETARGET_H

#include <string>

#include "DrawTarget.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

const int cellWidth = 6, cellAscent = 11, cellDescent = 2;

// Colours as 0xRRGGBB: foreground, background, and the five values by SignalValue.
struct PictureColours {
    unsigned foreground;
    unsigned background;
    unsigned value[5];
};

// The window's colours: -C and -c (all three 0 keeps black and white) and the value
// colours of Window.h.
PictureColours pictureColours();

// The bytes of a text as the window shows them, as UTF-8: printable ASCII as it is,
// the upper half as its ISO 8859-1 character, control characters as '?'. One
// character per byte, so the text keeps the width of its box.
std::string latin1ToUtf8(const char* s);

class SvgPicture : public DrawTarget {
public:
    SvgPicture(int width, int height, const PictureColours& colours);
    void clear() override;
    void clearArea(int x, int y, int w, int h) override;
    void line(int x0, int y0, int x1, int y1) override;
    void rectangle(int x, int y, int w, int h) override;
    void fill(int x, int y, int w, int h, int colour) override;
    void text(int x, int y, const char* s) override;
    // The document, closed; the picture is finished by this.
    std::string finish();

private:
    std::string svg;
    int width, height;
    char fillText[5][8];          // "#RRGGBB" of the values
    char foregroundText[8], backgroundText[8];
    bool pathOpen = false;        // the last element is a <path> whose d is still open
    void number(int v);           // v
    void half(int v);             // v + 0.5, the centre of pixel v
    void attribute(const char* name, int v, bool atCentre);
    void moveTo(int x, int y);    // a new subpath of the open <path>
    void endPath();               // ends the open <path>, if any
    void box(int x, int y, int w, int h, const char* colour);
};

class PngPicture : public DrawTarget {
public:
    PngPicture(int width, int height, const PictureColours& colours);
    ~PngPicture() override;
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;
    void clear() override;
    void clearArea(int x, int y, int w, int h) override;
    void line(int x0, int y0, int x1, int y1) override;
    void rectangle(int x, int y, int w, int h) override;
    void fill(int x, int y, int w, int h, int colour) override;
    void text(int x, int y, const char* s) override;
    // Writes the PNG file; false with errno set when it cannot.
    bool write(const char* fileName);
    // The colour of pixel (x, y) as 0xRRGGBB, for the tests.
    unsigned pixel(int x, int y) const;

private:
    cairo_surface_t* surface;
    cairo_t* cr;
    unsigned* pixels;             // rows of width pixels, stride apart
    int stride;                   // in pixels
    int width, height;
    PictureColours colours;
    void span(int x0, int x1, int y, unsigned colour);   // x0..x1 inclusive, clipped
    void plot(int x, int y, unsigned colour);
};

#endif
