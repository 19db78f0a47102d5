// FandCOp: the function-key operations (run control, display flags, detail level,
// redraw) and the cursor-key operations (speed and pause), by code; shared by the
// window's keys, the control characters and the -F and -K replays.
#include "FandCOp.h"

#include <iostream>

#include "Ph2.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "cmdLine.h"

static void toggleAndRepaint(int& flag)
{
    flag = !flag;
    phaseFive->windexPointer->repaint();
}

static void setLevelAndRepaint(int level)
{
    if (level > phaseTwo->maxGraphicDisplayLevel) level = phaseTwo->maxGraphicDisplayLevel;
    if (level < 1) level = 1;
    phaseFive->currentGraphicDisplayLevel = level;
    phaseFive->windexPointer->repaint();
}

void FunctionKeyOperate(int keyChar)
{
    PhaseFive& p = *phaseFive;
    switch (keyChar) {
    case 1: reStart = 1; break;
    case 2: toggleAndRepaint(p.interconnectFlag); break;
    case 3: toggleAndRepaint(p.labelGateFlag); break;
    case 4: toggleAndRepaint(p.drawComponentLeadsFlag); break;
    case 5: toggleAndRepaint(p.labelLinesFlag); break;
    case 6: displayTimeFlag = !displayTimeFlag; break;
    case 7: connectMuxOnlyFlag = !connectMuxOnlyFlag; break;
    case 8: toggleAndRepaint(p.superProbeSelect); break;
    case 9: toggleAndRepaint(p.newWindowingMode); break;
    case 10: done = 1; break;
    case 20: case 35: setLevelAndRepaint(p.currentGraphicDisplayLevel + 1); break;
    case 21: case 33: setLevelAndRepaint(phaseTwo->maxGraphicDisplayLevel); break;
    case 24: case 27: setLevelAndRepaint(1); break;
    case 29: case 37: setLevelAndRepaint(p.currentGraphicDisplayLevel - 1); break;
    case 31: p.windexPointer->repaint(); break;  // the redraw is exactly a repaint
    default:
        std::cerr << "Unused Function key F" << keyChar << std::endl;
    }
}

void CursorKeyOperate(int keyChar)
{
    switch (keyChar) {
    case 0:
        // Slower; bounded so that 2 to the power stallLevel still fits an int.
        if (stallLevel < maxStallLevel) stallLevel++;
        break;
    case 1: stallLevel = 0; break;
    case 2: if (stallLevel > 0) stallLevel--; break;
    case 3: haltFlag = !haltFlag; break;
    default:
        std::cerr << "Unused Cursor key = " << keyChar << std::endl;
    }
}
