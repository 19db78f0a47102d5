// Medium-scale components: five-valued results of the combinational blocks, every
// clocked state machine step by step (each row drives the inputs, evaluates once and
// applies the scheduled events), the text outputs' exact characters, the family delays.
// Rows of one table run in order on one component: each starts from the row before.
#include <gtest/gtest.h>

#include "EvalHarness.h"
#include "msiPh1.h"

static int stateOf(int cind)
{
    return phaseTwo->state[cind];
}

// ---- arithmetic and selection -----------------------------------------------------------

TEST(Adder, rippleSumIsFiveValuedAndDropsTheCarryOut)
{
    Signal a(3, "a"), b(3, "b"), sum(3, "sum");
    Adder(SD("aa", 0), (b, a), sum);
    elaborate();
    struct Row { const char* a; const char* b; const char* sum; } rows[] = {
        {"011", "001", "100"},
        {"010", "011", "101"},
        {"111", "001", "000"},  // no carry out
        {"00X", "000", "00X"},  // carry of X, 0, 0 is ZERO
        {"01X", "011", "1XX"},  // carry of 1, 1, X is ONE; of X, 1, 0 is XXX
        {"0U0", "0Z0", "XX0"},  // the carry out of U, Z, 0 is XXX
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " + " + r.b);
        drive(a, r.a);
        drive(b, r.b);
        evaluateAndSettle(0);
        EXPECT_EQ(current(sum), r.sum);
    }
}

TEST(MediumScaleDelays, definiteChangesPassThroughXXXAtThirteenAndSettleAtSeventeen)
{
    Signal in(1, "in"), out(1, "out");
    Increment(SD("aa", 0), in, out);
    elaborate();
    drive(in, "0");
    evaluate(0);
    std::vector<Change> c = settle();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].time, 13u);
    EXPECT_EQ(c[0].value, XXX);
    EXPECT_EQ(c[1].time, 17u);
    EXPECT_EQ(c[1].value, ONE);
    drive(in, "1");  // now at time 17
    evaluate(0);
    c = settle();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].time, 30u);
    EXPECT_EQ(c[0].value, XXX);
    EXPECT_EQ(c[1].time, 34u);
    EXPECT_EQ(c[1].value, ZERO);
}

TEST(Counter, countsOnFallsThatFollowARiseSeenAfterTheClearIsReleased)
{
    Signal clock(1, "clock"), clear(1, "clear"), count(2, "count");
    Counter(SD("aa", 0), (clear, clock), count);
    elaborate();
    struct Row { const char* clock; const char* clear; const char* count; int state; } rows[] = {
        {"0", "U", "UU", 0},
        {"1", "1", "UU", 0},  // never cleared: does not count
        {"0", "1", "UU", 0},
        {"0", "0", "00", 1},  // clear
        {"1", "0", "00", 1},
        {"1", "X", "00", 1},
        {"1", "1", "00", 2},  // released with the clock already ONE
        {"0", "1", "00", 2},  // so this fall does not count
        {"1", "1", "00", 3},
        {"0", "1", "01", 2},
        {"X", "1", "01", 2},  // an indefinite clock is no rise
        {"1", "1", "01", 3},
        {"X", "1", "01", 3},  // nor a fall
        {"0", "1", "10", 2},
        {"1", "1", "10", 3},
        {"0", "1", "11", 2},
        {"1", "1", "11", 3},
        {"0", "1", "00", 2},  // wraps around
        {"1", "1", "00", 3},
        {"0", "1", "01", 2},
        {"1", "1", "01", 3},
        {"1", "0", "00", 1},  // clear while the clock is high
        {"0", "0", "00", 1},
    };
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(clock, r.clock);
        drive(clear, r.clear);
        evaluateAndSettle(0);
        EXPECT_EQ(current(count), r.count);
        EXPECT_EQ(stateOf(0), r.state);
    }
}

