// badInputCircuit: with user flag 0 unset, a switch on the key a (resting low) watched
// by a probe; with -u 0 <n>, the circuit misuse n of misuses.h instead, one mistake a
// student can make in a circuit description per case.
#include "Schmtc.h"
#include "Signal.h"
#include "cmdLine.h"
#include "msiPh1.h"
#include "ssiPh1.h"
#include "vlsiPh1.h"

#include "misuses.h"

static const unsigned char romContents[8] = {1, 2, 3, 4, 5, 6, 7, 8};

static void probe(const char* position, const Signal& s)
{
    Probe(SD(position, nullptr), s, "", 0, nullptr);
}

static void sound()
{
    Signal a(1, "a");
    Switch(SD("aa", nullptr), a, 'a', Zero, "");
    probe("ab", a);
}

// Operator misuses: bad elements, runs and oversized handles end the build; bad
// slices and repetitions below one give empty handles and the build goes on.
static void operatorMisuse(int misuse)
{
    Signal x(8, "x"), e(0, "e");
    switch (misuse) {
    case elementPastTheEnd: probe("aa", x[8]); break;
    case elementBeforeTheStart: probe("aa", x[-1]); break;
    case elementOfEmptySignal: probe("aa", e[0]); break;
    case runOfLongOperand: probe("aa", x - x[0]); break;
    case runWithEmptyOperand: probe("aa", x[0] - e); break;
    case slicesOutOfRange:
        probe("aa", x.sub(8, 0));
        probe("ab", x.sub(1, -1));
        break;
    case repetitionBelowOne:
        probe("aa", -3 * x);
        probe("ab", 0 * x);
        break;
    case hugeRepetition: probe("aa", 1073741823 * One); break;
    case hugeConcatenation: {
        Signal all = 16777216 * One;  // as long as a handle may be
        probe("aa", (all, all));
        break;
    }
    }
}

static void assignmentMisuse()
{
    Signal x(1, "x"), y(1, "y");
    Switch(SD("aa", nullptr), y, 'a', One, "");
    y = x;  // refused: y keeps its own wire
    probe("ab", y);
}

static void tooManyWires(int misuse)
{
    switch (misuse) {
    case hugeSignal: Signal(4000000000u, "huge"); break;
    case signalPastTheWireLimit: Signal(16777215u, "big"); break;  // Zero and One exist
    case hugeMaskConstant: Signal(4000000000u, 0xFFu, "k"); break;
    case hugeUnnamedConstant: Signal(4000000000u, ONE, 1, nullptr); break;
    }
}

// Medium- and large-scale faults are counted; a small-scale one ends the build at once.
static void lengthFaults(int misuse)
{
    Signal a5(5, "a5"), o2(2, "o2"), i1(1, "i1"), i2(2, "i2"), d7(7, "d7"), c10(10, "c10");
    Signal d8(8, "d8"), q12(12, "q12"), a3(3, "a3"), q8(8, "q8"), six(6, "six"), four(4, "four");
    switch (misuse) {
    case countedLengthFaults:
        Adder(SD("aa", nullptr), a5, o2);
        Mux(SD("ab", "sel"), i2, d7, o2);
        Adder(SD("ac", nullptr), (o2, o2), o2);  // sound
        RegisterFile(SD("ad", nullptr), c10, d8, q12, 4, 8, 2, 2, 1);
        Rom(SD("ae", "boot"), a3, q8, 4, 16, romContents);
        break;
    case countedFaultsThenSmallScaleFault:
        Adder(SD("aa", nullptr), a5, o2);
        Tsb(SD("ba", nullptr), i2, i1, i1);
        Mux(SD("ab", nullptr), i2, d7, o2);  // never reached
        break;
    case smallScaleFaultsStopAtTheFirst:
        And(SD("aa", nullptr), six, four);
        Not(SD("ab", nullptr), i2, a3);  // never reached
        break;
    }
}

// Probes and sources given what they cannot use.
static void probeMisuse(int misuse)
{
    Signal m(1, "m");
    switch (misuse) {
    case byteProbeOfThreeWires: ProbeByteH(SD("aa", nullptr), 3 * Zero, ""); break;
    case partitionedProbeWithoutSizes: Probe(SD("aa", nullptr), 4 * Zero, "", 2, nullptr); break;
    case probeRowTooLong: ProbeH(SD("aa", nullptr), 77 * Zero, ""); break;
    case componentsMissingTheirInputs:
        Stop(SD("aa", nullptr), Signal(0, "UnNamed"));
        MultiLevelCompare(SD("ab", nullptr), Zero, m);
        probe("ac", m);
        break;
    case clockWithNegativeTimes:
        Clock(SD("aa", nullptr), m, -100, -100, -200, Zero);
        probe("ab", m);
        break;
    }
}

static void positionMisuse(int misuse)
{
    switch (misuse) {
    case emptyPositions:
        probe("", Zero);
        probe(nullptr, One);
        break;
    case emptyFields:
        probe("aa..ab", Zero);
        probe(".ba", One);
        probe("ca.", Zero);
        break;
    case malformedField: probe("abc", Zero); break;
    }
}

static void memoryOfSize(const MemorySizeRow& m)
{
    const SD sd("aa", "mem");
    const Signal out(m.width, "out");
    if (m.kind == romKind) {
        Rom(sd, m.addressBits * Zero, out, m.words, m.width, nullptr);
        return;
    }
    const Signal control = 6 * Zero, data = m.width * Zero;
    if (m.kind == ramKind)
        Ram(sd, control, data, out, m.words, m.width, 2, 1, 1);
    else
        RegisterFile(sd, control, data, out, m.words, m.width, 2, 1, 1);
}

void simnet()
{
    const int misuse = userRunTimeFlag[0];
    switch (misuse) {
    case elementPastTheEnd: case elementBeforeTheStart: case elementOfEmptySignal:
    case runOfLongOperand: case runWithEmptyOperand: case slicesOutOfRange:
    case repetitionBelowOne: case hugeRepetition: case hugeConcatenation:
        operatorMisuse(misuse);
        break;
    case assignment: assignmentMisuse(); break;
    case hugeSignal: case signalPastTheWireLimit: case hugeMaskConstant: case hugeUnnamedConstant:
        tooManyWires(misuse);
        break;
    case countedLengthFaults: case countedFaultsThenSmallScaleFault: case smallScaleFaultsStopAtTheFirst:
        lengthFaults(misuse);
        break;
    case byteProbeOfThreeWires: case partitionedProbeWithoutSizes: case probeRowTooLong:
    case componentsMissingTheirInputs: case clockWithNegativeTimes:
        probeMisuse(misuse);
        break;
    case emptyPositions: case emptyFields: case malformedField: positionMisuse(misuse); break;
    case noComponents: Signal(3, "x"); break;
    case memorySize: memoryOfSize(memorySizeRows[userRunTimeFlag[1]]); break;
    default: sound();
    }
}
