// The tables of PhaseTwo: counts, per-component copies and null arrays, the wire
// tables and the key table, built from circuits registered in this process.
#include <gtest/gtest.h>

#include <vector>

#include "circuitBuilding.h"

namespace {

// componentRowsCopyTheRecords compares this array by address, so the two numbers in it have no
// effect on the result.
const int icon[] = {1, 2};
// start and draw have the same type, so exchanging them would still compile; comparing each with
// its own table entry is what tells them apart.
void start(int) {}
void draw(int) {}

std::vector<int> row(const int* values, int count) { return std::vector<int>(values, values + count); }

// Registration without the count lines on standard error.
void quietTables()
{
    // The capture has to be closed again by GetCapturedStderr, because googletest allows only one
    // capture of standard error at a time. The returned text is dropped, which leaves
    // countLinesComeComponentsFirst to check it.
    testing::internal::CaptureStderr();
    buildCircuitTables();
    testing::internal::GetCapturedStderr();
}

}  // namespace

TEST(Tables, levelOneCircuitHasMaximumLevelOne)
{
    Signal a(1, "a");
    addGate("aa", a, noWires(), noWires());
    quietTables();
    EXPECT_EQ(phaseTwo->maxGraphicDisplayLevel, 1);
}

// The level equals the number of names in the position: aa.bb.cc gives 3. The deep component is
// registered between two of level 1, so taking the level of the first or the last component
// instead of the maximum would give 1.
TEST(Tables, deepestComponentSetsTheMaximumLevel)
{
    Signal a(1, "a");
    SD top("aa", nullptr);
    SD middle(top, "bb", nullptr);
    addGate("ab", a, noWires(), noWires());
    // No component is registered at aa or aa.bb; the level comes from the position alone and needs
    // no enclosing components.
    addStandardComponent(noEvaluation, nullptr, "G", SD(middle, "cc", nullptr), a, noWires(), noWires());
    addGate("ac", a, noWires(), noWires());
    quietTables();
    EXPECT_EQ(phaseTwo->maxGraphicDisplayLevel, 3);
    EXPECT_EQ(phaseTwo->graphicLevel[1], 3);
    EXPECT_STREQ(phaseTwo->rcpos[1], "aa.bb.cc");
}

// The two wires are Zero and One, which exist before a test declares any signal. With no component
// to raise it, the maximum level stays at 1 rather than 0.
TEST(Tables, emptyCircuitHasOnlyTheConstants)
{
    quietTables();
    EXPECT_EQ(phaseTwo->numberOfComponents, 0);
    EXPECT_EQ(phaseTwo->numberOfSwitches, 0);
    EXPECT_EQ(phaseTwo->numberOfSignals, 2);
    EXPECT_EQ(phaseTwo->maxGraphicDisplayLevel, 1);
}

