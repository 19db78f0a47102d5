// Window: the Windex window: opening it (colours, graphics contexts, geometry,
// title, cursor, close protocol), the X error handlers, the watch for an end of the
// run while drawing, the drawing primitives with the scaling from schematic
// coordinates to pixels and the clipping, handed to the present DrawTarget (the
// window's own is at the end of this file), the view and sub-window arithmetic, the
// time line, the full repaint, the pointer zones and the wait for input.
#include "Window.h"

#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "IconDraw.h"
#include "Ph5.h"
#include "RunSignal.h"
#include "RunTime.h"
#include "Signal.h"
#include "Sim.h"
#include "WindowX.h"
#include "cmdLine.h"

const int Windex::cursor_shape[10] = {
    XC_arrow, XC_fleur, XC_top_left_corner, XC_sb_v_double_arrow, XC_top_right_corner,
    XC_sb_h_double_arrow, XC_sb_h_double_arrow, XC_bottom_left_corner,
    XC_sb_v_double_arrow, XC_bottom_right_corner};

// Display resources of the value colours, shared by the program's one window (the
// colour specifications by the pictures too).
static GC gc_ONE, gc_ZERO, gc_UNINITIALIZED, gc_XXX, gc_HIZ;
static Colormap colormap1;
static XColor color_ONE, color_ZERO, color_UNINITIALIZED, color_XXX, color_HIZ;
static unsigned long foreground1;
char bar_color_ONE[8] = "#008000";
char bar_color_ZERO[8] = "#F0FFF0";
char bar_color_UNINITIALIZED[8] = "#FFFFFF";
char bar_color_XXX[8] = "#FF8C00";
char bar_color_HIZ[8] = "#FFEBCD";

static const int schematicEnd = 16777215;
static const int maxWindowSide = 4095;  // pointer positions travel in 12 bits

// The open window, for the error handler; null while none is open.
static WindexX* openWindow = nullptr;

// Any X protocol error ends the run in order, with one line for the first. An error
// naming our window as a bad window or drawable means another client destroyed it.
static int catchError(Display* d, XErrorEvent* e)
{
    static bool reported = false;
    done = 1;
    if (openWindow && openWindow->destroyed) return 0;
    if (openWindow && e->resourceid == openWindow->window &&
        (e->error_code == BadWindow || e->error_code == BadDrawable)) {
        windowClosed(*openWindow);
        return 0;
    }
    if (reported) return 0;
    reported = true;
    char text[120];
    XGetErrorText(d, e->error_code, text, sizeof text);
    std::cerr << "X error " << text << " in request " << static_cast<int>(e->request_code)
              << "; the run ends." << std::endl;
    return 0;
}

// Xlib ends the process once this returns; the line says why.
static int catchIOError(Display*)
{
    done = 1;
    std::cerr << "Lost the connection to the X server" << std::endl;
    return 0;
}

// View and sub-window edges and pixel positions stay within +-2^28, so that their
// differences and the sub-window sums fit an int and no float converts out of range.
static const int edgeBound = 1 << 28;

static int boundedEdge(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, -edgeBound, edgeBound));
}

static int truncBounded(float v)
{
    if (v >= static_cast<float>(edgeBound)) return edgeBound;
    if (!(v > -static_cast<float>(edgeBound))) return -edgeBound;  // a NaN lands here too
    return static_cast<int>(v);
}

// X carries positions in 16 bits. A span beyond the window is clipped to a band
// wider than any window, so that a deep zoom never wraps around.
static const int bandLo = -1024, bandHi = 16383;

// Start and extent of a rectangle side in pixels, ordered and clipped to the band;
// false when nothing of it is left.
static bool protocolSpan(int start, int extent, short& s, unsigned short& len)
{
    long long lo = start, hi = static_cast<long long>(start) + extent;
    if (hi < lo) std::swap(lo, hi);
    lo = std::max<long long>(lo, bandLo);
    hi = std::min<long long>(hi, bandHi);
    if (hi < lo) return false;
    s = static_cast<short>(lo);
    len = static_cast<unsigned short>(hi - lo);
    return true;
}