TEST(Counter, countInTransitionStopsTheCounterUntilCleared)
{
    Signal clock(1, "clock"), clear(1, "clear"), count(3, "count");
    Counter(SD("aa", 0), (clear, clock), count);
    elaborate();
    drive(clock, "1");
    drive(clear, "0");
    evaluateAndSettle(0);
    drive(clear, "1");
    evaluateAndSettle(0);
    drive(clock, "0");
    evaluateAndSettle(0);
    drive(clock, "1");
    evaluateAndSettle(0);
    ASSERT_EQ(stateOf(0), 3);
    force(count, "0X1");
    StderrCapture err;
    drive(clock, "0");
    evaluateAndSettle(0);
    EXPECT_EQ(err.take(), "Counter clocked when the count is in transition\n");
    EXPECT_EQ(current(count), "0X0");  // bit 0 was already turned to ZERO
    EXPECT_EQ(stateOf(0), 0);
    drive(clock, "1");
    evaluateAndSettle(0);
    drive(clock, "0");
    evaluateAndSettle(0);
    EXPECT_EQ(current(count), "0X0");
    EXPECT_EQ(err.take(), "");
    drive(clear, "0");
    evaluateAndSettle(0);
    EXPECT_EQ(current(count), "000");
    EXPECT_EQ(stateOf(0), 1);
}

TEST(Increment, addsOneAndKeepsTheCarryAcrossIndefiniteBits)
{
    Signal in(4, "in"), out(4, "out");
    Increment(SD("aa", 0), in, out);
    elaborate();
    struct Row { const char* in; const char* out; } rows[] = {
        {"0011", "0100"},
        {"1111", "0000"},
        {"01X1", "10X0"},  // XXX under the carry, the bits above still incremented
        {"0X10", "0X11"},  // above the carry bits are copied as they are
        {"Z0U0", "Z0U1"},
        {"X111", "X000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        drive(in, r.in);
        evaluateAndSettle(0);
        EXPECT_EQ(current(out), r.out);
    }
}

TEST(Mux, copiesTheSelectedGroupAndAnyIndefiniteSelectGivesXXX)
{
    Signal select(2, "select"), data(8, "data"), out(2, "out");
    Mux(SD("aa", 0), select, data, out);
    elaborate();
    drive(data, "1Z100100");  // groups 3..0: 1Z 10 01 00
    struct Row { const char* select; const char* out; } rows[] = {
        {"00", "00"}, {"01", "01"}, {"10", "10"}, {"11", "1Z"},
        {"0X", "XX"}, {"10", "10"}, {"U1", "XX"}, {"Z0", "XX"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.select);
        drive(select, r.select);
        evaluateAndSettle(0);
        EXPECT_EQ(current(out), r.out);
    }
}

TEST(Decoder, enableZeroGivesZerosAndAnyIndefiniteInputGivesXXX)
{
    Signal enable(1, "enable"), address(2, "address"), out(4, "out");
    Decoder(SD("aa", 0), enable, address, out);
    elaborate();
    struct Row { const char* enable; const char* address; const char* out; } rows[] = {
        {"1", "00", "0001"}, {"1", "10", "0100"}, {"0", "XX", "0000"}, {"1", "X1", "XXXX"},
        {"1", "11", "1000"}, {"X", "01", "XXXX"}, {"0", "11", "0000"}, {"U", "01", "XXXX"},
        {"Z", "00", "XXXX"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.enable) + " " + r.address);
        drive(enable, r.enable);
        drive(address, r.address);
        evaluateAndSettle(0);
        EXPECT_EQ(current(out), r.out);
    }
}

