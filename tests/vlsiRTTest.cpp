// Memories: the multi-port memory's write-port clocking, its read ports queued straight
// into the event queue 10 units ahead, RegisterFile's address 0, addresses past the last
// word, restart; the read-only memory's byte order and its large-scale delays.
#include <gtest/gtest.h>

#include "EvalHarness.h"
#include "vlsiPh1.h"

// Four words of 8 bits (unless told otherwise), two read ports, one write port.
struct TwoPortMemory {
    Signal ra0{2, "ra0"}, ra1{2, "ra1"}, wa{2, "wa"}, wc{1, "wc"}, we{1, "we"};
    Signal din{8, "din"}, q0{8, "q0"}, q1{8, "q1"};

    // Port lists run from the highest port down, so ra0, last in its list, selects what q0 shows,
    // and ra1 does the same for q1. The trailing numbers are words, bits per word, address bits,
    // read ports and write ports.
    TwoPortMemory(bool registerFile, int words = 4)
    {
        if (registerFile)
            RegisterFile(SD("aa", 0), (we, wc, wa, ra1, ra0), din, (q1, q0), words, 8, 2, 2, 1);
        else
            Ram(SD("aa", 0), (we, wc, wa, ra1, ra0), din, (q1, q0), words, 8, 2, 2, 1);
        elaborate();
        // The clock must be evaluated low once before the first write, or the port has no low
        // level from which to see a rise.
        drive(we, "1");
        drive(wc, "0");
        evaluateAndSettle(0);  // first evaluation: write port armed
    }

    // Address and data are set before the clock goes high because the store happens in that
    // evaluation. The second evaluation, with the clock low, arms the port again; without it a
    // following write would see no rise and be lost.
    void write(unsigned address, const char* bits)
    {
        driveNumber(wa, address);
        drive(din, bits);
        drive(wc, "1");
        evaluateAndSettle(0);
        drive(wc, "0");
        evaluateAndSettle(0);
    }

    // Only the address changes here, so the clock makes no rise and reading cannot store anything.
    std::string read(unsigned address)
    {
        driveNumber(ra0, address);
        evaluateAndSettle(0);
        return current(q0);
    }
};

// In the tests below this is 1 until an enable of 0 or 1 has been evaluated, then 2 after a low
// clock and 3 after a high one. An X on the clock leaves it as it was.
static int portState(int w)
{
    return phaseTwo->internal8BitVariables[0][w];
}

TEST(MultiPortRam, readPortsQueueEveryBitTenUnitsAheadOutsideTheScheduler)
{
    Signal ra(2, "ra"), q(4, "q"), none(0, "UnNamed");
    Ram(SD("aa", 0), ra, none, q, 4, 4, 2, 1, 0);
    elaborate();
    drive(ra, "01");
    for (unsigned long t : {10ul, 20ul}) {  // every evaluation re-issues the read
        evaluate(0);
        for (int k = 0; k < 4; k++) {
            // These scheduler entries keep their initial values even with a change pending, which
            // shows that the read bypasses them.
            EXPECT_EQ(phaseThree->scheduledSignals[q.serialNumber[k]], UNINITIALIZED);
            EXPECT_EQ(phaseThree->scheduledTimes[q.serialNumber[k]], 0u);
        }
        std::vector<Change> c = settle();
        // All four bits are queued although q already holds U, so an unchanged value is not
        // filtered out. Settling moves time to 10, hence the second round lands at 20.
        ASSERT_EQ(c.size(), 4u);
        for (const Change& e : c) {
            EXPECT_EQ(e.time, t);
            EXPECT_EQ(e.value, UNINITIALIZED);  // never written
        }
    }
    // One unknown address bit makes the whole output X, even though the other bit is definite.
    drive(ra, "X1");
    evaluateAndSettle(0);
    EXPECT_EQ(current(q), "XXXX");
}

TEST(RegisterFile, addressZeroAlwaysReadsZero)
{
    TwoPortMemory m(true);
    m.write(0, "10100101");
    m.write(1, "10100101");
    EXPECT_EQ(m.read(0), "00000000");
    EXPECT_EQ(m.read(1), "10100101");
    // A word that was never written still reads U, so the zeros belong to address 0 alone.
    EXPECT_EQ(m.read(2), "UUUUUUUU");
}

TEST(Ram, addressZeroReadsWhatWasWritten)
{
    TwoPortMemory m(false);
    EXPECT_EQ(m.read(0), "UUUUUUUU");
    m.write(0, "10100101");
    EXPECT_EQ(m.read(0), "10100101");
}

