// IconDraw: the tile layout, icon coordinates, the leads' tabs and super probes a
// drawing registers, the visibility rule, and which tabs connect joins.
#include <gtest/gtest.h>

#include <vector>

#include "IconDraw.h"
#include "Ph2.h"
#include "drawingCircuit.h"
#include "msiRT.h"


namespace {

const int H = 16777215;

int wire(const Signal& s, int k) { return s.serialNumber[k]; }

// Builds and tiles the circuit, then puts component 0 into a tile of 1000 by 1000.
void tileFirstInThousand()
{
    buildAndTile();
    phaseTwo->tile[0].x = 0;
    phaseTwo->tile[0].y = 0;
    phaseTwo->tile[0].w = 1000;
    phaseTwo->tile[0].h = 1000;
}

}  // namespace

TEST(IconDrawTest, layoutPlacesTheIconBoxInTheTile)
{
    struct Case {
        ScreenTile tile;
        int xs, ys, ws, hs;
    };
    ScreenTile thousand, offset;
    thousand.w = thousand.h = 1000;
    offset.x = 1000, offset.y = 2000, offset.w = 3000, offset.h = 4000;
    const Case cases[] = {
        // 0.1 + 0.05 + 0.1 of the width; 0.1 + 0.15 of the height; half of each.
        {thousand, 250, 250, 500, 500},
        {offset, 1000 + 750, 2000 + 1000, 1500, 2000},
    };
    for (const Case& c : cases) {
        IconLayout l = iconLayout(c.tile);
        EXPECT_EQ(l.xs, c.xs);
        EXPECT_EQ(l.ys, c.ys);
        EXPECT_EQ(l.ws, c.ws);
        EXPECT_EQ(l.hs, c.hs);
    }
}

// notIcon's triangle tip (900, 500) in the box of a 1000 by 1000 tile.
TEST(IconDrawTest, iconCoordinatesMapOntoTheBox)
{
    EXPECT_EQ(notIcon[0], 2);
    EXPECT_EQ(TrX(notIcon[5], 250, 500, 1000), 700);
    EXPECT_EQ(TrY(notIcon[6], 250, 500, 1000), 500);
    EXPECT_EQ(TrX(0, 250, 500, 1000), 250);
    EXPECT_EQ(TrY(1000, 250, 500, 1000), 750);
}

// One output at the box's middle; two inputs at a quarter and three quarters of the
// box height, the upper one carrying data input 1. Tabs are 0.2 of a lead's share high.
TEST(IconDrawTest, leadsOfOneOutputAndTwoInputs)
{
    Signal a(2, "a"), y(1, "y");
    addDrawn(SD("aa", nullptr), a, noWires(), y);
    tileFirstInThousand();
    phaseFive->drawSchematic();
    EXPECT_EQ(tabsOf(phaseFive->inTab),
              (std::vector<TabRecord>{{0, wire(a, 0), 125, 625}, {0, wire(a, 1), 125, 375}}));
    EXPECT_EQ(tabsOf(phaseFive->outTab), (std::vector<TabRecord>{{0, wire(y, 0), 875, 500}}));
    EXPECT_EQ(superProbesOf(phaseFive->superProbeList),
              (std::vector<ProbeRecord>{{wire(y, 0), 850, 450, 50, 100},
                                        {wire(a, 0), 100, 600, 50, 50},
                                        {wire(a, 1), 100, 350, 50, 50}}));
}

// Top to bottom: control inputs last to first, then data inputs last to first; the
// last output at the top. Three leads share 500 / 3 = 166 units each.
TEST(IconDrawTest, controlInputsAreAboveDataInputs)
{
    Signal c(2, "c"), d(1, "d"), y(2, "y");
    addDrawn(SD("aa", nullptr), d, c, y);
    tileFirstInThousand();
    phaseFive->drawSchematic();
    EXPECT_EQ(tabsOf(phaseFive->inTab),
              (std::vector<TabRecord>{{0, wire(d, 0), 125, 665}, {0, wire(c, 0), 125, 499},
                                      {0, wire(c, 1), 125, 333}}));
    EXPECT_EQ(tabsOf(phaseFive->outTab),
              (std::vector<TabRecord>{{0, wire(y, 0), 875, 625}, {0, wire(y, 1), 875, 375}}));
    // The top input's tab: 333 - 33.2 / 2 truncated, 33 high.
    EXPECT_EQ(superProbesOf(phaseFive->superProbeList).back(),
              (ProbeRecord{wire(c, 1), 100, 316, 50, 33}));
}

TEST(IconDrawTest, withLeadsOffNothingIsRegistered)
{
    Signal a(1, "a"), y(1, "y");
    addDrawn(SD("aa", nullptr), a, noWires(), y);
    buildAndTile();
    phaseFive->drawComponentLeadsFlag = 0;
    phaseFive->drawSchematic();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->outTab.start, nullptr);
    EXPECT_EQ(phaseFive->superProbeList.start, nullptr);
}

TEST(IconDrawTest, drawingBeforeTheTilesExistRegistersNothing)
{
    Signal a(1, "a"), y(1, "y");
    addDrawn(SD("aa", nullptr), a, noWires(), y);
    buildCircuitTables();
    openHeadlessDisplay();
    phaseFive->drawSchematic();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->superProbeList.start, nullptr);
    tile();
    phaseFive->drawSchematic();
    EXPECT_EQ(tabsOf(phaseFive->inTab).size(), 1u);
}