TEST(Encoder, reportsTheHighestOneUnlessAnyInputIsIndefinite)
{
    Signal in(8, "in"), out(3, "out"), valid(1, "valid");
    Encoder(SD("aa", 0), in, out, valid);
    elaborate();
    struct Row { const char* in; const char* validAndOut; } rows[] = {
        {"00100100", "1101"},  // ONEs at 5 and 2: position 5
        {"10000000", "1111"},
        {"00000011", "1001"},
        {"00000000", "0000"},  // no ONE: everything ZERO
        {"1000000X", "XXXX"},  // XXX below the highest ONE still invalidates
        {"00000001", "1000"},
        {"0Z000001", "XXXX"},
        {"U0000000", "XXXX"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        drive(in, r.in);
        evaluateAndSettle(0);
        EXPECT_EQ(current((valid, out)), r.validAndOut);
    }
}

TEST(Gate, passesOnlyPulsesWhoseRiseSawEnableAndHoldsThemUntilTheFall)
{
    Signal clock(1, "clock"), enable(1, "enable"), out(1, "out");
    Gate(SD("aa", 0), (enable, clock), out);
    elaborate();
    struct Row { const char* clock; const char* enable; const char* out; int state; } rows[] = {
        {"U", "U", "U", 1},  // first evaluation, enable indefinite: UNINITIALIZED
        {"0", "X", "U", 1},
        {"0", "0", "0", 2},
        {"1", "0", "0", 3},  // rise while disabled: blocked
        {"1", "1", "0", 3},  // enable rising during the blocked pulse changes nothing
        {"0", "1", "0", 2},
        {"1", "1", "1", 4},  // passed
        {"1", "0", "1", 4},  // held while enable drops
        {"X", "0", "1", 4},
        {"0", "0", "0", 2},
        {"X", "1", "0", 2},
        {"1", "1", "1", 4},
    };
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(clock, r.clock);
        drive(enable, r.enable);
        evaluateAndSettle(0);
        EXPECT_EQ(current(out), r.out);
        EXPECT_EQ(stateOf(0), r.state);
    }
}

TEST(Gate, firstEvaluationDrivesZeroWhenEnableIsAlreadyDefinite)
{
    Signal clock(1, "clock"), out(1, "out");
    Gate(SD("aa", 0), (One, clock), out);
    elaborate();
    evaluateAndSettle(0);
    EXPECT_EQ(current(out), "0");
    EXPECT_EQ(stateOf(0), 2);
}

// ---- flip-flops and registers -----------------------------------------------------------

TEST(Dff, loadsOnRisesSeenAfterTheClockWasZeroAndObeysSetAndReset)
{
    Signal r(1, "r"), c(1, "c"), d(1, "d"), s(1, "s"), q(1, "q");
    Dff(SD("aa", 0), (s, d, c, r), q);
    elaborate();
    struct Row { const char *r, *s, *c, *d, *q; int state; } rows[] = {
        {"U", "U", "U", "U", "X", 1},  // first evaluation: XXX whatever the inputs
        {"1", "0", "U", "U", "0", 1},  // reset
        {"1", "0", "1", "1", "0", 1},
        {"0", "0", "1", "1", "0", 1},  // released with the clock already ONE: no load
        {"0", "0", "0", "1", "0", 2},
        {"0", "0", "1", "1", "1", 1},  // rise: loads D
        {"0", "0", "0", "0", "1", 2},
        {"0", "0", "X", "0", "1", 2},  // an indefinite clock is no edge
        {"0", "0", "1", "0", "0", 1},
        {"0", "0", "1", "1", "0", 1},  // D changing while the clock is high
        {"1", "1", "0", "1", "0", 1},  // set and reset together: nothing, state kept
        {"0", "1", "0", "1", "1", 1},  // set
        {"0", "0", "0", "Z", "1", 2},
        {"0", "0", "1", "Z", "Z", 1},  // D copied as it is
        {"X", "0", "0", "1", "Z", 1},  // indefinite reset: nothing
    };
    int step = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(r, row.r);
        drive(s, row.s);
        drive(c, row.c);
        drive(d, row.d);
        evaluateAndSettle(0);
        EXPECT_EQ(current(q), row.q);
        EXPECT_EQ(stateOf(0), row.state);
    }
}