static bool fitsShort(int v)
{
    return v >= -32768 && v <= 32767;
}

// Liang-Barsky clipping of a line to the band; false when it misses the band.
static bool clipLine(double& x0, double& y0, double& x1, double& y1)
{
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - bandLo, bandHi - x0, y0 - bandLo, bandHi - y0};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ox = x0, oy = y0;
    x0 = ox + t0 * dx;
    y0 = oy + t0 * dy;
    x1 = ox + t1 * dx;
    y1 = oy + t1 * dy;
    return true;
}

// A colour component outside 0..255 is taken as the nearest bound.
static unsigned short colourChannel(int c)
{
    return static_cast<unsigned short>(std::clamp(c, 0, 255) << 8);
}

// The pixel of a user colour, or the fallback when all three components are 0;
// an allocation failure ends the program with the given message.
static unsigned long userPixel(Display* d, int r, int g, int b, unsigned long fallback,
                               const char* failure)
{
    if (r == 0 && g == 0 && b == 0) return fallback;
    XColor c;
    c.red = colourChannel(r);
    c.green = colourChannel(g);
    c.blue = colourChannel(b);
    c.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(d, colormap1, &c)) {
        std::cerr << failure << std::endl;
        exit(-1);
    }
    return c.pixel;
}

static GC createGC(Display* d, Window w, unsigned long fg, unsigned long bg)
{
    XGCValues v;
    v.foreground = fg;
    v.background = bg;
    v.function = GXcopy;
    return XCreateGC(d, w, GCForeground | GCBackground | GCFunction, &v);
}

// The graphics contexts of the five values, in the order ONE, ZERO, UNINITIALIZED,
// XXX, HIZ; parse and allocation results are not checked.
static void createValueContexts(Display* d, Window w, unsigned long background)
{
    struct ValueColour {
        char* spec;
        XColor* colour;
        GC* gc;
    };
    const ValueColour values[5] = {
        {bar_color_ONE, &color_ONE, &gc_ONE},
        {bar_color_ZERO, &color_ZERO, &gc_ZERO},
        {bar_color_UNINITIALIZED, &color_UNINITIALIZED, &gc_UNINITIALIZED},
        {bar_color_XXX, &color_XXX, &gc_XXX},
        {bar_color_HIZ, &color_HIZ, &gc_HIZ}};
    for (const ValueColour& v : values) {
        XParseColor(d, colormap1, v.spec, v.colour);
        XAllocColor(d, colormap1, v.colour);
        foreground1 = v.colour->pixel;
        *v.gc = createGC(d, w, foreground1, background);
    }
}

// The window's first exposure, or its end should another client destroy it before it
// is ever shown (a window manager that never maps it, say). The DestroyNotify goes
// back to the queue, where the run's first poll finds it and ends the run.
static Bool firstExposureOrEnd(Display*, XEvent* e, XPointer window)
{
    const Window w = *reinterpret_cast<const Window*>(window);
    return (e->type == Expose && e->xexpose.window == w) ||
           (e->type == DestroyNotify && e->xdestroywindow.window == w);
}

// The line after "Unable to open X Window": why no display was found, and that -X
// asks for a run without a window explicitly.
static void explainMissingDisplay()
{
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0')
        std::cerr << "No X display was found (DISPLAY is not set)";
    else
        std::cerr << "No X display was found (DISPLAY=" << name << " cannot be reached)";
    std::cerr << "; the run goes on without a window, which -X asks for explicitly."
              << std::endl;
}

// A window manager may hold the map request, or start at the same moment and miss it:
// the first exposure is waited for this long at most, and the map is then asked for
// once more (for a manager that has started since). Drawn before it, the first picture
// goes to an unmapped window, and the exposure that comes with the map redraws.
static const int firstExposureWaitMs = 500;

