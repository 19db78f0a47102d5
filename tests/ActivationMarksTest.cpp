// The activation marks of PhaseThree and their index: a pass visits every marked
// component once, in ascending order, whatever the order of marking, across the mark
// words and both summary levels; clearing leaves nothing marked; numberActivated
// counts the marks (the settled test reads it).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "Ph2.h"
#include "Ph3.h"
#include "Sim.h"

namespace {

std::vector<int> visited()
{
    std::vector<int> order;
    phaseThree->forEachActivated([&](int c) { order.push_back(c); });
    return order;
}

class ActivationMarks : public testing::Test {
protected:
    // The signal state of n components and the two constant wires, without a circuit.
    static void statesFor(int n)
    {
        phaseTwo = new PhaseTwo;
        phaseTwo->numberOfComponents = n;
        phaseTwo->numberOfSignals = 2;
        phaseThree = new PhaseThree;
    }
    void TearDown() override
    {
        delete phaseThree;
        phaseThree = nullptr;
        delete phaseTwo;
        phaseTwo = nullptr;
    }
};

}  // namespace

// 600,000 components need three top words; the marks sit on word and summary edges.
TEST_F(ActivationMarks, markedComponentsAreVisitedOnceInAscendingOrder)
{
    const int n = 600000;
    statesFor(n);
    const std::vector<int> marks = {n - 1, 0, 262144, 63, 64, 4095, 4096, 262143, 524288, 12345, 63, 0, n - 1};
    for (int c : marks) phaseThree->activate(c);
    std::vector<int> expected(marks);
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(visited(), expected);
    EXPECT_EQ(phaseThree->numberActivated, static_cast<int>(expected.size()));
    EXPECT_TRUE(phaseThree->isActivated(4096));
    EXPECT_FALSE(phaseThree->isActivated(4097));
    EXPECT_FALSE(phaseThree->isActivated(262145));
}

TEST_F(ActivationMarks, clearingLeavesNothingMarked)
{
    statesFor(300000);
    for (int c = 299999; c >= 0; c -= 997) phaseThree->activate(c);
    phaseThree->clearActivations();
    EXPECT_TRUE(visited().empty());
    EXPECT_EQ(phaseThree->numberActivated, 0);
    EXPECT_FALSE(phaseThree->isActivated(299999));
    phaseThree->activate(5);
    EXPECT_EQ(visited(), std::vector<int>{5});
}

// Every component of a count that is no multiple of 64, marked from the top down.
TEST_F(ActivationMarks, everyComponentMarkedComesOutInIndexOrder)
{
    const int n = 4097;
    statesFor(n);
    for (int c = n - 1; c >= 0; c--) phaseThree->activate(c);
    std::vector<int> all(n);
    for (int c = 0; c < n; c++) all[c] = c;
    EXPECT_EQ(visited(), all);
    EXPECT_EQ(phaseThree->numberActivated, n);
}

TEST_F(ActivationMarks, circuitWithoutComponentsHasNoMarks)
{
    statesFor(0);
    EXPECT_TRUE(visited().empty());
    phaseThree->clearActivations();
    EXPECT_EQ(phaseThree->numberActivated, 0);
}

// Passes of random marks, clustered and spread, against a plain ordered set.
TEST_F(ActivationMarks, passesAgreeWithAnOrderedSet)
{
    const int n = 100000;
    statesFor(n);
    std::mt19937 rng(8);
    for (int pass = 0; pass < 200; pass++) {
        std::set<int> expected;
        const int marks = static_cast<int>(rng() % 3000);
        const int base = static_cast<int>(rng() % n);
        for (int k = 0; k < marks; k++) {
            const int c = pass % 2 ? static_cast<int>(rng() % n) : (base + static_cast<int>(rng() % 700)) % n;
            phaseThree->activate(c);
            expected.insert(c);
        }
        ASSERT_EQ(visited(), std::vector<int>(expected.begin(), expected.end())) << "pass " << pass;
        ASSERT_EQ(phaseThree->numberActivated, static_cast<int>(expected.size()));
        phaseThree->clearActivations();
    }
}
