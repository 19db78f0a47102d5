// Value panes: one signal value drawn inside a tile, in its colour (probes, super
// probes) or as a symbol (sources); byte panes show eight values as bars.
#ifndef QUORIL_PANE_H
#define QUORIL_PANE_H

#include "Signal.h"

void shrink(float sf, int x, int y, int w, int h, int& xs, int& ys, int& ws, int& hs);
void drawPane(int x, int y, int w, int h, SignalValue sv, bool is_probe, float shrinkFactor);
void drawPane_byte_h(int x, int y, int w, int h, SignalValue* sv, bool is_probe, float shrinkFactor);
void drawPane_byte(int x, int y, int w, int h, SignalValue* sv, bool is_probe, float shrinkFactor);

#endif