// False when the wait ran out; else e is the exposure or the DestroyNotify.
static bool awaitFirstExposure(Display* d, Window& w, XEvent& e)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(firstExposureWaitMs);
    for (;;) {
        if (XCheckIfEvent(d, &e, firstExposureOrEnd, reinterpret_cast<XPointer>(&w))) return true;
        const long long left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left));
    }
}

// ---- hearing the end while drawing ----

// An end of the run among the queued events: F10, or the window destroyed or asked
// to close (openWindow is set whenever Xlib calls the function below).
static Bool endOfRunEvent(Display*, XEvent* e, XPointer)
{
    const WindexX& x = *openWindow;
    switch (e->type) {
    case KeyPress: return e->xkey.window == x.window && XLookupKeysym(&e->xkey, 0) == XK_F10;
    case DestroyNotify: return e->xdestroywindow.window == x.window;
    case ClientMessage:
        return e->xclient.window == x.window && static_cast<Atom>(e->xclient.data.l[0]) == x.deleteWindow;
    default: return False;
    }
}

// Drawing a large schematic, or the panes of a pass, takes long without a poll. Xlib
// calls this after every request: every 64 requests, and no more than every few
// milliseconds, it reads the connection and looks for an end of the run, which it puts
// back for the poll; a signal that ends the run stops the drawing too. Nothing here
// runs without a window, nor while nothing is drawn.
static const int requestsBetweenLooks = 64;
static const std::chrono::milliseconds timeBetweenLooks(4);

static int lookForTheEnd(Display* d)
{
    static int requests = 0;
    static bool looking = false;   // a keyboard mapping fetched on the way makes requests
    static std::chrono::steady_clock::time_point lastLook;
    if (looking || !openWindow || ++requests < requestsBetweenLooks) return 0;
    requests = 0;
    if (runEndingSignal) endHeardWhileDrawing = 1;   // the run loop ends at its next test
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLook < timeBetweenLooks) return 0;
    lastLook = now;
    looking = true;
    XEvent e;
    if (XCheckIfEvent(d, &e, endOfRunEvent, nullptr)) {
        endHeardWhileDrawing = 1;
        done = 1;
        XPutBackEvent(d, &e);
    }
    looking = false;
    return 0;
}

