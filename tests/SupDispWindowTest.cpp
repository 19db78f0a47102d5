// SupDisp with a window open (run under a private Xvfb): drawPanes calls the pane
// handler of every visible component, in index order, once the tiles exist.
#include <gtest/gtest.h>

#include <vector>

#include "Ph2.h"
#include "drawingCircuit.h"

namespace {

std::vector<int> paneCalls;
void recordPane(int cind) { paneCalls.push_back(cind); }

// Ordinary at levels 1 and 2, overloadable at levels 1 and 2, and one without panes.
void buildLevelledProbes()
{
    DrawnKind probe, overloadableProbe, plain;
    probe.drawDynamic = overloadableProbe.drawDynamic = recordPane;
    overloadableProbe.outputOverloadable = 1;
    SD top("aa", nullptr), inner(top, "aa", nullptr);
    addDrawn(top, noWires(), noWires(), noWires(), probe);
    addDrawn(inner, noWires(), noWires(), noWires(), probe);
    addDrawn(top, noWires(), noWires(), noWires(), overloadableProbe);
    addDrawn(inner, noWires(), noWires(), noWires(), overloadableProbe);
    addDrawn(top, noWires(), noWires(), noWires(), plain);
    buildCircuitTables();
    useXDisplay = 1;
    phaseFive = new PhaseFive;
}

}  // namespace

TEST(SupDispWindowTest, visibleComponentsDrawTheirPanesInIndexOrder)
{
    buildLevelledProbes();
    ASSERT_TRUE(phaseFive->windowOpen());
    tile();
    phaseFive->drawPanes();
    EXPECT_EQ(paneCalls, (std::vector<int>{0, 2}));
    paneCalls.clear();
    phaseFive->currentGraphicDisplayLevel = 2;
    phaseFive->drawPanes();
    EXPECT_EQ(paneCalls, (std::vector<int>{0, 1, 3}));
}

TEST(SupDispWindowTest, noPanesAreDrawnBeforeTheTilesExist)
{
    buildLevelledProbes();
    ASSERT_TRUE(phaseFive->windowOpen());
    phaseFive->drawPanes();
    EXPECT_TRUE(paneCalls.empty());
}