TEST(Ram, readOfTheWordWrittenInTheSameEvaluationGivesTheNewWord)
{
    TwoPortMemory m(false);
    driveNumber(m.ra0, 2);
    driveNumber(m.ra1, 2);
    driveNumber(m.wa, 2);
    drive(m.din, "00111100");
    drive(m.wc, "1");
    // One evaluation covers both the clock rise and the two reads. Both outputs can show the new
    // word only if the write ports are handled before the read ports.
    evaluateAndSettle(0);
    EXPECT_EQ(current(m.q0), "00111100");
    EXPECT_EQ(current(m.q1), "00111100");
}

TEST(Ram, writePortStoresOnClockRisesWhileEnabled)
{
    Signal ra(2, "ra"), wa(2, "wa"), wc(1, "wc"), we(1, "we"), din(8, "din"), q(8, "q");
    Ram(SD("aa", 0), (we, wc, wa, ra), din, q, 4, 8, 2, 1, 1);
    elaborate();
    driveNumber(ra, 1);
    driveNumber(wa, 1);
    // The rows form one sequence and cannot be reordered, since each starts from the port state
    // and contents left by the row before. For example, the last row stores because the X before
    // it left the state at 2, so going to 1 still counts as a rise.
    struct Row { const char *we, *wc, *din, *q; int portState; } rows[] = {
        {"U", "0", "00000001", "UUUUUUUU", 1},
        {"U", "1", "00000001", "UUUUUUUU", 1},  // indefinite enable: never writes
        {"0", "0", "00000001", "UUUUUUUU", 2},
        {"0", "1", "00000001", "UUUUUUUU", 3},  // rise while disabled
        {"1", "1", "00000011", "UUUUUUUU", 3},  // enable raised while the clock is high
        {"1", "0", "00000011", "UUUUUUUU", 2},
        {"1", "1", "00001111", "00001111", 3},  // data sampled at the rise
        {"1", "1", "11110000", "00001111", 3},
        {"1", "X", "11110000", "00001111", 3},
        {"1", "0", "11110000", "00001111", 2},
        {"1", "X", "11110000", "00001111", 2},  // an indefinite clock is no rise
        {"1", "1", "U1X1Z101", "U1X1X101", 3},  // HIZ is stored as XXX
    };
    int step = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE("step " + std::to_string(step++));
        drive(we, r.we);
        drive(wc, r.wc);
        drive(din, r.din);
        evaluateAndSettle(0);
        EXPECT_EQ(current(q), r.q);
        EXPECT_EQ(portState(0), r.portState);
    }
}

TEST(Ram, laterWritePortWinsTheSameAddress)
{
    Signal ra(1, "ra"), wa0(1, "wa0"), wa1(1, "wa1"), clk(1, "clk"), d0(4, "d0"), d1(4, "d1"),
        q(4, "q");
    Ram(SD("aa", 0), (One, clk, wa1, One, clk, wa0, ra), (d1, d0), q, 2, 4, 1, 1, 2);
    elaborate();
    // Both write ports and the read port select word 1, and the shared clock makes both ports
    // store in the same evaluation. The port listed first, with d1, is the higher one and its 1010
    // remains.
    drive((ra, wa0, wa1), "111");
    drive(d0, "0101");
    drive(d1, "1010");
    drive(clk, "0");
    evaluateAndSettle(0);
    drive(clk, "1");
    evaluateAndSettle(0);
    EXPECT_EQ(current(q), "1010");
}

TEST(RegisterFile, writeWithAnIndeterminateAddressIsReportedAndStoresNothing)
{
    TwoPortMemory m(true);
    StderrCapture err;
    // X1 could mean word 1 or word 3, so both are read back below to show that neither was
    // touched.
    drive(m.wa, "X1");
    drive(m.din, "11111111");
    drive(m.wc, "1");
    evaluateAndSettle(0);
    EXPECT_EQ(err.take(),
              "ERROR-- RegFile at aa componentNumber = 0\n"
              "     Attempt to write with indeterminate write-port address.\n"
              "     The component is probably enabled when it shouldn't be.\n");
    // The rise is used up even though nothing was stored. The later reads run with the clock still
    // high and the address still X1, yet give no second message.
    EXPECT_EQ(portState(0), 3);
    EXPECT_EQ(m.read(1), "UUUUUUUU");
    EXPECT_EQ(m.read(3), "UUUUUUUU");
    EXPECT_EQ(err.take(), "");
}

TEST(Ram, addressPastTheLastWordWritesNothingAndReadsXXX)
{
    TwoPortMemory m(false, 3);  // two address bits, three words
    m.write(3, "01010101");
    m.write(2, "11001100");
    // Address 3 fits in two bits but has no word behind it, so it reads X, while the existing but
    // unwritten word 1 reads U.
    EXPECT_EQ(m.read(3), "XXXXXXXX");
    EXPECT_EQ(m.read(2), "11001100");
    EXPECT_EQ(m.read(1), "UUUUUUUU");
}