Windex::Windex(const char* labelString)
    : xlib(nullptr), target(nullptr), drawingPicture(0), xPixels(1), yPixels(1), numClips(0)
{
    // Without a window the view is the whole schematic on one pixel, so -z computes.
    resetView();
    setSubWin();

    char windowName[100];
    snprintf(windowName, sizeof windowName, "%s%s", labelString, WindowLabelString);

    XSetErrorHandler(catchError);
    XSetIOErrorHandler(catchIOError);
    if (useXDisplay == 0) return;

    Display* d = XOpenDisplay("");
    if (!d) {
        std::cerr << "Unable to open X Window" << std::endl;
        explainMissingDisplay();
        return;
    }
    // A write to a connection the server has closed would end the program by SIGPIPE
    // without a word; ignored, the write fails and the I/O error handler says why.
    std::signal(SIGPIPE, SIG_IGN);
    xlib = new WindexX();
    target = xlib;
    WindexX& x = *xlib;
    x.display = d;
    x.screen = DefaultScreen(d);
    colormap1 = DefaultColormap(d, x.screen);

    x.background = userPixel(d, red_bg, green_bg, blue_bg, WhitePixel(d, x.screen),
                             "Can't Alloc background Pixel\n");
    x.foreground = userPixel(d, red_fg, green_fg, blue_fg, BlackPixel(d, x.screen),
                             "Can't Alloc foreground Pixel\n");
    const bool userFrame = red_sw != 0 || green_sw != 0 || blue_sw != 0;
    x.subwin = userPixel(d, userFrame ? red_sw : 255, userFrame ? green_sw : 0,
                         userFrame ? blue_sw : 0, 0, "Can't Alloc subwindow Pixel\n") ^
               x.background;

    int wx, wy, ww, wh;
    const int mask = XGeometry(d, x.screen, XW_geometry, "1025x825+100+25", 5, 1, 1, 0, 0,
                               &wx, &wy, &ww, &wh);
    // A zero size would never be exposed; a larger one than 4095 breaks the 12-bit
    // pointer positions. Nor would a window wholly off the screen: at least one pixel
    // inside the border stays on it.
    x.hint.width = std::clamp(ww, 1, maxWindowSide);
    x.hint.height = std::clamp(wh, 1, maxWindowSide);
    x.hint.x = std::clamp(wx, -(x.hint.width + 4), DisplayWidth(d, x.screen) - 6);
    x.hint.y = std::clamp(wy, -(x.hint.height + 4), DisplayHeight(d, x.screen) - 6);
    x.hint.flags = mask != 0 ? mask : PPosition | PSize;

    x.window = XCreateSimpleWindow(d, RootWindow(d, x.screen), x.hint.x, x.hint.y,
                                   x.hint.width, x.hint.height, 5, x.foreground, x.background);
    openWindow = xlib;
    setCursor(0);
    XSetStandardProperties(d, x.window, windowName, labelString, None, nullptr, 0, &x.hint);
    // The window manager's close button asks instead of killing the connection.
    x.deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, x.window, &x.deleteWindow, 1);

    x.gc = createGC(d, x.window, x.foreground, x.background);
    createValueContexts(d, x.window, x.background);

    XSelectInput(d, x.window, KeyPressMask | ButtonPressMask | ButtonReleaseMask |
                                  Button1MotionMask | ExposureMask | StructureNotifyMask);
    XMapRaised(d, x.window);
    XSetAfterFunction(d, lookForTheEnd);
    const bool exposed = awaitFirstExposure(d, x.window, x.event);
    if (!exposed) XMapRaised(d, x.window);
    if (!exposed || x.event.type == DestroyNotify) {
        if (exposed) XPutBackEvent(d, &x.event);
        xPixels = x.hint.width;
        yPixels = x.hint.height;
        return;
    }
    XWindowAttributes a;
    XGetWindowAttributes(d, x.window, &a);
    xPixels = a.width;
    yPixels = a.height;
}

Windex::~Windex()
{
    if (!xlib) return;
    Display* d = xlib->display;
    XSetAfterFunction(d, nullptr);
    for (GC g : {xlib->gc, gc_ONE, gc_ZERO, gc_UNINITIALIZED, gc_XXX, gc_HIZ})
        XFreeGC(d, g);
    for (Cursor c : xlib->zoneCursors)
        if (c != None) XFreeCursor(d, c);
    if (!xlib->destroyed) XDestroyWindow(d, xlib->window);
    XCloseDisplay(d);
    openWindow = nullptr;
    target = nullptr;
    delete xlib;
}

void Windex::clear()
{
    if (target) target->clear();
}

// An empty scaled rectangle clears nothing (X would take a 0 extent as "to the edge").
void Windex::clearArea(int xs, int ys, int w, int h)
{
    if (!target) return;
    short x, y;
    unsigned short pw, ph;
    if (!protocolSpan(xScale(xs), wScale(w), x, pw) || !protocolSpan(yScale(ys), hScale(h), y, ph))
        return;
    if (pw == 0 || ph == 0) return;
    target->clearArea(x, y, pw, ph);
}

void Windex::drawLine(int xs, int ys, int xe, int ye)
{
    if (!target) return;
    int x0 = xScale(xs), y0 = yScale(ys), x1 = xScale(xe), y1 = yScale(ye);
    if (!fitsShort(x0) || !fitsShort(y0) || !fitsShort(x1) || !fitsShort(y1)) {
        double a = x0, b = y0, c = x1, e = y1;
        if (!clipLine(a, b, c, e)) return;
        x0 = static_cast<int>(std::lround(a));
        y0 = static_cast<int>(std::lround(b));
        x1 = static_cast<int>(std::lround(c));
        y1 = static_cast<int>(std::lround(e));
    }
    target->line(x0, y0, x1, y1);
}