TEST(Jkff, samplesOnTheRiseActsOnTheFallAndTogglesToXXXFromAnIndefiniteQ)
{
    Signal r(1, "r"), k(1, "k"), c(1, "c"), j(1, "j"), s(1, "s"), q(1, "q"), qp(1, "qp");
    Jkff(SD("aa", 0), (s, j, c, k, r), (q, qp));
    elaborate();
    struct Row { const char *r, *s, *c, *j, *k, *qqp; int state; } rows[] = {
        {"U", "U", "U", "U", "U", "XX", 1},
        {"1", "0", "U", "U", "U", "01", 1},  // reset
        {"0", "0", "U", "1", "0", "01", 1},
        {"0", "0", "0", "1", "0", "01", 2},
        {"0", "0", "1", "1", "0", "01", 4},  // J sampled on the rise
        {"0", "0", "1", "0", "1", "01", 4},  // J and K changing while high do not matter
        {"0", "0", "0", "0", "1", "10", 2},  // the fall sets
        {"0", "0", "1", "1", "1", "10", 3},  // toggle from ONE
        {"0", "0", "0", "1", "1", "01", 2},
        {"0", "0", "1", "1", "1", "01", 4},  // toggle from ZERO
        {"0", "0", "0", "1", "1", "10", 2},
        {"0", "0", "1", "0", "0", "10", 1},  // hold
        {"0", "0", "0", "0", "0", "10", 2},
        {"0", "0", "1", "X", "0", "10", 5},  // indefinite J
        {"0", "0", "0", "X", "0", "XX", 2},
        {"0", "0", "1", "1", "1", "XX", 5},  // toggle with an indefinite Q
        {"0", "0", "0", "1", "1", "XX", 2},
        {"0", "1", "0", "1", "1", "10", 1},  // set
        {"1", "1", "0", "1", "1", "10", 1},  // set and reset together: nothing
        {"1", "0", "X", "1", "1", "01", 1},  // reset
    };
    int step = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(r, row.r);
        drive(s, row.s);
        drive(c, row.c);
        drive(j, row.j);
        drive(k, row.k);
        evaluateAndSettle(0);
        EXPECT_EQ(current((q, qp)), row.qqp);
        EXPECT_EQ(stateOf(0), row.state);
    }
}

TEST(Register, loadsOnWriteRisesWhileEnabledAndWhenEnableFirstBecomesDefinite)
{
    Signal enable(1, "enable"), write(1, "write"), data(4, "data"), out(4, "out");
    Register(SD("aa", 0), enable, write, data, out);
    elaborate();
    struct Row { const char *enable, *write, *data, *out; int state; } rows[] = {
        {"U", "U", "1010", "UUUU", 1},  // nothing driven before the first load
        {"U", "1", "1010", "UUUU", 1},
        {"1", "1", "1010", "UUUU", 2},  // enable definite while write is ONE: armed
        {"1", "1", "1100", "1100", 4},  // the next evaluation loads without a new rise
        {"1", "1", "0011", "1100", 4},
        {"1", "0", "0011", "1100", 2},
        {"0", "1", "0011", "1100", 3},  // rise with enable ZERO
        {"1", "1", "0011", "1100", 3},  // enable rising while write stays ONE
        {"1", "0", "0011", "1100", 2},
        {"1", "X", "0011", "1100", 2},  // an indefinite write is no rise
        {"1", "1", "X01Z", "X01Z", 4},  // values copied as they are
        {"X", "0", "X01Z", "X01Z", 2},
        {"X", "1", "0000", "X01Z", 3},
    };
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(enable, r.enable);
        drive(write, r.write);
        drive(data, r.data);
        evaluateAndSettle(0);
        EXPECT_EQ(current(out), r.out);
        EXPECT_EQ(stateOf(0), r.state);
    }
}

