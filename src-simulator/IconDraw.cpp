// IconDraw: the static schematic. drawSchematic draws every visible component's icon,
// label, leads and tabs (iconDraw) and fills the tab lists; connect joins each output
// tab to the input tabs of the same wire and empties the lists. Also the visibility
// rule shared with the panes and the run loop.
#include "IconDraw.h"

#include <algorithm>
#include <vector>

#include "DrawMath.h"
#include "Ph2.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "cmdLine.h"
#include "msiRT.h"

int componentVisible(int cind)
{
    int level = phaseFive->currentGraphicDisplayLevel;
    if (phaseTwo->outputOverloadable[cind]) return level == phaseTwo->graphicLevel[cind];
    return level >= phaseTwo->graphicLevel[cind];
}

IconLayout iconLayout(const ScreenTile& tile)
{
    IconLayout l;
    const float w = static_cast<float>(tile.w), h = static_cast<float>(tile.h);
    const float x = static_cast<float>(tile.x), y = static_cast<float>(tile.y);
    l.dxBlank = 0.1f * w;
    l.dxTab = 0.05f * w;
    l.dxLine = 0.1f * w;
    l.dxComp = 0.5f * w;
    l.dyBlank = 0.1f * h;
    l.dyComp = 0.5f * h;
    l.dySpace = (h - 2.0f * l.dyBlank - l.dyComp) / 2.0f;
    l.xs = truncToInt(x + l.dxBlank + l.dxTab + l.dxLine);
    l.ys = truncToInt(y + l.dyBlank + l.dySpace);
    l.ws = truncToInt(l.dxComp);
    l.hs = truncToInt(l.dyComp);
    return l;
}

// A scale of 0 or less has no box to map onto; the point stays at the box's corner.
int TrX(int x, int xs, int ws, int scale)
{
    if (scale <= 0) return xs;
    float product = static_cast<float>(ws) * static_cast<float>(x);
    return truncToInt(product / static_cast<float>(scale) + static_cast<float>(xs));
}

int TrY(int y, int ys, int hs, int scale)
{
    return TrX(y, ys, hs, scale);
}

double leadY(int ys, int hs, int n, int k)
{
    return ys + (0.5 + k) * (hs / n);
}

// The polylines of an icon (count, vertex counts, vertices) inside the box.
static void drawIcon(Windex* win, const int* icon, const IconLayout& l)
{
    const int polylines = icon[0];
    const int* vertex = icon + 1 + polylines;
    for (int k = 0; k < polylines; k++) {
        const int n = std::max(icon[1 + k], 0);
        for (int v = 0; v + 1 < n; v++) {
            const int* p = vertex + 2 * v;
            win->drawLine(TrX(p[0], l.xs, l.ws, 1000), TrY(p[1], l.ys, l.hs, 1000),
                          TrX(p[2], l.xs, l.ws, 1000), TrY(p[3], l.ys, l.hs, 1000));
        }
        vertex += 2 * n;
    }
}

static void drawSignalName(int x, int y, int signal)
{
    const char* name = phaseTwo->signalNames[signal];
    if (name) phaseFive->windexPointer->drawText(x, y, name);
}

// One lead's tab: its centre goes into the tab list, its rectangle becomes a super
// probe while those are collected.
static void registerTab(TabList& tabs, int cind, int signal, int xc, int yc, int x, int y, int w, int h)
{
    tabs.addTab(cind, signal, xc, yc);
    if (phaseFive->superProbeCollect) phaseFive->superProbeList.addSuperProbe(signal, x, y, w, h);
}

// Top to bottom: the control inputs from the last to the first, then the data inputs
// from the last to the first.
static void drawInputs(int cind, const ScreenTile& t, const IconLayout& l)
{
    const int nc = phaseTwo->numberOfControlInputs[cind];
    const int n = phaseTwo->numberOfDataInputs[cind] + nc;
    if (n <= 0) return;
    Windex* win = phaseFive->windexPointer;
    const float x = static_cast<float>(t.x);
    const float tIn = static_cast<float>(0.2 * (l.hs / n));
    const int leadStart = truncToInt(x + l.dxBlank + l.dxTab);
    const int leadEnd = truncToInt(x + l.dxBlank + l.dxTab + l.dxLine);
    const int tabX = truncToInt(x + l.dxBlank), tabW = truncToInt(l.dxTab), tabH = truncToInt(tIn);
    const int centreX = truncToInt(x + l.dxBlank + l.dxTab / 2);
    for (int i = 0; i < n; i++) {
        const int signal = i < nc ? phaseTwo->controlInputs[cind][nc - 1 - i]
                                  : phaseTwo->dataInputs[cind][n - 1 - i];
        const double yd = leadY(l.ys, l.hs, n, i);
        const int yi = truncToInt(yd), tabY = truncToInt(yd - tIn / 2);
        win->drawLine(leadStart, yi, leadEnd, yi);
        if (phaseFive->labelLinesFlag) drawSignalName(leadStart, yi, signal);
        win->drawRectangle(tabX, tabY, tabW, tabH);
        registerTab(phaseFive->inTab, cind, signal, centreX, yi, tabX, tabY, tabW, tabH);
    }
}

