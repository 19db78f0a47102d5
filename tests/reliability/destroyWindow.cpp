// destroyWindow WINDOW-ID: destroys another client's window, as a window manager or a
// careless tool may, for the window fault tests. Exit code 0 once the server has done
// it, 1 when it could not (no display, a bad id, an X error).
#include <X11/Xlib.h>

#include <cstdlib>
#include <iostream>

static bool failed = false;

static int noteError(Display*, XErrorEvent*)
{
    failed = true;
    return 0;
}

int main(int argc, char** argv)
{
    Display* d = argc == 2 ? XOpenDisplay("") : nullptr;
    if (!d) {
        std::cerr << "usage: destroyWindow WINDOW-ID, with DISPLAY set" << std::endl;
        return 1;
    }
    XSetErrorHandler(noteError);
    XDestroyWindow(d, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
    XSync(d, False);
    XCloseDisplay(d);
    return failed ? 1 : 0;
}