TEST(BitAddressibleRegister, followsItsTableForClearSetWriteAndRead)
{
    Signal clear(1, "clear"), set(1, "set"), enable(1, "enable"), write(1, "write"),
        bitIn(1, "bitIn"), wa(2, "wa"), ra(2, "ra"), bitOut(1, "bitOut"), reg(4, "reg");
    BitAddressibleRegister(SD("aa", 0), clear, set, enable, write, bitIn, wa, ra, bitOut, reg);
    elaborate();
    struct Row {
        const char *clear, *set, *enable, *write, *bitIn, *wa, *ra, *reg, *bitOut;
        int state;
    } rows[] = {
        {"U", "U", "U", "U", "U", "UU", "UU", "XXXX", "X", 1},  // first evaluation
        {"1", "0", "U", "U", "U", "UU", "01", "0000", "0", 2},  // clear
        {"1", "1", "U", "U", "U", "UU", "01", "0000", "0", 2},  // set while clear is ONE
        {"0", "1", "U", "U", "U", "UU", "01", "0000", "0", 2},  // dropping clear: still cleared
        {"0", "0", "U", "U", "U", "UU", "01", "0000", "0", 2},  // write not ZERO yet
        {"0", "0", "1", "0", "1", "10", "01", "0000", "0", 3},  // all ZERO: armed
        {"0", "0", "1", "1", "1", "10", "01", "0100", "0", 4},  // write bit 2
        {"0", "0", "1", "0", "0", "10", "10", "0100", "1", 3},
        {"0", "0", "1", "1", "0", "10", "10", "0000", "0", 4},  // write and read bit 2: new value
        {"0", "0", "1", "0", "1", "01", "10", "0000", "0", 3},
        {"0", "0", "1", "1", "1", "01", "01", "0010", "1", 4},
        {"1", "0", "1", "1", "1", "00", "01", "0000", "0", 4},  // clear during write: stays 4
        {"0", "0", "1", "1", "1", "00", "00", "0000", "0", 4},  // no write until write rises again
        {"0", "0", "1", "0", "1", "00", "00", "0000", "0", 3},
        {"0", "0", "1", "1", "1", "00", "00", "0001", "1", 4},
        {"0", "1", "1", "0", "1", "00", "00", "0001", "1", 3},  // write falling comes first
        {"0", "1", "1", "0", "1", "00", "11", "1111", "1", 2},  // set
        {"0", "0", "1", "0", "1", "X0", "11", "1111", "1", 3},
        {"0", "0", "1", "1", "0", "X0", "11", "1111", "1", 4},  // indeterminate write address
        {"0", "0", "1", "0", "0", "01", "X1", "1111", "X", 3},  // indeterminate read address
        {"0", "0", "0", "1", "0", "01", "01", "1111", "1", 4},  // enable ZERO: no write
    };
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(clear, r.clear);
        drive(set, r.set);
        drive(enable, r.enable);
        drive(write, r.write);
        drive(bitIn, r.bitIn);
        drive(wa, r.wa);
        drive(ra, r.ra);
        evaluateAndSettle(0);
        EXPECT_EQ(current(reg), r.reg);
        EXPECT_EQ(current(bitOut), r.bitOut);
        EXPECT_EQ(stateOf(0), r.state);
    }
}

// ---- text output ------------------------------------------------------------------------

static const char* unreadyBits(const char* kind)
{
    static std::string text;
    text = std::string("\nERROR -- ") + kind +
           " component trying to output uninitialized bits \n or bits in transition. state = 4\n";
    return text.c_str();
}

static void pulse(const Signal& clock, int cind)
{
    drive(clock, "1");
    evaluate(cind);
    drive(clock, "0");
    evaluate(cind);
}