// One rectangle on target t: an outline (outlineOnly) or filled in colour.
static const int outlineOnly = -2;
static void rectangle(const Windex& w, DrawTarget& t, int colour, int xs, int ys, int wd, int ht)
{
    short px, py;
    unsigned short pw, ph;
    if (!protocolSpan(w.xScale(xs), w.wScale(wd), px, pw) ||
        !protocolSpan(w.yScale(ys), w.hScale(ht), py, ph))
        return;
    if (colour == outlineOnly)
        t.rectangle(px, py, pw, ph);
    else
        t.fill(px, py, pw, ph, colour);
}

void Windex::drawRectangle(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, outlineOnly, xs, ys, w, h);
}

void Windex::drawFilledRectangle(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, foregroundFill, xs, ys, w, h);
}

void Windex::drawFilledRectangle_ONE(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, ONE, xs, ys, w, h);
}

void Windex::drawFilledRectangle_ZERO(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, ZERO, xs, ys, w, h);
}

void Windex::drawFilledRectangle_UNINITIALIZED(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, UNINITIALIZED, xs, ys, w, h);
}

void Windex::drawFilledRectangle_XXX(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, XXX, xs, ys, w, h);
}

void Windex::drawFilledRectangle_HIZ(int xs, int ys, int w, int h)
{
    if (target) rectangle(*this, *target, HIZ, xs, ys, w, h);
}

// The point is the baseline start; a text whose start X cannot carry is off screen.
void Windex::drawText(int x, int y, const char* s)
{
    if (!target) return;
    const int px = xScale(x), py = yScale(y);
    if (!fitsShort(px) || !fitsShort(py)) return;
    target->text(px, py, s);
}

// Single precision, quotient first, truncated toward zero.
int Windex::xScale(int x) const
{
    const float q = static_cast<float>(static_cast<long long>(x) - viewXs) /
                    static_cast<float>(viewXe - viewXs);
    return truncBounded(static_cast<float>(xPixels) * q);
}

int Windex::yScale(int y) const
{
    const float q = static_cast<float>(static_cast<long long>(y) - viewYs) /
                    static_cast<float>(viewYe - viewYs);
    return truncBounded(static_cast<float>(yPixels) * q);
}

int Windex::wScale(int w) const
{
    const float q = static_cast<float>(w) / static_cast<float>(viewXe - viewXs);
    return truncBounded(static_cast<float>(xPixels) * q);
}

int Windex::hScale(int h) const
{
    const float q = static_cast<float>(h) / static_cast<float>(viewYe - viewYs);
    return truncBounded(static_cast<float>(yPixels) * q);
}

void Windex::resetView()
{
    viewXs = 0;
    viewYs = 0;
    viewXe = schematicEnd;
    viewYe = schematicEnd;
}

// A view edge at pixel p of the old view: start + extent * p / pixels, in single
// precision, product first, start added last.
static int viewEdge(int start, int end, int p, int pixels)
{
    const float extent = static_cast<float>(end - start);
    return truncBounded(static_cast<float>(start) +
                        extent * static_cast<float>(p) / static_cast<float>(pixels));
}

// A zoom to a rectangle of zero width or height keeps the old view.
void Windex::reviseView(int xa, int ya, int xb, int yb)
{
    const int xs = viewEdge(viewXs, viewXe, xa, xPixels);
    const int ys = viewEdge(viewYs, viewYe, ya, yPixels);
    const int xe = viewEdge(viewXs, viewXe, xb, xPixels);
    const int ye = viewEdge(viewYs, viewYe, yb, yPixels);
    if (xs == xe || ys == ye) return;
    viewXs = xs;
    viewYs = ys;
    viewXe = xe;
    viewYe = ye;
}

