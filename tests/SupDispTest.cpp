// SupDisp without a window: drawPanes calls no pane handler and displaySuperProbes
// reads no wire, so a headless probe writes its lines only when the run loop
// evaluates it.
#include <gtest/gtest.h>

#include "Ph3.h"
#include "drawingCircuit.h"

namespace {
int paneCalls = 0;
void countPane(int) { paneCalls++; }
}  // namespace

TEST(SupDispTest, withoutAWindowNoPaneHandlerIsCalled)
{
    DrawnKind probe;
    probe.drawDynamic = countPane;
    Signal a(1, "a");
    addDrawn(SD("aa", nullptr), a, noWires(), noWires(), probe);
    buildAndTile();
    phaseFive->drawPanes();
    EXPECT_EQ(paneCalls, 0);
}

// The super probes exist (collected by the drawing) but nothing reads their wires:
// there is no wire state at all here.
TEST(SupDispTest, withoutAWindowSuperProbesAreNotDrawn)
{
    Signal a(1, "a");
    addDrawn(SD("aa", nullptr), a, noWires(), noWires());
    buildAndTile();
    phaseFive->drawSchematic();
    ASSERT_NE(phaseFive->superProbeList.start, nullptr);
    ASSERT_EQ(phaseThree, nullptr);
    phaseFive->superProbeSelect = 1;
    phaseFive->displaySuperProbes();
}
