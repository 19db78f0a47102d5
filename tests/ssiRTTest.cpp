// Evaluators and handlers of the small-scale library, called directly on an
// elaborated circuit: the five-valued result of every gate for every pair of input
// values, inputs counted out, the sources' requests and events, Stop, the probe line.
#include <gtest/gtest.h>

#include <string>

#include "Schmtc.h"
#include "RunTime.h"
#include "cmdLine.h"
#include "ssiPh1.h"
#include "ssiRT.h"
#include "ssiTestSupport.h"

namespace {

const SD at("aa", nullptr);

// grid: five rows of five letters, '/' between rows; the row is the value of rowWire,
// the column that of columnWire, both in the order Z U X H O.
void expectGrid(int cind, const Signal& rowWire, const Signal& columnWire, const Signal& out,
                const std::string& grid)
{
    std::string actual;
    for (int r = 0; r < 5; r++) {
        if (r > 0) actual += '/';
        for (int c = 0; c < 5; c++) {
            setValue(rowWire, allValues[r]);
            setValue(columnWire, allValues[c]);
            actual += letterOfValue(requested(cind, out));
        }
    }
    EXPECT_EQ(actual, grid);
}

// A two-input gate over (a, b), rows a, columns b.
void expectTwoInputGrid(void (*build)(const SD&, const Signal&, const Signal&), const std::string& grid)
{
    Signal a(1, "a"), b(1, "b"), y(1, "y");
    build(at, (a, b), y);
    elaborate();
    expectGrid(0, a, b, y, grid);
}

// A gate with a true group t and a complemented group c, rows t, columns c.
void expectTrueComplementGrid(void (*build)(const SD&, const Signal&, const Signal&, const Signal&),
                              const std::string& grid)
{
    Signal t(1, "t"), c(1, "c"), y(1, "y");
    build(at, t, c, y);
    elaborate();
    expectGrid(0, t, c, y, grid);
}

// Every event in the queue, earliest first, as "time:letter" words; empties the queue.
std::string drainEvents()
{
    std::string text;
    while (!phaseFour->skewHeap.isEmpty()) {
        Event e = phaseFour->skewHeap.min();
        phaseFour->skewHeap.removeMin();
        if (!text.empty()) text += ' ';
        text += std::to_string(e.time) + ":" + letterOfValue(e.sigValue);
    }
    return text;
}

}  // namespace

// Non-binary values pass through And and Or as the lowest and the highest value.
TEST(SsiGates, andRequestsTheLowestValue) { expectTwoInputGrid(And, "ZZZZZ/ZUUUU/ZUXXX/ZUXHH/ZUXHO"); }
TEST(SsiGates, orRequestsTheHighestValue) { expectTwoInputGrid(Or, "ZUXHO/UUXHO/XXXHO/HHHHO/OOOOO"); }

// Nand, Nor and Xor turn every undetermined result into XXX.
TEST(SsiGates, nandInvertsTheLowestValue) { expectTwoInputGrid(Nand, "OOOOO/OXXXX/OXXXX/OXXXX/OXXXZ"); }
TEST(SsiGates, norInvertsTheHighestValue) { expectTwoInputGrid(Nor, "OXXXZ/XXXXZ/XXXXZ/XXXXZ/ZZZZZ"); }
TEST(SsiGates, xorIsParityOfBinaryInputs) { expectTwoInputGrid(Xor, "ZXXXO/XXXXX/XXXXX/XXXXX/OXXXZ"); }
TEST(SsiGates, xnorIsInvertedParity) { expectTwoInputGrid(Xnor, "OXXXZ/XXXXX/XXXXX/XXXXX/ZXXXO"); }
TEST(SsiGates, multiLevelCompareMatchesAnyEqualValues)
{
    expectTwoInputGrid(MultiLevelCompare, "OZZZZ/ZOZZZ/ZZOZZ/ZZZOZ/ZZZZO");
}

