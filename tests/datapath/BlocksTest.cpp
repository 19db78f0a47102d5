// The datapath's building blocks, each built as a circuit of its own and run headless
// with its inputs set by keys; the final value of every output is read from the last
// line its probe wrote.
#include <gtest/gtest.h>

#include "ProbeRun.h"

namespace {

// Checks each datapath block alone by turning table rows into key strings, running the block's
// program on them and comparing the final probe values with the row. keysFor spells a number as
// key presses, runHeadless starts the program, and value or word reads the result. Each press
// flips a switch, so what matters is how often a key occurs and in what order. Every row gets a
// new process, so no circuit state carries over between rows.
const char* valueName(int bit) { return bit ? "ONE" : "ZERO"; }

// A run that ended normally, built without diagnostics and without time warps.
void expectCleanRun(const ProbeRun& run)
{
    // A child killed by a signal or never started also fails here, because runHeadless then
    // reports 128 plus the signal number or leaves -1. EXPECT rather than ASSERT lets the caller's
    // value checks still run.
    EXPECT_EQ(run.exitCode, 0) << run.errText;
    EXPECT_EQ(run.errText.find("Warning"), std::string::npos) << run.errText;
    EXPECT_EQ(run.errText.find("Fatal"), std::string::npos) << run.errText;
    EXPECT_EQ(run.errText.find("TIME WARP"), std::string::npos) << run.errText;
}

// ---- Full_Adder: keys c (CarryIn), a, b ----

struct AdderRow {
    int carryIn, a, b, carryOut, sum;
};

TEST(FullAdder, followsItsTruthTable)
{
    const AdderRow rows[] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 0, 1}, {0, 1, 0, 0, 1}, {0, 1, 1, 1, 0},
        {1, 0, 0, 0, 1}, {1, 0, 1, 1, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 1, 1},
    };
    for (const AdderRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "CarryIn " << r.carryIn << " a " << r.a << " b " << r.b);
        // Every input goes to ONE and back first, so each row is reached by changes.
        std::string keys = "abcabc";
        // After "abcabc" all three switches are back at ZERO, so one more press sets an input. The
        // row 1, 0, 1 types "abcabccb" and expects CarryOut ONE and Sum ZERO.
        if (r.carryIn) keys += 'c';
        if (r.a) keys += 'a';
        if (r.b) keys += 'b';
        ProbeRun run = runHeadless(FULL_ADDER_PROGRAM, keys);
        expectCleanRun(run);
        EXPECT_EQ(run.value("Sum"), valueName(r.sum));
        EXPECT_EQ(run.value("CarryOut"), valueName(r.carryOut));
    }
}

// ---- ResetableReg16: keys A..P (in[15]..in[0]), w (wr), r (reset, starts ONE) ----

struct RegisterRow {
    const char* what;
    std::string keys;
    long out;
};

TEST(ResetableReg16, loadsOnTheFallingEdgeOfWr)
{
    // Bit 15 belongs to key A and bit 0 to P, so 0xA5C3 becomes "ACFHIJOP".
    const std::string in = keysFor(0xA5C3, 'A');
    // Keys flip bits, so typing a second number XORs it into in: 0xA5C3 with 0x0F0F leaves 0xAACC.
    // In the last row wr rises while reset is still ONE, and the later fall alone must load.
    const RegisterRow rows[] = {
        {"wr rises only", "r" + in + "w", 0x0000},
        {"wr rises and falls", "r" + in + "ww", 0xA5C3},
        {"in changes after the fall", "r" + in + "ww" + keysFor(0xFFFF, 'A'), 0xA5C3},
        {"a second pulse loads the new in", "r" + in + "ww" + keysFor(0x0F0F, 'A') + "ww", 0xAACC},
        {"wr already high when reset is released", "wr" + in + "w", 0xA5C3},
    };
    for (const RegisterRow& r : rows) {
        SCOPED_TRACE(r.what);
        ProbeRun run = runHeadless(RESETABLE_REG16_PROGRAM, r.keys);
        expectCleanRun(run);
        // An indefinite or missing bit makes word return -1, which matches no row.
        EXPECT_EQ(run.word("out"), r.out);
    }
}

