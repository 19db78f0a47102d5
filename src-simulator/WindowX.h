// WindexX: the Xlib state behind a Windex (connection, window, graphics context,
// hints, pixels, event buffer, cursors, exposed rectangles, whether the window is
// gone). Private to the two modules that talk to the X server, Window.cpp and
// WindowEv.cpp. It is also the window's DrawTarget: each primitive one Xlib call.
#ifndef QUORIL_WINDOWX_H
#define QUORIL_WINDOWX_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "DrawTarget.h"

struct WindexX : DrawTarget {
    Display* display;
    Window window;
    GC gc;                          // foreground: lines, rectangles, text, the frame
    XSizeHints hint;
    int screen;
    unsigned long foreground;
    unsigned long background;
    unsigned long subwin;           // frame pixel, exclusive-or the background
    XEvent event;                   // the event last read
    Cursor cursor;                  // cursor last defined on the window
    Cursor zoneCursors[10];         // created on first use, one per pointer zone
    XRectangle clips[16];           // exposed rectangles awaiting the clipped redraw
    bool destroyed;                 // another client destroyed the window

    void clear() override;
    void clearArea(int x, int y, int w, int h) override;
    void line(int x0, int y0, int x1, int y1) override;
    void rectangle(int x, int y, int w, int h) override;
    void fill(int x, int y, int w, int h, int colour) override;
    void text(int x, int y, const char* s) override;
};

// The window was destroyed by another client (its DestroyNotify, or an error naming
// it): the run ends with one line, and teardown leaves the window alone.
void windowClosed(WindexX& x);

#endif
