// Pane: value panes drawn over the schematic: shrink, the single-value pane in its
// colour form (probes, super probes) or symbol form (sources), and the two byte
// panes. Each pane is planned as a few primitive calls (PaneOps.h), then drawn.
#include "Pane.h"

#include "DrawMath.h"
#include "PaneOps.h"
#include "Ph5.h"
#include "Sim.h"
#include "Window.h"

void shrink(float sf, int x, int y, int w, int h, int& xs, int& ys, int& ws, int& hs)
{
    hs = truncToInt(static_cast<float>(h) * sf);
    ws = truncToInt(static_cast<float>(w) * sf);
    xs = truncToInt(static_cast<float>(x) + static_cast<float>((w - ws) / 2));
    ys = truncToInt(static_cast<float>(y) + static_cast<float>((h - hs) / 2));
}

static int isShownValue(SignalValue sv)
{
    return sv == ZERO || sv == UNINITIALIZED || sv == XXX || sv == HIZ || sv == ONE;
}

static PaneOp op(PaneOpKind kind, SignalValue sv, int a, int b, int c, int d)
{
    return PaneOp{kind, sv, a, b, c, d};
}

// The symbol form: an empty box for ZERO, one rising diagonal for UNINITIALIZED, a
// cross for XXX, a middle line for HIZ, a solid box for ONE.
static int symbolPlan(int xs, int ys, int ws, int hs, SignalValue sv, PaneOp* ops)
{
    if (sv == ONE) {
        ops[1] = op(paneFillForeground, sv, xs, ys, ws, hs);
        return 2;
    }
    ops[1] = op(paneOutline, sv, xs, ys, ws, hs);
    switch (sv) {
    case UNINITIALIZED:
        ops[2] = op(paneLine, sv, xs, ys + hs, xs + ws, ys);
        return 3;
    case XXX:
        ops[2] = op(paneLine, sv, xs, ys, xs + ws, ys + hs);
        ops[3] = op(paneLine, sv, xs, ys + hs, xs + ws, ys);
        return 4;
    case HIZ:
        ops[2] = op(paneLine, sv, xs, ys + hs / 2, xs + ws, ys + hs / 2);
        return 3;
    default:
        return 2;
    }
}

int panePlan(int x, int y, int w, int h, SignalValue sv, bool is_probe, float shrinkFactor, PaneOp* ops)
{
    if (!isShownValue(sv)) return 0;
    int xs, ys, ws, hs;
    shrink(shrinkFactor, x, y, w, h, xs, ys, ws, hs);
    ops[0] = op(paneClear, sv, xs, ys, ws, hs);
    if (!is_probe) return symbolPlan(xs, ys, ws, hs, sv, ops);
    ops[1] = op(paneFill, sv, xs, ys, ws, hs);
    ops[2] = op(paneOutline, sv, xs, ys, ws, hs);
    return 3;
}

// Each cell of a byte pane holds a bar of 70 % of the cell; in a row the whole cell is
// cleared, in a column only the bar.
int bytePanePlan(int x, int y, int w, int h, const SignalValue* sv, bool inRow, float shrinkFactor,
                 PaneOp* ops)
{
    int xs, ys, ws, hs;
    shrink(shrinkFactor, x, y, w, h, xs, ys, ws, hs);
    const int cell = (inRow ? ws : hs) / 8;
    const int bar = truncToInt(cell * 0.7);
    int n = 0;
    for (int i = 0; i < 8; i++) {
        if (!isShownValue(sv[i])) continue;
        const int bx = inRow ? xs + i * cell : xs, by = inRow ? ys : ys + i * cell;
        const int bw = inRow ? bar : ws, bh = inRow ? hs : bar;
        ops[n++] = inRow ? op(paneClear, sv[i], bx, by, cell, hs) : op(paneClear, sv[i], bx, by, bw, bh);
        ops[n++] = op(paneFill, sv[i], bx, by, bw, bh);
        ops[n++] = op(paneOutline, sv[i], bx, by, bw, bh);
    }
    return n;
}

static void fillInValueColour(Windex* win, const PaneOp& o)
{
    switch (o.value) {
    case ZERO: win->drawFilledRectangle_ZERO(o.a, o.b, o.c, o.d); break;
    case UNINITIALIZED: win->drawFilledRectangle_UNINITIALIZED(o.a, o.b, o.c, o.d); break;
    case XXX: win->drawFilledRectangle_XXX(o.a, o.b, o.c, o.d); break;
    case HIZ: win->drawFilledRectangle_HIZ(o.a, o.b, o.c, o.d); break;
    case ONE: win->drawFilledRectangle_ONE(o.a, o.b, o.c, o.d); break;
    }
}

static void runPaneOps(const PaneOp* ops, int n)
{
    Windex* win = phaseFive->windexPointer;
    if (!win->drawing()) return;
    for (int k = 0; k < n; k++) {
        const PaneOp& o = ops[k];
        switch (o.kind) {
        case paneClear: win->clearArea(o.a, o.b, o.c, o.d); break;
        case paneFill: fillInValueColour(win, o); break;
        case paneFillForeground: win->drawFilledRectangle(o.a, o.b, o.c, o.d); break;
        case paneOutline: win->drawRectangle(o.a, o.b, o.c, o.d); break;
        case paneLine: win->drawLine(o.a, o.b, o.c, o.d); break;
        }
    }
}

void drawPane(int x, int y, int w, int h, SignalValue sv, bool is_probe, float shrinkFactor)
{
    PaneOp ops[maxPaneOps];
    runPaneOps(ops, panePlan(x, y, w, h, sv, is_probe, shrinkFactor, ops));
}

// Byte panes always show colours; is_probe is not used.
void drawPane_byte_h(int x, int y, int w, int h, SignalValue* sv, bool, float shrinkFactor)
{
    PaneOp ops[maxBytePaneOps];
    runPaneOps(ops, bytePanePlan(x, y, w, h, sv, true, shrinkFactor, ops));
}

void drawPane_byte(int x, int y, int w, int h, SignalValue* sv, bool, float shrinkFactor)
{
    PaneOp ops[maxBytePaneOps];
    runPaneOps(ops, bytePanePlan(x, y, w, h, sv, false, shrinkFactor, ops));
}
