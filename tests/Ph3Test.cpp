// Connectivity warnings and activation lists of PhaseThree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuitBuilding.h"

namespace {

// Builds the tables and returns what checkConnectivity writes.
std::string connectivityReport()
{
    // The first capture swallows the count lines of the table build, so that the second holds just
    // the connectivity text. PhaseThree is created after the tables and between the captures,
    // which keeps its construction out of the report.
    testing::internal::CaptureStderr();
    buildCircuitTables();
    testing::internal::GetCapturedStderr();
    phaseThree = new PhaseThree;
    testing::internal::CaptureStderr();
    phaseThree->checkConnectivity();
    return testing::internal::GetCapturedStderr();
}

void quietElaboration()
{
    testing::internal::CaptureStderr();
    elaborateCircuit(false);
    testing::internal::GetCapturedStderr();
}

}  // namespace

// Positions count from the least significant end of a concatenation. In (a, b) the two elements of
// b take 0 and 1, so a is at position 2.
TEST(Connectivity, undrivenDataInputIsNamed)
{
    Signal a(1, "a");      // wire 2, nothing drives it
    Signal b(2, "b");      // wires 3 and 4, driven below
    Signal out(1, "out");  // wire 5
    // This gate reads the wires it drives, which is enough for b to count as driven.
    addGate("aa", b, noWires(), b, "Drv");
    addStandardComponent(noEvaluation, nullptr, "And", SD(SD("jz", nullptr), "ab", nullptr), (a, b),
                         noWires(), out);
    EXPECT_EQ(connectivityReport(),
              "Warning -- signal[2] a[0] has no driver, cmp = 1 And at jz.ab has unconnected DATA input, position = 2\n"
              "There are 1 inputUnconnectedWarnings\n");
}

TEST(Connectivity, undrivenControlInputOmitsTheName)
{
    Signal d(1, "d");
    Signal en(2, "en");
    addSource("aa", d);
    // In (en, d) the driven d is position 0 and stays silent; en[0] and en[1] are wires 3 and 4 at
    // positions 1 and 2, each with its own line.
    addGate("ab", d, (en, d), noWires(), "Reg");
    EXPECT_EQ(connectivityReport(),
              "Warning -- signal[3] has no driver, cmp = 1 Reg at ab has unconnected CONTROL input, position = 1\n"
              "Warning -- signal[4] has no driver, cmp = 1 Reg at ab has unconnected CONTROL input, position = 2\n"
              "There are 2 inputUnconnectedWarnings\n");
}

// The total counts warnings, not wires: u[0] is reported once as a control input of component 0
// and again as a data input of component 1, giving 3 lines for 2 undriven wires.
TEST(Connectivity, warningsFollowComponentThenDataThenControl)
{
    Signal u(2, "u");  // wires 2, 3
    addGate("aa", u[1], u[0], noWires(), "G0");
    addGate("ab", u[0], noWires(), noWires(), "G1");
    EXPECT_EQ(connectivityReport(),
              "Warning -- signal[3] u[1] has no driver, cmp = 0 G0 at aa has unconnected DATA input, position = 0\n"
              "Warning -- signal[2] has no driver, cmp = 0 G0 at aa has unconnected CONTROL input, position = 0\n"
              "Warning -- signal[2] u[0] has no driver, cmp = 1 G1 at ab has unconnected DATA input, position = 0\n"
              "There are 3 inputUnconnectedWarnings\n");
}

TEST(Connectivity, constantsAndDrivenWiresAreSilent)
{
    Signal k(4, 0x5u, "k");
    Signal v(1, ONE, 1, "v");
    Signal w(1, "w");
    addGate("aa", (Zero, One, k), (v, One), w);
    addGate("ab", w, w, noWires());
    // With nothing to warn about, the closing count line is left out as well.
    EXPECT_EQ(connectivityReport(), "");
}

// Component 1 reads w through two data inputs and one control input but must appear once.
// Component 0 is there because a source is activated by its own output.
TEST(ActivationLists, componentReadingAWireTwiceIsListedOnce)
{
    Signal w(1, "w");
    Signal q(1, "q");
    addSource("aa", w);
    addGate("ab", (w, w), w, q);
    quietElaboration();
    EXPECT_EQ(activationsOf(w.serialNumber[0]), (std::vector<int>{0, 1}));
}

TEST(ActivationLists, switchOutputListsTheSwitchAndItsReaders)
{
    Signal s(1, "s");
    Signal q(1, "q");
    addGate("aa", s, noWires(), q);
    addGate("ab", q, s, noWires());
    addSource("ac", s);
    addGate("ad", s, noWires(), noWires());
    quietElaboration();
    // Component 1 reads s as a control input and counts like the data readers. The source,
    // component 2, sits at its place by index, not at the front.
    EXPECT_EQ(activationsOf(s.serialNumber[0]), (std::vector<int>{0, 1, 2, 3}));
    // Component 0 drives q but is an ordinary gate, so only the reader is listed.
    EXPECT_EQ(activationsOf(q.serialNumber[0]), (std::vector<int>{1}));
}

TEST(ActivationLists, plainOutputActivatesNothing)
{
    Signal a(1, "a");
    Signal q(1, "q");
    addSource("aa", a);
    addGate("ab", a, noWires(), q);
    quietElaboration();
    const int s = q.serialNumber[0];
    EXPECT_EQ(phaseThree->lengthOfActivationList[s], 0);
    // An empty list is a null pointer, so the length must be checked before the list is read.
    EXPECT_EQ(phaseThree->activationList[s], nullptr);
    EXPECT_EQ(phaseThree->lengthOfActivationList[0], 0);  // Zero feeds nobody here
}

// w reaches component 0 in three ways: as data input, as control input and as the output of a
// self-activating component. These must still merge into one entry.
TEST(ActivationLists, selfActivatingReaderOfItsOwnOutputIsListedOnce)
{
    Signal w(1, "w");
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    addStandardComponent(noEvaluation, none, nullptr, nullptr, nullptr, nullptr, 0, 1, "Osc",
                         SD("aa", nullptr), w, w, w, 0, nullptr, 0, nullptr, 0, 0, 0);
    quietElaboration();
    EXPECT_EQ(activationsOf(w.serialNumber[0]), (std::vector<int>{0}));
}

// Components 0 and 3 are sources of bus[0] and bus[1]. Components 1 and 4 read bus[1] and bus[2];
// 2 and 5 start at element 2 and so reach only bus[2] of the bus. That wire has no driver, yet its
// readers are listed.
TEST(ActivationLists, listsCoverEveryWireInAscendingOrder)
{
    Signal bus(3, "bus");
    for (int c = 0; c < 6; c++) {
        if (c % 3 == 0)
            addSource("aa", bus[c / 3]);
        else
            addGate("ab", bus.sub(2, c % 3), Zero, noWires());
    }
    quietElaboration();
    EXPECT_EQ(activationsOf(bus.serialNumber[0]), (std::vector<int>{0}));
    EXPECT_EQ(activationsOf(bus.serialNumber[1]), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(activationsOf(bus.serialNumber[2]), (std::vector<int>{1, 2, 4, 5}));
    // Zero is the control input of the four gates, and a constant wire gets its list like the
    // others.
    EXPECT_EQ(activationsOf(0), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(phaseThree->lengthOfActivationList[1], 0);
}