void Windex::setSubWin()
{
    const int a = (viewXe - viewXs) >> 3, b = (viewYe - viewYs) >> 3;
    subWinXs = boundedEdge(viewXs + 3LL * a);
    subWinXe = boundedEdge(viewXs + 5LL * a);
    subWinYs = boundedEdge(viewYs + 3LL * b);
    subWinYe = boundedEdge(viewYs + 5LL * b);
}

// A frame of zero width or height keeps the old view.
void Windex::subWinToViewWin()
{
    if (subWinXs == subWinXe || subWinYs == subWinYe) return;
    viewXs = subWinXs;
    viewYs = subWinYs;
    viewXe = subWinXe;
    viewYe = subWinYe;
}

// Exclusive-or, dashed: drawing the frame twice at one place restores the pixels.
void Windex::drawSubWindow()
{
    if (!xlib) return;
    Display* d = xlib->display;
    XSetLineAttributes(d, xlib->gc, 0, LineOnOffDash, CapRound, JoinRound);
    XSetFunction(d, xlib->gc, GXxor);
    XSetForeground(d, xlib->gc, xlib->subwin);
    rectangle(*this, *xlib, outlineOnly, subWinXs, subWinYs, subWinXe - subWinXs, subWinYe - subWinYs);
    XSetLineAttributes(d, xlib->gc, 0, LineSolid, CapRound, JoinRound);
    XSetFunction(d, xlib->gc, GXcopy);
    XSetForeground(d, xlib->gc, xlib->foreground);
}

void Windex::setCursor(int which)
{
    if (!xlib) return;
    Cursor& c = xlib->zoneCursors[which];
    if (c == None) c = XCreateFontCursor(xlib->display, cursor_shape[which]);
    XDefineCursor(xlib->display, xlib->window, c);
    xlib->cursor = c;
}

void timeAndQueueText(char (&text)[80], unsigned long t, int q, int s)
{
    snprintf(text, sizeof text, "T=%lu Q=%d S=%d        ", t, q, s);
}

// One thirty-second of the view in from its top-left corner.
void Windex::drawTimeAndQueue(unsigned long t, int q, int s)
{
    if (!target) return;
    char text[80];
    timeAndQueueText(text, t, q, s);
    drawText(viewXs + (viewXe - viewXs) / 32, viewYs + (viewYe - viewYs) / 32, text);
}

// Without a window there is nothing to repaint (and no probe is drawn twice). Before
// the tiles exist (keys replayed by -F) neither: the first picture draws the window, and
// an exclusive-or frame drawn now would be erased by it.
void Windex::repaint()
{
    if (!xlib || !tilesComputed) return;
    clear();
    phaseFive->drawSchematic();
    if (phaseFive->interconnectFlag) phaseFive->connect();
    phaseFive->drawPanes();
    drawSubWindow();
}

// Zones: 0 outside; 1 inside; the edges and corners are the outer eighths of the
// frame: 2 3 4 along the top, 5 and 6 left and right, 7 8 9 along the bottom.
int Windex::pointInSubWindow(int x, int y)
{
    const int xs = xScale(subWinXs), xe = xScale(subWinXe);
    const int ys = yScale(subWinYs), ye = yScale(subWinYe);
    const int dX = (xe - xs) >> 3, dY = (ye - ys) >> 3;
    int zone = 0;
    if (x >= xs && x <= xe && y >= ys && y <= ye) {
        const int band = y < ys + dY ? 0 : y < ye - dY ? 1 : 2;
        const int column = x < xs + dX ? 0 : x > xe - dX ? 2 : 1;
        static const int zones[3][3] = {{2, 3, 4}, {5, 1, 6}, {7, 8, 9}};
        zone = zones[band][column];
    }
    setCursor(zone);
    return zone;
}

// An edge moved by the pointer's travel of d pixels: e + extent * d / pixels, in
// single precision, product first, edge added last.
static void moveEdge(int& e, int extent, int d, int pixels)
{
    e = truncBounded(static_cast<float>(e) +
                     static_cast<float>(extent) * static_cast<float>(d) / static_cast<float>(pixels));
}

