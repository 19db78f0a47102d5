// ScreenTile: a component's rectangle in schematic coordinates (0..16777215 on both
// axes), filled once by the tiling before the first drawing.
#ifndef QUORIL_SCRNTILE_H
#define QUORIL_SCRNTILE_H

struct ScreenTile {
    int x, y, w, h;        // top-left corner, width and height
    int numberOfPanes;     // unused: 0
    ScreenTile* panes;     // unused: null
    ScreenTile() : x(0), y(0), w(0), h(0), numberOfPanes(0), panes(nullptr) {}
};

#endif
