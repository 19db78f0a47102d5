// PaneOps: the primitive calls that draw one value pane or byte pane, computed as a
// short list before they are made, so that the pane arithmetic can be checked
// without a window. Pane.cpp plans and runs them.
#ifndef QUORIL_PANEOPS_H
#define QUORIL_PANEOPS_H

#include "Signal.h"

enum PaneOpKind {
    paneClear,           // clearArea(a, b, c, d)
    paneFill,            // filled rectangle a, b, c, d in the colour of value
    paneFillForeground,  // filled rectangle a, b, c, d in the foreground colour
    paneOutline,         // drawRectangle(a, b, c, d)
    paneLine             // drawLine(a, b, c, d)
};

struct PaneOp {
    PaneOpKind kind;
    SignalValue value;   // the value shown
    int a, b, c, d;      // rectangle x, y, w, h, or line from (a, b) to (c, d)
};

const int maxPaneOps = 4;           // one value pane
const int maxBytePaneOps = 8 * 3;   // a byte pane: clear, fill, outline per cell

// drawPane's operations for the tile rectangle; 0 for a value outside the five.
int panePlan(int x, int y, int w, int h, SignalValue sv, bool is_probe, float shrinkFactor,
             PaneOp* ops);
// The byte panes' operations for sv[0..7], cells in a row (drawPane_byte_h) or a
// column (drawPane_byte); a cell whose value is outside the five has none.
int bytePanePlan(int x, int y, int w, int h, const SignalValue* sv, bool inRow, float shrinkFactor,
                 PaneOp* ops);

#endif
