// WindowEv: checkEvent, the reading and classification of one window event (keys,
// buttons, motion), the handling of exposures (a redraw clipped to the exposed
// rectangles, then a full repaint) and the end of the run when another client
// destroys the window or the window manager asks to close it.
#include <X11/XKBlib.h>

#include <algorithm>
#include <iostream>

#include "Ph5.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "WindowX.h"

int classifyKeysym(unsigned long keysym, int& keyChar)
{
    if (keysym >= 0xFFBE && keysym <= 0xFFE0) {  // F1 .. F35
        keyChar = static_cast<int>(keysym - 0xFFBD);
        return 2;
    }
    if (keysym >= 0xFF50 && keysym <= 0xFF5F) {  // Home, the arrows, Prior, Next, End, Begin
        keyChar = static_cast<int>(keysym) - 0xFF51;
        return 3;
    }
    return 0;
}

// A position outside the window (a release or drag beyond an edge) is taken as the
// nearest position the 12-bit fields can carry.
int packPointer(int button, int x, int y)
{
    const unsigned b = static_cast<unsigned>(button) << 24;  // buttons above 127 wrap, not overflow
    return static_cast<int>(b) | (std::clamp(x, 0, 4095) << 12) | std::clamp(y, 0, 4095);
}

// A key press: a function or cursor key by its keysym, else exactly one character.
static void classifyKey(XKeyEvent& key, int& eventType, int& keyChar)
{
    const KeySym keysym = XkbKeycodeToKeysym(key.display, static_cast<KeyCode>(key.keycode), 0, 0);
    keyChar = static_cast<int>(keysym);
    eventType = classifyKeysym(keysym, keyChar);
    if (eventType != 0) return;
    char text[25];
    KeySym translated;
    if (XLookupString(&key, text, sizeof text, &translated, nullptr) == 1) {
        eventType = 1;
        keyChar = static_cast<signed char>(text[0]);
    }
}

// Gathers the exposed rectangle; the last of a series (or a full set of 16) redraws
// the schematic clipped to them and reads the window's size afresh.
static void handleExposure(Windex& w, const XExposeEvent& e)
{
    WindexX& x = *w.xlib;
    x.clips[w.numClips] = {static_cast<short>(e.x), static_cast<short>(e.y),
                           static_cast<unsigned short>(e.width),
                           static_cast<unsigned short>(e.height)};
    w.numClips++;
    if (e.count == 0 || w.numClips >= 16) {
        XSetClipRectangles(x.display, x.gc, 0, 0, x.clips, w.numClips, Unsorted);
        phaseFive->drawSchematic();
        if (phaseFive->newWindowingMode && phaseFive->interconnectFlag) phaseFive->connect();
        phaseFive->drawPanes();
        w.drawSubWindow();
        XSetClipMask(x.display, x.gc, None);
        w.numClips = 0;
        XWindowAttributes a;
        if (XGetWindowAttributes(x.display, x.window, &a)) {  // fails once the window is gone
            w.xPixels = a.width;
            w.yPixels = a.height;
        }
    }
    w.repaint();
}

// Nothing can be drawn or typed any more, so the run ends in order. Every sign of the
// end ends the run, since the run's start clears done; the line is written once.
void windowClosed(WindexX& x)
{
    done = 1;
    if (x.destroyed) return;
    x.destroyed = true;
    std::cerr << "The window was closed; the run ends." << std::endl;
}

void Windex::checkEvent(int& eventType, int& keyChar)
{
    eventType = 0;
    if (!xlib) return;
    XEvent& e = xlib->event;
    // Client messages come whatever the event mask: the window manager's close request.
    if (XCheckTypedWindowEvent(xlib->display, xlib->window, ClientMessage, &e)) {
        if (static_cast<Atom>(e.xclient.data.l[0]) == xlib->deleteWindow) windowClosed(*xlib);
        return;
    }
    if (!XCheckWindowEvent(xlib->display, xlib->window, ~0L, &e)) return;
    switch (e.type) {
    case KeyPress:
        classifyKey(e.xkey, eventType, keyChar);
        break;
    case ButtonPress:
    case ButtonRelease:
        eventType = e.type == ButtonPress ? 8 : 9;
        keyChar = packPointer(static_cast<int>(e.xbutton.button), e.xbutton.x, e.xbutton.y);
        break;
    case MotionNotify:
        eventType = 10;
        keyChar = packPointer(0, e.xmotion.x, e.xmotion.y);
        break;
    case Expose:
        handleExposure(*this, e.xexpose);
        break;
    case DestroyNotify:
        if (e.xdestroywindow.window == xlib->window) windowClosed(*xlib);
        break;
    default:
        break;  // structure notifications, key releases and the like
    }
}