// Top to bottom: the outputs from the last to the first.
static void drawOutputs(int cind, const ScreenTile& t, const IconLayout& l)
{
    const int m = phaseTwo->numberOfOutputs[cind];
    if (m <= 0) return;
    Windex* win = phaseFive->windexPointer;
    const float xr = static_cast<float>(t.x) + l.dxBlank + l.dxTab + l.dxLine + l.dxComp;
    const float tOut = static_cast<float>(0.2 * (l.hs / m));
    const int leadStart = truncToInt(xr), leadEnd = truncToInt(xr + l.dxLine);
    const int tabW = truncToInt(l.dxTab), tabH = truncToInt(tOut);
    const int centreX = truncToInt(xr + l.dxLine + l.dxTab / 2);
    for (int j = 0; j < m; j++) {
        const int signal = phaseTwo->outputs[cind][m - 1 - j];
        const double yd = leadY(l.ys, l.hs, m, j);
        const int yj = truncToInt(yd), tabY = truncToInt(yd - tOut / 2);
        win->drawLine(leadStart, yj, leadEnd, yj);
        win->drawRectangle(leadEnd, tabY, tabW, tabH);
        registerTab(phaseFive->outTab, cind, signal, centreX, yj, leadEnd, tabY, tabW, tabH);
        if (phaseFive->labelLinesFlag) drawSignalName(leadStart, yj, signal);
    }
}

void iconDraw(int cind, const int* icon)
{
    const ScreenTile& tile = phaseTwo->tile[cind];
    const IconLayout l = iconLayout(tile);
    Windex* win = phaseFive->windexPointer;
    drawIcon(win, icon, l);
    if (phaseFive->labelGateFlag && phaseTwo->decal[cind]) win->drawText(l.xs, l.ys, phaseTwo->decal[cind]);
    if (!phaseFive->drawComponentLeadsFlag) return;
    drawInputs(cind, tile, l);
    drawOutputs(cind, tile, l);
}

// The tab lists hold the latest drawing's tabs only: they are emptied here, so that a
// redraw not followed by connect leaves nothing stale. Before the tiles exist nothing
// is drawn or registered.
void PhaseFive::drawSchematic()
{
    inTab.clear();
    outTab.clear();
    if (!tilesComputed) return;
    for (int c = 0; c < phaseTwo->numberOfComponents && !endHeardWhileDrawing; c++) {
        const int* icon = phaseTwo->iconArrays[c];
        if (icon && componentVisible(c)) iconDraw(c, icon);
    }
}

int tabsJoined(const Tab& p, const Tab& q)
{
    return p.signalIndex == q.signalIndex
           && (!connectMuxOnlyFlag || phaseTwo->logicEvaluate[q.cmp] == mux);
}

namespace {
// Orders input tabs by wire, for the search of one output tab's partners.
struct BySignal {
    bool operator()(const Tab* a, const Tab* b) const { return a->signalIndex < b->signalIndex; }
    bool operator()(const Tab* a, int s) const { return a->signalIndex < s; }
    bool operator()(int s, const Tab* b) const { return s < b->signalIndex; }
};
}

// The lines come in the order of comparing every output tab with every input tab
// (both in list order), but each output tab looks only at the input tabs of its own
// wire, found in the input tabs sorted stably by wire.
void PhaseFive::connect()
{
    std::vector<const Tab*> inputs;
    for (const Tab* q = inTab.start; q; q = q->link) inputs.push_back(q);
    std::stable_sort(inputs.begin(), inputs.end(), BySignal());
    for (const Tab* p = outTab.start; p && !endHeardWhileDrawing; p = p->link) {
        auto partners = std::equal_range(inputs.begin(), inputs.end(), p->signalIndex, BySignal());
        for (auto q = partners.first; q != partners.second; ++q)
            if (tabsJoined(*p, **q)) windexPointer->drawLine(p->xc, p->yc, (*q)->xc, (*q)->yc);
    }
    inTab.clear();
    outTab.clear();
}
