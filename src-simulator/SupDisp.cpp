// SupDisp: the dynamic drawing over the schematic: every visible component's value
// panes (drawPanes) and the super probes on the connection tabs (displaySuperProbes).
// Without a surface (no window, no picture being made) neither calls or draws anything,
// so a headless probe writes its lines only when the run loop evaluates it.
#include "IconDraw.h"
#include "Pane.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph5.h"
#include "Sim.h"
#include "Window.h"

// Before the tiles exist the panes have no place (and the wires no values yet).
void PhaseFive::drawPanes()
{
    if (!windexPointer->drawing() || !tilesComputed) return;
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        if (phaseTwo->drawDynamic[c] && componentVisible(c)) phaseTwo->drawDynamic[c](c);
}

void PhaseFive::displaySuperProbes()
{
    if (!windexPointer->drawing()) return;
    for (const SuperProbe* p = superProbeList.start; p; p = p->link)
        drawPane(p->x, p->y, p->w, p->h, phaseThree->currentSignals[p->signalIndex], true, 0.66f);
}
