// destroyWindow WINDOW-ID: destroys another client's window, as a window manager or a
// careless tool may, for the window fault tests. Exit code 0 once the server has done
// it, 1 when it could not (no display, a bad id, an X error).
// destroyWindow --on-map: acts as a window manager that never maps a window: it takes
// over the map requests of the root window's children, writes "ready" once it has
// them, and destroys the first window asking to be mapped (exit code 0 then).
// destroyWindow --hold-maps: acts as a window manager that holds every map request:
// it takes them over as above, writes "ready", and ignores them until it is killed.
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

static bool failed = false;

static int noteError(Display*, XErrorEvent*)
{
    failed = true;
    return 0;
}

// False when another window manager holds the requests.
static bool takeMapRequests(Display* d)
{
    XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask);
    XSync(d, False);
    if (failed) return false;
    std::cout << "ready" << std::endl;
    return true;
}

static int holdMaps(Display* d)
{
    if (!takeMapRequests(d)) return 1;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
    }
}

static int destroyOnMap(Display* d)
{
    if (!takeMapRequests(d)) return 1;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != MapRequest) continue;
        XDestroyWindow(d, e.xmaprequest.window);
        XSync(d, False);
        return failed ? 1 : 0;
    }
}

int main(int argc, char** argv)
{
    Display* d = argc == 2 ? XOpenDisplay("") : nullptr;
    if (!d) {
        std::cerr << "usage: destroyWindow WINDOW-ID | --on-map | --hold-maps, with DISPLAY set" << std::endl;
        return 1;
    }
    XSetErrorHandler(noteError);
    int rc;
    if (std::strcmp(argv[1], "--on-map") == 0) {
        rc = destroyOnMap(d);
    } else if (std::strcmp(argv[1], "--hold-maps") == 0) {
        rc = holdMaps(d);
    } else {
        XDestroyWindow(d, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
        XSync(d, False);
        rc = failed ? 1 : 0;
    }
    XCloseDisplay(d);
    return rc;
}