// The complemented group goes through the five-valued complement, so Inand and
// CiNor can request UNINITIALIZED and HIZ.
TEST(SsiGates, iandTakesTheLowestOfTrueAndComplementedInputs)
{
    expectTrueComplementGrid(Iand, "ZZZZZ/UUUUZ/XXUXZ/HXUHZ/OXUHZ");
}
TEST(SsiGates, inandComplementsIand) { expectTrueComplementGrid(Inand, "OOOOO/XXXXO/UUXUO/HUXHO/ZUXHO"); }
TEST(SsiGates, ciorTakesTheHighestOfTrueAndComplementedInputs)
{
    expectTrueComplementGrid(CiOr, "OXUHZ/OXUHU/OXXHX/OHHHH/OOOOO");
}
TEST(SsiGates, cinorComplementsCior) { expectTrueComplementGrid(CiNor, "ZUXHO/ZUXHX/ZUUHU/ZHHHH/ZZZZZ"); }

TEST(SsiGates, notInvertsBinaryValuesOnly)
{
    Signal a(1, "a"), y(1, "y");
    Not(at, a, y);
    elaborate();
    std::string actual;
    for (SignalValue v : allValues) {
        setValue(a, v);
        actual += letterOfValue(requested(0, y));
    }
    EXPECT_EQ(actual, "OXXXZ");
}

// Rows: control value; columns: data value. A buffer never requests XXX.
TEST(SsiGates, tsbDrivesOnlyBinaryDataWhenEnabled)
{
    Signal d(1, "d"), c(1, "c"), y(1, "y");
    Tsb(at, d, c, y);
    elaborate();
    expectGrid(0, c, d, y, "HHHHH/HHHHH/HHHHH/HHHHH/ZHHHO");
}

TEST(SsiGates, inputCountsBeyondTwo)
{
    Signal none(0, "UnNamed"), y(13, "y");
    Signal three(3, "three");
    And(at, none, y[0]);
    Or(at, none, y[1]);
    Xor(at, none, y[2]);
    Xnor(at, none, y[3]);
    Nand(at, none, y[4]);
    Nor(at, none, y[5]);
    Iand(at, none, none, y[6]);
    Inand(at, none, none, y[7]);
    CiOr(at, none, none, y[8]);
    CiNor(at, none, none, y[9]);
    MultiLevelCompare(at, three[0], y[10]);
    MultiLevelCompare(at, three, y[11]);
    Xor(at, three, y[12]);
    elaborate();
    const struct {
        int cind;
        const char* inputs;  // values of three[2], three[1], three[0]
        char expected;
    } cases[] = {
        {0, "", 'O'},  {1, "", 'Z'},  {2, "", 'Z'},  {3, "", 'O'},  {4, "", 'Z'},
        {5, "", 'O'},  {6, "", 'O'},  {7, "", 'Z'},  {8, "", 'Z'},  {9, "", 'O'},
        {10, "OOO", 'X'},  // one input: nothing to compare
        {11, "ZHH", 'O'},  // only inputs 0 and 1 are compared
        {11, "HHO", 'Z'},
        {12, "OOO", 'O'},
        {12, "OOZ", 'Z'},
        {12, "OHO", 'X'},
    };
    for (const auto& c : cases) {
        std::string in = c.inputs;
        for (int k = 0; k < static_cast<int>(in.size()); k++) setValue(three[2 - k], valueOfLetter(in[k]));
        EXPECT_EQ(letterOfValue(requested(c.cind, y[c.cind])), c.expected) << "component " << c.cind << " " << in;
    }
}

TEST(SsiGates, iandGroupsTakeEveryElement)
{
    Signal t(2, "t"), c(2, "c"), y(1, "y");
    Iand(at, t, c, y);
    elaborate();
    setValue(t[0], ONE);
    setValue(t[1], ONE);
    setValue(c[0], ZERO);
    setValue(c[1], ZERO);
    EXPECT_EQ(requested(0, y), ONE);
    setValue(c[1], ONE);
    EXPECT_EQ(requested(0, y), ZERO);
    setValue(c[1], ZERO);
    setValue(t[0], HIZ);
    EXPECT_EQ(requested(0, y), HIZ);
}