void Windex::adjustSubWindow(int state, int xn, int yn, int xo, int yo)
{
    const int vw = viewXe - viewXs, vh = viewYe - viewYs;
    const int dx = xn - xo, dy = yn - yo;
    // Which edges each zone drags: left, top, right, bottom.
    static const bool moves[10][4] = {
        {false, false, false, false}, {true, true, true, true},  {true, true, false, false},
        {false, true, false, false},  {false, true, true, false}, {true, false, false, false},
        {false, false, true, false},  {true, false, false, true}, {false, false, false, true},
        {false, false, true, true}};
    if (state < 0 || state > 9) return;
    drawSubWindow();
    if (moves[state][0]) moveEdge(subWinXs, vw, dx, xPixels);
    if (moves[state][1]) moveEdge(subWinYs, vh, dy, yPixels);
    if (moves[state][2]) moveEdge(subWinXe, vw, dx, xPixels);
    if (moves[state][3]) moveEdge(subWinYe, vh, dy, yPixels);
    drawSubWindow();
}

// Events that checkEvent can never return (no event mask selects them) would stay
// queued and keep the wait from sleeping.
static bool windowEventKind(const XEvent& e, Window w)
{
    switch (e.type) {
    case SelectionClear: case SelectionRequest: case SelectionNotify:
    case MappingNotify: case GenericEvent:
        return false;
    case ClientMessage:   // checkEvent takes these itself (the close request)
        return e.xclient.window == w;
    default:
        return e.xany.window == w;
    }
}

// Sleeps on the connection until an event for the window is queued; strays are
// dropped (a keyboard mapping change is applied first).
int Windex::waitForEvent(int wakeFd, int timeoutMs)
{
    if (!xlib) return 0;
    Display* d = xlib->display;
    for (;;) {
        XFlush(d);
        while (XPending(d) > 0) {
            XEvent e;
            XPeekEvent(d, &e);
            if (windowEventKind(e, xlib->window)) return 1;
            XNextEvent(d, &e);
            if (e.type == MappingNotify) XRefreshKeyboardMapping(&e.xmapping);
        }
        // A signal that ends the run wakes the wait through its pipe, the browser view
        // through wakeFd (poll passes over a negative descriptor).
        pollfd p[3] = {{ConnectionNumber(d), POLLIN, 0}, {runSignalWakeFd(), POLLIN, 0}, {wakeFd, POLLIN, 0}};
        int ready;
        while ((ready = poll(p, 3, timeoutMs)) < 0 && errno == EINTR) {
        }
        if (ready == 0 || p[1].revents != 0 || p[2].revents != 0) return 0;
    }
}

// ---- the window as a DrawTarget: one Xlib call per primitive ----

void WindexX::clear()
{
    XClearArea(display, window, 0, 0, 0, 0, False);
}

void WindexX::clearArea(int x, int y, int w, int h)
{
    XClearArea(display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), False);
}

void WindexX::line(int x0, int y0, int x1, int y1)
{
    XDrawLine(display, window, gc, x0, y0, x1, y1);
}

void WindexX::rectangle(int x, int y, int w, int h)
{
    XDrawRectangle(display, window, gc, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h));
}

static GC fillContext(GC foregroundContext, int colour)
{
    switch (colour) {
    case ONE: return gc_ONE;
    case ZERO: return gc_ZERO;
    case UNINITIALIZED: return gc_UNINITIALIZED;
    case XXX: return gc_XXX;
    case HIZ: return gc_HIZ;
    default: return foregroundContext;
    }
}

void WindexX::fill(int x, int y, int w, int h, int colour)
{
    XFillRectangle(display, window, fillContext(gc, colour), x, y, static_cast<unsigned>(w),
                   static_cast<unsigned>(h));
}

void WindexX::text(int x, int y, const char* s)
{
    XDrawImageString(display, window, gc, x, y, s, static_cast<int>(strlen(s)));
}
