// Support for the drawing tests: components that carry an icon (so that they are
// drawn), the tables built as Sim builds them, the display phase headless, and the
// tab and super probe lists read back as plain records.
#ifndef QUORIL_TESTS_DRAWINGCIRCUIT_H
#define QUORIL_TESTS_DRAWINGCIRCUIT_H

#include <ostream>
#include <vector>

#include "Ph5.h"
#include "SchCell.h"
#include "circuitBuilding.h"
#include "cmdLine.h"
#include "iconData.h"

struct DrawnKind {
    functionPointer evaluate = noEvaluation;
    functionPointer drawDynamic = nullptr;
    int outputOverloadable = 0;
    const int* icon = rectIcon;
};

inline void addDrawn(const SD& sd, const Signal& in, const Signal& control, const Signal& out,
                     const DrawnKind& kind = DrawnKind())
{
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    addStandardComponent(kind.evaluate, none, kind.icon, kind.drawDynamic, nullptr, nullptr,
                         kind.outputOverloadable, 0, "Box", sd, in, control, out, 0, nullptr, 0,
                         nullptr, 0, 0, 0);
}

// The display phase with the window switched off (-X).
inline void openHeadlessDisplay()
{
    useXDisplay = 0;
    phaseFive = new PhaseFive;
}

// The root of the schematic tree, static like the run loop's: the tree is never freed.
inline SchematicCell schematicRoot;

inline void tile()
{
    phaseFive->componentTiling(&schematicRoot);
}

// Tables, then the tiles, as the run loop computes them before its first picture.
inline void buildAndTile()
{
    buildCircuitTables();
    openHeadlessDisplay();
    tile();
}

struct TabRecord {
    int cmp, signalIndex, xc, yc;
    bool operator==(const TabRecord& o) const
    {
        return cmp == o.cmp && signalIndex == o.signalIndex && xc == o.xc && yc == o.yc;
    }
};

inline void PrintTo(const TabRecord& t, std::ostream* os)
{
    *os << "{cmp " << t.cmp << ", wire " << t.signalIndex << ", " << t.xc << ", " << t.yc << "}";
}

inline std::vector<TabRecord> tabsOf(const TabList& list)
{
    std::vector<TabRecord> tabs;
    for (const Tab* t = list.start; t; t = t->link) tabs.push_back({t->cmp, t->signalIndex, t->xc, t->yc});
    return tabs;
}

struct ProbeRecord {
    int signalIndex, x, y, w, h;
    bool operator==(const ProbeRecord& o) const
    {
        return signalIndex == o.signalIndex && x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

inline void PrintTo(const ProbeRecord& p, std::ostream* os)
{
    *os << "{wire " << p.signalIndex << ", " << p.x << ", " << p.y << ", " << p.w << ", " << p.h << "}";
}

inline std::vector<ProbeRecord> superProbesOf(const SuperProbeList& list)
{
    std::vector<ProbeRecord> probes;
    for (const SuperProbe* p = list.start; p; p = p->link)
        probes.push_back({p->signalIndex, p->x, p->y, p->w, p->h});
    return probes;
}

#endif