TEST(ResetableReg16, isClearedWhileResetIsOne)
{
    const std::string in = keysFor(0xA5C3, 'A');
    // Without an "r" the register stays in reset, so the first row's full wr pulse must store
    // nothing. The last row needs no new in keys: the switches still hold 0xA5C3, and one more
    // pulse loads it again.
    const RegisterRow rows[] = {
        {"reset held from the start", in + "ww", 0x0000},
        {"reset raised after a load", "r" + in + "ww" + "r", 0x0000},
        {"reset raised and released", "r" + in + "ww" + "rr", 0x0000},
        {"loads again after the release", "r" + in + "ww" + "rr" + "ww", 0xA5C3},
    };
    for (const RegisterRow& r : rows) {
        SCOPED_TRACE(r.what);
        ProbeRun run = runHeadless(RESETABLE_REG16_PROGRAM, r.keys);
        expectCleanRun(run);
        EXPECT_EQ(run.word("out"), r.out);
    }
}

// ---- Four_Phase_Clock: keys r (Reset, starts ONE), t (Tick, starts ZERO) ----

struct ClockRow {
    const char* what;
    std::string keys;
    int phase;  // the one Phase line expected ONE
};

void expectPhase(const ProbeRun& run, int phase)
{
    // All four lines are checked, so a second line at ONE fails as surely as a missing one.
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(run.value("Phase[" + std::to_string(k) + "]"), valueName(k == phase)) << "Phase[" << k << "]";
}

TEST(FourPhaseClock, advancesOnePhasePerRisingEdgeOfTick)
{
    for (int presses = 0; presses <= 17; presses++) {
        // Tick starts ZERO, so odd presses raise it and even ones lower it. Five presses make
        // three rising edges and phase 3; 17 make nine, twice round and on to phase 1.
        int risingEdges = (presses + 1) / 2;
        SCOPED_TRACE(testing::Message() << presses << " presses of t after releasing Reset");
        ProbeRun run = runHeadless(FOUR_PHASE_CLOCK_PROGRAM, "r" + std::string(presses, 't'));
        expectCleanRun(run);
        expectPhase(run, risingEdges % 4);
    }
}

TEST(FourPhaseClock, resetHoldsAndReturnsToPhaseZero)
{
    // Five presses leave Tick at ONE, so after a release the next t is a fall and only the one
    // after it a rise. That is why "tttttrt" stays in phase 0 and "tttttrtt" reaches phase 1.
    const ClockRow rows[] = {
        {"ticks while Reset is held", "ttttt", 0},
        {"Tick high at the release does not count", "tttttrt", 0},
        {"the first rise after a low Tick counts", "tttttrtt", 1},
        {"Reset in phase 3", "rttttt" "r", 0},
        {"counting again after a second release", "rttttt" "r" "rtt", 1},
    };
    for (const ClockRow& r : rows) {
        SCOPED_TRACE(r.what);
        ProbeRun run = runHeadless(FOUR_PHASE_CLOCK_PROGRAM, r.keys);
        expectCleanRun(run);
        expectPhase(run, r.phase);
    }
}

// ---- ALU16: keys A..P (a), a..p (b), 0 1 (c[1], c[0]) ----

struct AluRow {
    unsigned a, b, select;
    long s;
    int n, z;
};