// ---- sources ----------------------------------------------------------------

TEST(SsiSources, switchAlternatesBetweenInitialValueAndComplement)
{
    Signal s(1, "s");
    Switch(at, s, 'x', One, "");
    elaborate();
    std::string seen;
    for (int press = 0; press < 4; press++) seen += letterOfValue(requestedBy(toggleSwitch, 0, s));
    EXPECT_EQ(seen, "OZOZ");
}

TEST(SsiSources, pulserPutsOutInitThenPulsesItsComplement)
{
    Signal q(1, "q");
    Pulser(at, q, 'p', 30, Zero);
    elaborate();
    togglePulser(0);
    EXPECT_EQ(drainEvents(), "7:X 10:Z");
    phaseFour->time = 100;
    togglePulser(0);
    EXPECT_EQ(drainEvents(), "107:X 110:O 134:X 139:Z");
    EXPECT_EQ(phaseTwo->state[0], 1);
}

TEST(SsiSources, powerOnFiresOncePerRun)
{
    Signal p(1, "p");
    PowerOn(at, p, 20, One);
    elaborate();
    powerOn(0);
    EXPECT_EQ(drainEvents(), "7:X 10:O 24:X 29:Z");
    powerOn(0);
    EXPECT_EQ(drainEvents(), "");
}

// Each state waits for its own value on the output; any other value does nothing.
TEST(SsiSources, clockStepsThroughItsStates)
{
    Signal k(1, "k");
    Clock(at, k, 20, 5, 50, Zero);
    elaborate();
    int s = k.serialNumber[0];
    const struct {
        unsigned long time;
        SignalValue output;
        const char* events;
        int state;
    } steps[] = {
        {0, UNINITIALIZED, "7:X 10:Z", 1},
        {7, XXX, "", 1},
        {10, ZERO, "19:X 24:O", 2},   // ~i after offset 5
        {19, XXX, "", 2},
        {24, ONE, "48:X 53:Z", 3},    // i after duration 20
        {53, ZERO, "87:X 92:O", 2},   // ~i after period - duration
    };
    for (const auto& step : steps) {
        phaseFour->time = step.time;
        phaseThree->currentSignals[s] = step.output;
        clock(0);
        EXPECT_EQ(drainEvents(), step.events) << "at " << step.time;
        EXPECT_EQ(phaseTwo->state[0], step.state) << "at " << step.time;
    }
}

TEST(SsiSources, stopFiresOnOneOnly)
{
    Signal in(1, "in"), none(0, "UnNamed");
    Stop(at, in);
    Stop(at, none);
    elaborate();
    for (SignalValue v : {ZERO, UNINITIALIZED, XXX, HIZ}) {
        setValue(in, v);
        stop(0);
        EXPECT_EQ(done, 0) << letterOfValue(v);
    }
    stop(1);
    EXPECT_EQ(done, 0);
    setValue(in, ONE);
    stop(0);
    EXPECT_EQ(done, 1);
}

// ---- probes -----------------------------------------------------------------

TEST(SsiProbes, headlessProbeWritesOneLine)
{
    Signal q(4, "q");
    Probe(SD("bz", nullptr), q, "", 0, nullptr);
    elaborate();
    useXDisplay = 0;
    phaseFour->time = 110;
    setValue(q[3], ONE);
    testing::internal::CaptureStderr();
    probe(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Time = 110  Probe for q[3] at bz  Value = ONE\n");
}

TEST(SsiProbes, byteProbeNeedsEightInputs)
{
    Signal wide(16, "wide"), narrow(4, "narrow");
    ProbeByte(SD("ab", nullptr), wide, "");
    ProbeByteH(SD("ac", nullptr), narrow, "");
    elaborate();
    EXPECT_EXIT(probebyte(0), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Probe8 at ab length error: cannot has more than 8 inputs ,you have 16 "
                            "inputs \n"));
    EXPECT_EXIT(probebyteh(1), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Probe8 at ac length error: cannot has more than 8 inputs ,you have 4 inputs \n"));
}
