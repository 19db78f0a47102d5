// Windex: the one X window: view and sub-window rectangles, the scaling from
// schematic coordinates (0..16777215) to window pixels, and the drawing primitives
// every display module uses. Without a display connection every operation that
// would talk to the X server does nothing. The Xlib state itself (display, window,
// graphics contexts, hints, event buffer, exposed rectangles) lives in WindexX,
// known only to the two modules that include Xlib (Window.cpp, WindowEv.cpp).
// The primitives draw on a DrawTarget: the window while one is open, or a picture
// while Image.cpp makes one (option -I), with the same scaling and clipping.
#ifndef QUORIL_WINDOW_H
#define QUORIL_WINDOW_H

struct WindexX;
class DrawTarget;

class Windex {
public:
    WindexX* xlib;                   // Xlib state; null when there is no display
    DrawTarget* target;              // what the primitives draw on; null: nothing
    int drawingPicture;              // 1 while a picture, not the window, is the target
    static const int cursor_shape[10];  // cursor font glyph per pointer zone
    int xPixels, yPixels;            // window size in pixels
    int viewXs, viewYs, viewXe, viewYe;          // view, schematic coordinates
    int subWinXs, subWinYs, subWinXe, subWinYe;  // sub-window, schematic coordinates
    int numClips;                    // exposed rectangles gathered, 0..16

    explicit Windex(const char* labelString);
    ~Windex();
    Windex(const Windex&) = delete;
    Windex& operator=(const Windex&) = delete;

    int isOpen() const { return xlib != nullptr; }
    int drawing() const { return target != nullptr; }

    void clear();
    void clearArea(int xs, int ys, int w, int h);
    void drawLine(int xs, int ys, int xe, int ye);
    void drawRectangle(int xs, int ys, int w, int h);
    void drawFilledRectangle(int xs, int ys, int w, int h);
    void drawFilledRectangle_ONE(int xs, int ys, int w, int h);
    void drawFilledRectangle_ZERO(int xs, int ys, int w, int h);
    void drawFilledRectangle_UNINITIALIZED(int xs, int ys, int w, int h);
    void drawFilledRectangle_XXX(int xs, int ys, int w, int h);
    void drawFilledRectangle_HIZ(int xs, int ys, int w, int h);
    void drawText(int x, int y, const char* s);

    int xScale(int x) const;
    int yScale(int y) const;
    int wScale(int w) const;
    int hScale(int h) const;

    void resetView();
    void reviseView(int xa, int ya, int xb, int yb);
    void setSubWin();
    void subWinToViewWin();
    void drawSubWindow();
    void setCursor(int which);
    void drawTimeAndQueue(unsigned long t, int q, int s);

    void repaint();
    void checkEvent(int& eventType, int& keyChar);
    int pointInSubWindow(int x, int y);
    void adjustSubWindow(int state, int xn, int yn, int xo, int yo);
    // Blocks until the X connection has an event (1), or wakeFd is readable or
    // timeoutMs has passed (0); -1 for none of the two.
    int waitForEvent(int wakeFd = -1, int timeoutMs = -1);
};

// The value colours, "#RRGGBB": the window's value panes and the pictures' alike.
extern char bar_color_ONE[8], bar_color_ZERO[8], bar_color_UNINITIALIZED[8], bar_color_XXX[8],
    bar_color_HIZ[8];

// The pure parts of the window's arithmetic, usable without a server.
// The time line: "T=" t " Q=" q " S=" s and eight blanks.
void timeAndQueueText(char (&text)[80], unsigned long t, int q, int s);
// A pointer report as checkEvent delivers it: (button << 24) | (x << 12) | y, with x
// and y clamped to 0..4095 first.
int packPointer(int button, int x, int y);
// Event type of a key by its keysym: 2 for F1..F35 (keyChar 1..35), 3 for the cursor
// block (keyChar keysym - 0xFF51); 0 for any other key, which goes to character lookup.
int classifyKeysym(unsigned long keysym, int& keyChar);

#endif