TEST(ALU16, computesEachFunctionWithItsFlags)
{
    // Select 0 adds, 1 ANDs, 2 passes a and 3 inverts a. The flags describe the 16-bit result: n
    // equals bit 15, so 0x7FFF + 1 sets it, and z is ONE when all bits are ZERO, as for 0xFFFF +
    // 1.
    const AluRow rows[] = {
        {0xFFFF, 0x0001, 0, 0x0000, 0, 1},  // the carry out is lost
        {0x1234, 0x4321, 0, 0x5555, 0, 0},
        {0x00FF, 0x0001, 0, 0x0100, 0, 0},
        {0x7FFF, 0x0001, 0, 0x8000, 1, 0},
        {0xF0F0, 0x3C3C, 1, 0x3030, 0, 0},
        {0xAAAA, 0x5555, 1, 0x0000, 0, 1},
        {0x8001, 0x1234, 2, 0x8001, 1, 0},  // b does not matter
        {0x0000, 0x1234, 2, 0x0000, 0, 1},
        {0x0000, 0x0000, 3, 0xFFFF, 1, 0},
        {0xFFFF, 0x0000, 3, 0x0000, 0, 1},
        {0x1234, 0x5678, 3, 0xEDCB, 1, 0},
    };
    for (const AluRow& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "a 0x" << r.a << " b 0x" << r.b << " select " << r.select);
        // The three key ranges do not overlap, so the parts cannot disturb each other. Select 2
        // types "0", which sets c[1], and select 1 types "1", which sets c[0].
        std::string keys = keysFor(r.a, 'A') + keysFor(r.b, 'a') + keysFor(r.select, '0', 2);
        ProbeRun run = runHeadless(ALU16_PROGRAM, keys);
        expectCleanRun(run);
        EXPECT_EQ(run.word("s"), r.s);
        EXPECT_EQ(run.value("n"), valueName(r.n));
        EXPECT_EQ(run.value("z"), valueName(r.z));
    }
}

TEST(ALU16, indefiniteSelectBitMakesEveryResultBitIndefinite)
{
    for (const char* high : {"", "0"}) {
        SCOPED_TRACE(testing::Message() << "c[1] " << (*high ? "ONE" : "ZERO"));
        // Key p makes b 0x0001. With c[1] ZERO the candidates are the sum 0x1235 and the AND
        // 0x0000; bit 15 is ZERO in both, yet it must still read XXX.
        ProbeRun run = runHeadless(ALU16_PROGRAM, keysFor(0x1234, 'A') + "p" + high, {"-u", "0", "1"});
        expectCleanRun(run);
        // Bits are read one by one because word gives -1 as soon as a single bit is indefinite and
        // would not show that all are.
        for (int i = 0; i < 16; i++)
            EXPECT_EQ(run.value("s[" + std::to_string(i) + "]"), "XXX") << "s[" << i << "]";
        EXPECT_EQ(run.value("n"), "XXX");
        EXPECT_EQ(run.value("z"), "XXX");
    }
}

// ---- SHIFTER16: keys A..P (a), 0 1 (c[1], c[0]) ----

struct ShiftRow {
    unsigned a, select;
    long s;
};

TEST(SHIFTER16, shiftsByItsSelect)
{
    // Select 1 moves toward bit 0, 2 toward bit 15, and 3 gives zero. The end bits of 0x8001 show
    // that nothing wraps round: it becomes 0x4000 or 0x0002.
    const ShiftRow rows[] = {
        {0x8001, 0, 0x8001}, {0x8001, 1, 0x4000}, {0x8001, 2, 0x0002}, {0x8001, 3, 0x0000},
        {0xFFFF, 1, 0x7FFF}, {0xFFFF, 2, 0xFFFE}, {0xFFFF, 3, 0x0000},
        {0x1234, 1, 0x091A}, {0x1234, 2, 0x2468},
    };
    for (const ShiftRow& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << "a 0x" << r.a << " select " << r.select);
        ProbeRun run = runHeadless(SHIFTER16_PROGRAM, keysFor(r.a, 'A') + keysFor(r.select, '0', 2));
        expectCleanRun(run);
        EXPECT_EQ(run.word("s"), r.s);
    }
}

}  // namespace
