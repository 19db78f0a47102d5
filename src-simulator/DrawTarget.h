// DrawTarget: the surface the window's drawing primitives land on, in pixels. Windex
// (Window.cpp) scales schematic coordinates to pixels and clips to what X can carry,
// once for every target; a target only puts the result on its surface: the X window
// (WindexX, Window.cpp) or a picture being made (Image.cpp, with -I).
//
// Pixel rules, the X server's: an outline rectangle covers x..x+w by y..y+h, a filled
// one x..x+w-1 by y..y+h-1; a line covers both its end points; text starts at its
// baseline and its character box is painted in the background colour first.
#ifndef QUORIL_DRAWTARGET_H
#define QUORIL_DRAWTARGET_H

// The colour of a filled rectangle: a SignalValue (ZERO .. ONE) for a value pane, or
// the foreground.
const int foregroundFill = -1;

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void clear() = 0;                                   // all to the background
    virtual void clearArea(int x, int y, int w, int h) = 0;     // w and h at least 1
    virtual void line(int x0, int y0, int x1, int y1) = 0;      // foreground
    virtual void rectangle(int x, int y, int w, int h) = 0;     // outline, foreground
    virtual void fill(int x, int y, int w, int h, int colour) = 0;
    virtual void text(int x, int y, const char* s) = 0;         // foreground
};

#endif