TEST(Stderr, printsOneRenderedCharacterPerEnabledRise)
{
    Signal code(8, "code"), clock(1, "clock");
    Stderr(SD("aa", 0), (One, clock, code));
    elaborate();
    StderrCapture err;
    drive(clock, "0");
    evaluate(0);
    struct Row { int code; const char* text; } rows[] = {
        {65, "A"}, {13, "^M"}, {9, "^I"}, {27, "^["}, {0, "^@"}, {32, " "}, {127, "\x7f"},
        {200, "|H"}, {138, "|^J"}, {128, "|^@"}, {255, "|\x7f"}, {10, "\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        driveNumber(code, r.code);
        pulse(clock, 0);
        EXPECT_EQ(err.take(), r.text);
    }
    drive(code, "0100000X");
    pulse(clock, 0);
    EXPECT_EQ(err.take(), unreadyBits("Stderr"));
}

TEST(Stderr, neverPrintsWhileTheEnableIsIndefinite)
{
    Signal code(8, "code"), clock(1, "clock"), enable(1, "enable");
    Stderr(SD("aa", 0), (enable, clock, code));
    elaborate();
    StderrCapture err;
    driveNumber(code, 65);
    for (const char* e : {"U", "X", "Z"}) {
        drive(enable, e);
        pulse(clock, 0);
        pulse(clock, 0);
    }
    EXPECT_EQ(err.take(), "");
    EXPECT_EQ(stateOf(0), 1);
}

TEST(IntOut, printsDecimalLinesAndTheErrorForASignBitOrIndefiniteData)
{
    Signal control(2, "control"), d8(8, "d8"), d31(31, "d31"), d32(32, "d32");
    IntOut(SD("aa", 0), control, d8);
    IntOut(SD("ab", 0), control, d31);
    IntOut(SD("ac", 0), control, d32);
    elaborate();
    StderrCapture err;
    std::cerr << std::hex;  // left behind by someone else: numbers still come out in decimal
    driveNumber(d8, 255);
    driveNumber(d31, 1u << 30);
    driveNumber(d32, 1u << 31);
    drive(control, "10");  // (enable, clock)
    for (int c = 0; c < 3; c++) evaluate(c);
    drive(control, "11");
    for (int c = 0; c < 3; c++) evaluate(c);
    EXPECT_EQ(err.take(), std::string("255\n1073741824\n") + unreadyBits("IntOut"));
    drive(control, "10");
    evaluate(0);
    drive(d8, "0000X000");
    drive(control, "11");
    evaluate(0);
    EXPECT_EQ(err.take(), unreadyBits("IntOut"));
}

TEST(IntOut, enableRaisedWhileTheClockIsHighWaitsForTheNextRise)
{
    Signal enable(1, "enable"), clock(1, "clock"), data(8, "data");
    IntOut(SD("aa", 0), (enable, clock), data);
    elaborate();
    driveNumber(data, 5);
    StderrCapture err;
    struct Row { const char *enable, *clock, *text; int state; } rows[] = {
        {"U", "0", "", 1}, {"0", "0", "", 2}, {"0", "1", "", 3},
        {"1", "1", "", 3},  // raising the enable while the clock is high
        {"1", "0", "", 2}, {"1", "1", "5\n", 4}, {"1", "0", "", 2},
        {"X", "1", "", 3}, {"1", "0", "", 2}, {"1", "1", "5\n", 4},
    };
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(enable, r.enable);
        drive(clock, r.clock);
        evaluate(0);
        EXPECT_EQ(err.take(), r.text);
        EXPECT_EQ(stateOf(0), r.state);
    }
}

TEST(HexOut, printsDigitsFromTheTopAndLeavesTheStreamDecimal)
{
    Signal control(2, "control"), d6(6, "d6"), d8(8, "d8"), d9(9, "d9");
    HexOut(SD("aa", 0), control, d6);
    HexOut(SD("ab", 0), control, d8);
    HexOut(SD("ac", 0), control, d9);
    elaborate();
    StderrCapture err;
    driveNumber(d6, 0x2F);
    driveNumber(d8, 0x0A);
    drive(d9, "1X0101111");
    drive(control, "10");
    evaluate(0);
    evaluate(1);
    evaluate(2);
    drive(control, "11");
    evaluate(0);
    EXPECT_EQ(err.take(), "2f");
    evaluate(1);
    EXPECT_EQ(err.take(), "0a");
    evaluate(2);
    EXPECT_EQ(err.take(), std::string("1") + unreadyBits("HexOut") + "f");
    EXPECT_EQ(std::cerr.flags() & std::ios::basefield, std::ios::dec);
    std::cerr << std::hex;
    evaluate(0);  // prints nothing (clock still high), still restores the base
    EXPECT_EQ(err.take(), "");
    EXPECT_EQ(std::cerr.flags() & std::ios::basefield, std::ios::dec);
}
