// Pane: shrinking a tile to its pane and the primitive calls each value pane and byte
// pane makes (checked as planned, without a window).
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Pane.h"
#include "PaneOps.h"

// Found by argument lookup from the assertions, so outside the anonymous namespace.
static bool operator==(const PaneOp& p, const PaneOp& o)
{
    return p.kind == o.kind && (p.kind != paneFill || p.value == o.value) && p.a == o.a && p.b == o.b
           && p.c == o.c && p.d == o.d;
}

static void PrintTo(const PaneOp& p, std::ostream* os)
{
    static const char* const kinds[] = {"clear", "fill", "fillForeground", "outline", "line"};
    *os << kinds[p.kind] << "(" << p.a << ", " << p.b << ", " << p.c << ", " << p.d << ")";
    if (p.kind == paneFill) *os << " value " << p.value;
}

namespace {

PaneOp clear(int a, int b, int c, int d) { return {paneClear, ZERO, a, b, c, d}; }
PaneOp fill(SignalValue v, int a, int b, int c, int d) { return {paneFill, v, a, b, c, d}; }
PaneOp solid(int a, int b, int c, int d) { return {paneFillForeground, ZERO, a, b, c, d}; }
PaneOp outline(int a, int b, int c, int d) { return {paneOutline, ZERO, a, b, c, d}; }
PaneOp line(int a, int b, int c, int d) { return {paneLine, ZERO, a, b, c, d}; }

std::vector<PaneOp> planOf(SignalValue sv, bool isProbe)
{
    PaneOp ops[maxPaneOps];
    int n = panePlan(0, 0, 1000, 1000, sv, isProbe, 0.25f, ops);
    return std::vector<PaneOp>(ops, ops + n);
}

std::vector<PaneOp> bytePlanOf(const SignalValue* sv, bool inRow)
{
    PaneOp ops[maxBytePaneOps];
    int n = bytePanePlan(0, 0, 3200, 3200, sv, inRow, 0.25f, ops);
    return std::vector<PaneOp>(ops, ops + n);
}

const SignalValue notAValue = static_cast<SignalValue>(7);

}  // namespace

TEST(PaneTest, shrinkScalesAboutTheCentre)
{
    struct Case {
        float sf;
        int x, y, w, h;
        int xs, ys, ws, hs;
    };
    const Case cases[] = {
        {0.25f, 0, 0, 1000, 1000, 375, 375, 250, 250},
        // 0.66 of 50 and 100 is 33 and 66; the margin (50 - 33) / 2 truncates to 8.
        {0.66f, 100, 200, 50, 100, 108, 217, 33, 66},
        {0.25f, 0, 0, 3, 3, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        int xs, ys, ws, hs;
        shrink(c.sf, c.x, c.y, c.w, c.h, xs, ys, ws, hs);
        EXPECT_EQ(std::vector<int>({xs, ys, ws, hs}), std::vector<int>({c.xs, c.ys, c.ws, c.hs}))
            << c.sf << " of " << c.w << " by " << c.h;
    }
}

TEST(PaneTest, colourFormFillsWithTheValueColour)
{
    for (SignalValue v : {ZERO, UNINITIALIZED, XXX, HIZ, ONE})
        EXPECT_EQ(planOf(v, true), (std::vector<PaneOp>{clear(375, 375, 250, 250),
                                                        fill(v, 375, 375, 250, 250),
                                                        outline(375, 375, 250, 250)}))
            << "value " << v;
}

// Empty box, one diagonal rising to the right, a cross, a middle line, a solid box.
TEST(PaneTest, symbolFormDrawsOneSymbolPerValue)
{
    const PaneOp c = clear(375, 375, 250, 250), o = outline(375, 375, 250, 250);
    EXPECT_EQ(planOf(ZERO, false), (std::vector<PaneOp>{c, o}));
    EXPECT_EQ(planOf(UNINITIALIZED, false), (std::vector<PaneOp>{c, o, line(375, 625, 625, 375)}));
    EXPECT_EQ(planOf(XXX, false),
              (std::vector<PaneOp>{c, o, line(375, 375, 625, 625), line(375, 625, 625, 375)}));
    EXPECT_EQ(planOf(HIZ, false), (std::vector<PaneOp>{c, o, line(375, 500, 625, 500)}));
    EXPECT_EQ(planOf(ONE, false), (std::vector<PaneOp>{c, solid(375, 375, 250, 250)}));
}

TEST(PaneTest, valueOutsideTheFiveDrawsNothing)
{
    EXPECT_TRUE(planOf(notAValue, true).empty());
    EXPECT_TRUE(planOf(notAValue, false).empty());
}

// A tile of 3200 shrinks to a pane of 800 at 1200: cells of 100, bars of 70. In a row
// the whole cell is cleared, in a column only the bar.
TEST(PaneTest, bytePanesShowEightBarsOfSeventyPercent)
{
    const SignalValue sv[8] = {ONE, ZERO, XXX, HIZ, UNINITIALIZED, ONE, ONE, ZERO};
    std::vector<PaneOp> row, column;
    for (int i = 0; i < 8; i++) {
        const int at = 1200 + 100 * i;
        row.insert(row.end(), {clear(at, 1200, 100, 800), fill(sv[i], at, 1200, 70, 800),
                               outline(at, 1200, 70, 800)});
        column.insert(column.end(), {clear(1200, at, 800, 70), fill(sv[i], 1200, at, 800, 70),
                                     outline(1200, at, 800, 70)});
    }
    EXPECT_EQ(bytePlanOf(sv, true), row);
    EXPECT_EQ(bytePlanOf(sv, false), column);
}

TEST(PaneTest, byteCellWithAValueOutsideTheFiveIsUntouched)
{
    const SignalValue sv[8] = {ONE, ONE, ONE, notAValue, ONE, ONE, ONE, ONE};
    std::vector<PaneOp> row = bytePlanOf(sv, true);
    ASSERT_EQ(row.size(), 21u);
    EXPECT_EQ(row[6], clear(1400, 1200, 100, 800));
    EXPECT_EQ(row[9], clear(1600, 1200, 100, 800));
    std::vector<PaneOp> column = bytePlanOf(sv, false);
    ASSERT_EQ(column.size(), 21u);
    EXPECT_EQ(column[9], clear(1200, 1600, 800, 70));
}
