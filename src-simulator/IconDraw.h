// IconDraw: one component's icon, label, leads, tabs and signal names in its tile,
// and the layout arithmetic behind them (kept apart so it can be checked alone).
//
// A tile (x, y, w, h) from left to right, and vertically:
//
//   | 0.1 blank | 0.05 in-tabs | 0.1 in-leads | 0.5 icon box | 0.1 out-leads | 0.05 out-tabs | 0.1 |
//
//   0.1 h blank, 0.15 h space, 0.5 h icon box, 0.15 h space, 0.1 h blank
//
// Leads are spread evenly over the box's height; the last input or output is at the top.
#ifndef QUORIL_ICONDRAW_H
#define QUORIL_ICONDRAW_H

#include "ScrnTile.h"
#include "Tab.h"

// Set by componentTiling once every tile exists; before that a drawing draws and
// registers nothing.
extern int tilesComputed;

// The tile layout in single precision, and the icon box truncated from it.
struct IconLayout {
    float dxBlank, dxTab, dxLine, dxComp;  // widths: blank, tab, lead, box
    float dyBlank, dyComp, dySpace;        // heights: blank, box, space above the box
    int xs, ys, ws, hs;                    // icon box
};

IconLayout iconLayout(const ScreenTile& tile);

// Icon coordinate (0..scale across the box) to schematic coordinate.
int TrX(int x, int xs, int ws, int scale);
int TrY(int y, int ys, int hs, int scale);

// Height of lead k (0 at the top) of n leads over a box of height hs starting at ys,
// in double precision: ys + (0.5 + k) * (hs / n); also the centre of its tab.
double leadY(int ys, int hs, int n, int k);

// Draws component cind with icon; registers its tabs, and its super probes while
// phaseFive->superProbeCollect is set.
void iconDraw(int cind, const int* icon);

// connect joins output tab p to input tab q: same wire, and with lines to
// multiplexers only (F7), q is an input of a multiplexer.
int tabsJoined(const Tab& p, const Tab& q);

#endif
