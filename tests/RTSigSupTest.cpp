// Value utilities: complement, wire groups as numbers, and the two-bit packed format.
#include <gtest/gtest.h>

#include <vector>

#include "Ph3.h"
#include "RTSigSup.h"
#include "kernelCircuit.h"

// Reads groups of wires as integers and as packed two-bit codes, checking exact results against
// wire values the tests write themselves. The fixture creates the wires first, then builds the
// phases and initializes the run; only after that does set write into phaseThree, indexed by the
// serial numbers kept in wires. Complement and the unpacking of zero words need no circuit, so
// they run without the fixture.
TEST(Complement, swapsDefiniteAndUndeterminedValues)
{
    const SignalValue from[] = {ZERO, ONE, UNINITIALIZED, XXX, HIZ, static_cast<SignalValue>(5)};
    const SignalValue to[] = {ONE, ZERO, XXX, UNINITIALIZED, HIZ, HIZ};
    for (int k = 0; k < 6; k++) EXPECT_EQ(complement(from[k]), to[k]) << k;
}

// Forty free wires whose present values a test sets directly.
class WireGroup : public testing::Test {
protected:
    std::vector<int> wires;
    void SetUp() override
    {
        Signal x(40, "x");
        wires = wiresOf(x);
        buildPhases();
        phaseFour->runInitialize();
    }
    void TearDown() override { tearDownPhases(); }
    // Value k goes to wires[k]. Wires past the end of the list keep what they had, so a test
    // should read no more wires than it has set.
    void set(const std::vector<SignalValue>& values)
    {
        for (std::size_t k = 0; k < values.size(); k++) phaseThree->currentSignals[wires[k]] = values[k];
    }
};

TEST_F(WireGroup, integerFromSignalsReadsElementZeroLowest)
{
    set({ONE, ZERO, ONE});
    EXPECT_EQ(integerFromSignals(3, wires.data()), 5);
    EXPECT_EQ(integerFromSignals(0, wires.data()), 0);
}

TEST_F(WireGroup, anyIndeterminateWireGivesMinusOne)
{
    for (SignalValue bad : {HIZ, XXX, UNINITIALIZED}) {
        for (int at = 0; at < 4; at++) {
            std::vector<SignalValue> v = {ONE, ZERO, ONE, ZERO};
            v[at] = bad;
            set(v);
            EXPECT_EQ(integerFromSignals(4, wires.data()), -1) << at;
        }
    }
}

TEST_F(WireGroup, widthsBeyondAnIntAreIndeterminate)
{
    set(std::vector<SignalValue>(40, ZERO));
    phaseThree->currentSignals[wires[30]] = ONE;
    EXPECT_EQ(integerFromSignals(32, wires.data()), 1 << 30);
    phaseThree->currentSignals[wires[31]] = ONE;
    // Wire 31 lands on the sign bit, so 32 definite wires can give a negative number: below zero
    // is not the same as indeterminate.
    EXPECT_LT(integerFromSignals(32, wires.data()), 0);
    EXPECT_EQ(integerFromSignals(33, wires.data()), -1);
}

TEST_F(WireGroup, packingFourValuesGivesTheirCodes)
{
    set({ONE, ZERO, XXX, UNINITIALIZED});
    // Starting from all ones shows that the unused upper bits are cleared. The first wire is
    // lowest: ONE 10, ZERO 01, XXX 11, UNINITIALIZED 00 make 00 11 01 10, which is 0x36.
    unsigned int word = 0xFFFFFFFF;
    packSignals(4, wires.data(), &word);
    EXPECT_EQ(word, 0x36u);
    SignalValue back[4];
    unpackSignals(4, &word, back);
    EXPECT_EQ(std::vector<SignalValue>(back, back + 4),
              (std::vector<SignalValue>{ONE, ZERO, XXX, UNINITIALIZED}));
}

TEST_F(WireGroup, seventeenWiresTakeTwoWords)
{
    set(std::vector<SignalValue>(17, ONE));
    unsigned int words[3] = {0, 0, 0xDEADBEEF};
    packSignals(17, wires.data(), words);
    // Sixteen codes of 10 fill one word and the seventeenth starts the next at bit 0. The third
    // word is a guard that must stay untouched.
    EXPECT_EQ(words[0], 0xAAAAAAAAu);
    EXPECT_EQ(words[1], 0x2u);
    EXPECT_EQ(words[2], 0xDEADBEEFu);
}

TEST_F(WireGroup, hizIsStoredAsXxxInItsOwnBits)
{
    set({ZERO, HIZ, ZERO});
    unsigned int word = 0;
    packSignals(3, wires.data(), &word);
    EXPECT_EQ(word, 0x1Du);   // 01 11 01
}

TEST_F(WireGroup, emptyGroupStillClearsOneWord)
{
    unsigned int words[2] = {0x12345678, 0x9ABCDEF0};
    packSignals(0, wires.data(), words);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[1], 0x9ABCDEF0u);
}

TEST(UnpackSignals, zerosReadAsUninitialized)
{
    // Forty codes take 80 bits, hence three words.
    unsigned int words[3] = {0, 0, 0};
    SignalValue v[40];
    unpackSignals(40, words, v);
    for (SignalValue s : v) EXPECT_EQ(s, UNINITIALIZED);
}