TEST(Ram, restartClearsContentsAndWritePorts)
{
    TwoPortMemory m(false);
    m.write(2, "10000001");
    ASSERT_EQ(m.read(2), "10000001");
    phaseFour->runInitialize();
    drive(m.we, "1");
    drive(m.wc, "0");
    // The inputs are driven again after the restart, with the clock low, so no write comes between
    // it and the read. The U result therefore shows that the old 10000001 is gone.
    driveNumber(m.ra0, 2);
    evaluateAndSettle(0);
    EXPECT_EQ(current(m.q0), "UUUUUUUU");
    EXPECT_EQ(portState(0), 2);
    EXPECT_EQ(phaseTwo->state[0], 1);
}

TEST(Ram, wordsWiderThanSixteenBitsSpanTwoStorageWords)
{
    Signal ra(2, "ra"), wa(2, "wa"), wc(1, "wc"), din(20, "din"), q(20, "q");
    Ram(SD("aa", 0), (One, wc, wa, ra), din, q, 4, 20, 2, 1, 1);
    elaborate();
    // A storage word holds 16 signal values, so 20 bits take two, and four memory words take 4 * 2
    // = 8.
    EXPECT_EQ(phaseTwo->integerParameters[0][5], 2);  // storage words per memory word
    EXPECT_EQ(phaseTwo->numberOfInternal32BitVariables[0], 8);
    drive(wc, "0");
    evaluateAndSettle(0);
    const char* word = "1X100101110000111101";
    driveNumber(wa, 1);
    drive(din, word);
    drive(wc, "1");
    evaluateAndSettle(0);
    // The neighbours 0 and 2 must still be U; a wrong step between memory words would let the
    // 20-bit value spill into one of them.
    for (unsigned a : {0u, 2u, 1u}) {
        driveNumber(ra, a);
        evaluateAndSettle(0);
        EXPECT_EQ(current(q), a == 1 ? word : std::string(20, 'U'));
    }
}

// ---- read-only memory -------------------------------------------------------------------

TEST(Rom, thirtyTwoBitWordsHoldTheirMostSignificantByteFirst)
{
    Signal address(2, "address"), out(32, "out");
    unsigned char contents[16] = {0x80, 0x00, 0x00, 0x01, 0x12, 0x34, 0x56, 0x78,
                                  0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0x00};
    Rom(SD("aa", 0), address, out, 4, 32, contents);
    contents[4] = 0;  // the component keeps its own copy
    elaborate();
    // The numbers are long long so that 0x80000001 stays positive and -1, the result for an output
    // that is not definite, cannot be confused with a real 32-bit word.
    struct Row { const char* address; long long word; } rows[] = {
        {"00", 0x80000001LL}, {"01", 0x12345678LL}, {"10", 0xFFFFFFFELL}, {"11", 0},
        {"X0", -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.address);
        drive(address, r.address);
        evaluateAndSettle(0);
        EXPECT_EQ(currentNumber(out), r.word);
    }
    // The output still holds the result of the last row, address X0.
    EXPECT_EQ(current(out), std::string(32, 'X'));
}

TEST(Rom, partialTopByteUsesItsLowBits)
{
    Signal address(1, "address"), out(12, "out");
    // Twelve bits take two bytes per word. In 0xFA, 0xBC the upper F is dropped, giving 0xABC;
    // word 1 starts at the third byte and gives 0x123.
    const unsigned char contents[4] = {0xFA, 0xBC, 0x01, 0x23};
    Rom(SD("aa", 0), address, out, 2, 12, contents);
    elaborate();
    drive(address, "0");
    evaluateAndSettle(0);
    EXPECT_EQ(currentNumber(out), 0xABC);
    drive(address, "1");
    evaluateAndSettle(0);
    EXPECT_EQ(currentNumber(out), 0x123);
}

TEST(Rom, outputsUseTheLargeScaleDelays)
{
    Signal address(1, "address"), out(1, "out");
    const unsigned char contents[2] = {1, 0};
    Rom(SD("aa", 0), address, out, 2, 1, contents);
    elaborate();
    drive(address, "0");
    evaluate(0);
    std::vector<Change> c = settle();
    ASSERT_EQ(c.size(), 2u);
    // The output goes to XXX after 17 units and reaches its new value after 23, so it is unknown
    // in between.
    EXPECT_EQ(c[0].time, 17u);
    EXPECT_EQ(c[0].value, XXX);
    EXPECT_EQ(c[1].time, 23u);
    EXPECT_EQ(c[1].value, ONE);
    drive(address, "1");  // now at time 23
    evaluate(0);
    c = settle();
    ASSERT_EQ(c.size(), 2u);
    // Delays count from the evaluation at time 23: 23 + 17 = 40 for XXX and 23 + 23 = 46 for the
    // final ZERO.
    EXPECT_EQ(c[0].time, 40u);
    EXPECT_EQ(c[0].value, XXX);
    EXPECT_EQ(c[1].time, 46u);
    EXPECT_EQ(c[1].value, ZERO);
}