// Component 0 leaves out whatever it can and component 1 fills nearly everything, so one build
// shows both the null entries and the copied ones.
TEST(Tables, componentRowsCopyTheRecords)
{
    Signal in(2, "in");
    Signal ctl(1, "ctl");
    Signal out(3, "out");
    const int integers[] = {4, 5, 6};
    // 200 does not fit in a signed byte: if the table stored signed bytes it would read back as
    // 200 - 256 = -56 and the comparison below would fail.
    const unsigned char bytes[] = {200};
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    addGate("aa", in, noWires(), noWires(), "Plain");
    // The tail of the call gives 3 integers, 1 byte, then 2, 3 and 4 internal variables of 32, 16
    // and 8 bits. The differing counts reveal a mix-up between the widths.
    addStandardComponent(noEvaluation, none, icon, draw, start, nullptr, 1, 1, "Full",
                         SD("ab", nullptr), in, ctl, out, 3, integers, 1, bytes, 2, 3, 4);
    quietTables();
    ASSERT_EQ(phaseTwo->numberOfComponents, 2);
    EXPECT_EQ(phaseTwo->numberOfControlInputs[0], 0);
    // A count of zero goes with a null array, so code that walks a row must go by the count and
    // not touch the pointer first.
    EXPECT_EQ(phaseTwo->controlInputs[0], nullptr);
    EXPECT_EQ(phaseTwo->numberOfOutputs[0], 0);
    EXPECT_EQ(phaseTwo->outputs[0], nullptr);
    EXPECT_EQ(phaseTwo->integerParameters[0], nullptr);
    EXPECT_EQ(phaseTwo->byteParameters[0], nullptr);
    EXPECT_EQ(phaseTwo->internal32BitVariables[0], nullptr);
    EXPECT_EQ(phaseTwo->internal16BitVariables[0], nullptr);
    EXPECT_EQ(phaseTwo->internal8BitVariables[0], nullptr);
    EXPECT_EQ(phaseTwo->iconArrays[0], nullptr);
    EXPECT_STREQ(phaseTwo->decal[0], "Plain");

    EXPECT_EQ(phaseTwo->logicEvaluate[1], &noEvaluation);
    EXPECT_EQ(phaseTwo->drawDynamic[1], &draw);
    EXPECT_EQ(phaseTwo->xEventTriggered[1], &start);
    EXPECT_EQ(phaseTwo->heapQueueEventTriggered[1], nullptr);
    EXPECT_EQ(phaseTwo->secondaryEvaluate[1].s, nullptr);
    // Address comparison: the row refers to the caller's icon array itself, which therefore has to
    // outlive the tables.
    EXPECT_EQ(phaseTwo->iconArrays[1], icon);
    EXPECT_EQ(phaseTwo->outputOverloadable[1], 1);
    EXPECT_EQ(phaseTwo->selfActivating[1], 1);
    EXPECT_STREQ(phaseTwo->decal[1], "Full");
    EXPECT_STREQ(phaseTwo->rcpos[1], "ab");
    EXPECT_EQ(row(phaseTwo->dataInputs[1], phaseTwo->numberOfDataInputs[1]), wiresOf(in));
    EXPECT_EQ(row(phaseTwo->controlInputs[1], phaseTwo->numberOfControlInputs[1]), wiresOf(ctl));
    EXPECT_EQ(row(phaseTwo->outputs[1], phaseTwo->numberOfOutputs[1]), wiresOf(out));
    EXPECT_EQ(row(phaseTwo->integerParameters[1], phaseTwo->numberOfIntegerParameters[1]),
              (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(phaseTwo->numberOfByteParameters[1], 1);
    EXPECT_EQ(phaseTwo->byteParameters[1][0], 200);
    EXPECT_EQ(phaseTwo->numberOfInternal32BitVariables[1], 2);
    EXPECT_EQ(phaseTwo->numberOfInternal16BitVariables[1], 3);
    EXPECT_EQ(phaseTwo->numberOfInternal8BitVariables[1], 4);
    ASSERT_NE(phaseTwo->internal32BitVariables[1], nullptr);
    ASSERT_NE(phaseTwo->internal16BitVariables[1], nullptr);
    ASSERT_NE(phaseTwo->internal8BitVariables[1], nullptr);
    // Each write goes to the last index, count - 1: 1, 2 and 3 for counts of 2, 3 and 4.
    phaseTwo->internal32BitVariables[1][1] = 0xFFFFFFFFu;  // room for every word
    phaseTwo->internal16BitVariables[1][2] = 0xFFFF;
    phaseTwo->internal8BitVariables[1][3] = 0xFF;
    // Only the tables have been built and no tiling was done, so the tile has no panes yet.
    EXPECT_EQ(phaseTwo->tile[1].numberOfPanes, 0);
    EXPECT_EQ(phaseTwo->tile[1].panes, nullptr);
}

TEST(Tables, wireTablesHoldValuesFlagsAndNames)
{
    Signal x(2, "x");
    Signal k(2, 2u, "k");
    quietTables();
    // Zero and One take wires 0 and 1, x takes 2 and 3, k takes 4 and 5.
    ASSERT_EQ(phaseTwo->numberOfSignals, 6);
    struct Wire {
        const char* name;
        SignalValue value;
        int constant;
    };
    // Rows are in wire order, lowest element first. The value 2 of k is binary 10, hence k[0] is
    // ZERO and k[1] is ONE.
    const Wire wires[] = {{"Zero[0]", ZERO, 1}, {"One[0]", ONE, 1}, {"x[0]", UNINITIALIZED, 0},
                          {"x[1]", UNINITIALIZED, 0}, {"k[0]", ZERO, 1}, {"k[1]", ONE, 1}};
    for (int s = 0; s < 6; s++) {
        EXPECT_STREQ(phaseTwo->signalNames[s], wires[s].name);
        EXPECT_EQ(phaseTwo->signalInitializations[s], wires[s].value) << wires[s].name;
        EXPECT_EQ(phaseTwo->constSignals[s], wires[s].constant) << wires[s].name;
    }
}

// A row holds the key, a component index and the wire. The index is that of the component
// registered next after the binding, so add has to come before its addSource: the first binding
// precedes component 1, the other two precede component 2. A key bound twice keeps both rows.
TEST(Tables, keyTableKeepsBindingOrder)
{
    Signal s(3, "s");
    addGate("aa", s, noWires(), noWires());
    phaseOne->switchList.add(s.serialNumber[0], 'a');
    addSource("ab", s[0]);
    phaseOne->switchList.add(s.serialNumber[2], char(0xE9));
    phaseOne->switchList.add(s.serialNumber[1], 'a');
    addSource("ac", s.sub(2, 1));
    quietTables();
    ASSERT_EQ(phaseTwo->numberOfSwitches, 3);
    const int expected[3][3] = {{'a', 1, s.serialNumber[0]},
                                {char(0xE9), 2, s.serialNumber[2]},  // widened with its sign
                                {'a', 2, s.serialNumber[1]}};
    for (int j = 0; j < 3; j++)
        for (int f = 0; f < 3; f++) EXPECT_EQ(phaseTwo->activationsFromWindow[j][f], expected[j][f]);
    // Where plain char is signed, 0xE9 (233) becomes 233 - 256 = -23. A key looked up in this
    // column must be widened the same way to match.
    EXPECT_LT(phaseTwo->activationsFromWindow[1][0], 0);
}

TEST(Tables, countLinesComeComponentsFirst)
{
    Signal a(1, "a");
    addGate("aa", a, noWires(), a);
    addGate("ab", a, noWires(), noWires());
    testing::internal::CaptureStderr();
    buildCircuitTables();
    // The three signals are Zero, One and a.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "There are 2 components.\nThere are 3 signals.\n");
    // The registration records are gone once the tables exist, so components and key bindings must
    // be added before the build.
    EXPECT_EQ(phaseOne, nullptr);
    delete phaseTwo;  // releases every table (checked by the sanitizer build)
    // Deleting a null pointer does nothing, so a later cleanup of phaseTwo stays harmless.
    phaseTwo = nullptr;
}