// Each drawing starts the tab lists afresh; super probes come only while collected.
TEST(IconDrawTest, tabListsHoldTheLatestDrawingOnly)
{
    Signal a(2, "a"), y(1, "y");
    addDrawn(SD("aa", nullptr), a, noWires(), y);
    buildAndTile();
    phaseFive->drawSchematic();
    phaseFive->superProbeCollect = 0;
    phaseFive->drawSchematic();
    EXPECT_EQ(tabsOf(phaseFive->inTab).size(), 2u);
    EXPECT_EQ(tabsOf(phaseFive->outTab).size(), 1u);
    EXPECT_EQ(superProbesOf(phaseFive->superProbeList).size(), 3u);
}

TEST(IconDrawTest, componentsWithoutIconAreNotDrawn)
{
    Signal a(1, "a");
    DrawnKind none;
    none.icon = nullptr;
    addDrawn(SD("aa", nullptr), a, noWires(), noWires(), none);
    buildAndTile();
    phaseFive->drawSchematic();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
}

// Ordinary components from their level down; overloadable ones at their level only.
TEST(IconDrawTest, visibilityFollowsLevelAndOverloadability)
{
    DrawnKind overloadable;
    overloadable.outputOverloadable = 1;
    SD top("aa", nullptr);
    addDrawn(top, noWires(), noWires(), noWires());
    addDrawn(SD(top, "aa", nullptr), noWires(), noWires(), noWires());
    addDrawn(top, noWires(), noWires(), noWires(), overloadable);
    addDrawn(SD(top, "ab", nullptr), noWires(), noWires(), noWires(), overloadable);
    buildAndTile();
    const std::vector<int> expected[] = {{1, 0, 1, 0}, {1, 1, 0, 1}, {1, 1, 0, 0}};
    for (int level = 1; level <= 3; level++) {
        phaseFive->currentGraphicDisplayLevel = level;
        std::vector<int> shown;
        for (int c = 0; c < 4; c++) shown.push_back(componentVisible(c));
        EXPECT_EQ(shown, expected[level - 1]) << "level " << level;
    }
}

// A module at level 1 is drawn at level 1; at level 2 its contents replace it.
TEST(IconDrawTest, moduleIsReplacedByItsContentsAtTheDeeperLevel)
{
    Signal m(1, "m"), i(1, "i"), j(1, "j");
    DrawnKind module;
    module.outputOverloadable = 1;
    SD block("aa", nullptr);
    addDrawn(block, m, noWires(), noWires(), module);
    addDrawn(SD(block, "aa", nullptr), i, noWires(), noWires());
    addDrawn(SD(block, "ab", nullptr), j, noWires(), noWires());
    buildAndTile();
    phaseFive->drawSchematic();
    ASSERT_EQ(tabsOf(phaseFive->inTab).size(), 1u);
    EXPECT_EQ(tabsOf(phaseFive->inTab)[0].cmp, 0);
    phaseFive->currentGraphicDisplayLevel = 2;
    phaseFive->drawSchematic();
    std::vector<TabRecord> tabs = tabsOf(phaseFive->inTab);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].cmp, 2);
    EXPECT_EQ(tabs[1].cmp, 1);
    // The inner ones sit side by side in the module's area: the right half starts at H / 2.
    EXPECT_EQ(phaseTwo->tile[2].x, H / 2);
}

// With lines to multiplexers only, a line must end at an input of a multiplexer.
TEST(IconDrawTest, connectJoinsTabsOfOneWireAndMuxOnlyKeepsMultiplexerInputs)
{
    Signal w(1, "w"), v(1, "v");
    DrawnKind multiplexer;
    multiplexer.evaluate = mux;
    addDrawn(SD("aa", nullptr), noWires(), noWires(), w);
    addDrawn(SD("ab", nullptr), w, noWires(), noWires(), multiplexer);
    addDrawn(SD("ac", nullptr), w, noWires(), noWires());
    addDrawn(SD("ad", nullptr), v, noWires(), noWires(), multiplexer);
    buildAndTile();
    const Tab out{nullptr, 0, wire(w, 0), 0, 0};
    const Tab toMux{nullptr, 1, wire(w, 0), 0, 0}, toGate{nullptr, 2, wire(w, 0), 0, 0},
        otherWire{nullptr, 3, wire(v, 0), 0, 0};
    struct Case {
        int muxOnly;
        const Tab& in;
        int joined;
    };
    const Case cases[] = {{0, toMux, 1}, {0, toGate, 1}, {0, otherWire, 0},
                          {1, toMux, 1}, {1, toGate, 0}, {1, otherWire, 0}};
    for (const Case& c : cases) {
        connectMuxOnlyFlag = c.muxOnly;
        EXPECT_EQ(tabsJoined(out, c.in), c.joined) << "mux only " << c.muxOnly << ", input of " << c.in.cmp;
    }
}

TEST(IconDrawTest, connectEmptiesBothTabLists)
{
    Signal w(1, "w");
    addDrawn(SD("aa", nullptr), noWires(), noWires(), w);
    addDrawn(SD("ab", nullptr), w, noWires(), noWires());
    buildAndTile();
    phaseFive->drawSchematic();
    ASSERT_NE(phaseFive->outTab.start, nullptr);
    phaseFive->connect();
    EXPECT_EQ(phaseFive->inTab.start, nullptr);
    EXPECT_EQ(phaseFive->outTab.start, nullptr);
}
