// The circuit misuses badInputCircuit commits, chosen by user flag 0 (-u 0 <n>); without
// the flag it builds a small sound circuit. Shared by the circuit and BadInputTest.
#ifndef QUORIL_TESTS_RELIABILITY_MISUSES_H
#define QUORIL_TESTS_RELIABILITY_MISUSES_H

enum Misuse {
    soundCircuit = 0,
    elementPastTheEnd,
    elementBeforeTheStart,
    elementOfEmptySignal,
    runOfLongOperand,
    runWithEmptyOperand,
    slicesOutOfRange,
    assignment,
    repetitionBelowOne,
    hugeRepetition,
    hugeConcatenation,
    hugeSignal,
    signalPastTheWireLimit,
    hugeMaskConstant,
    hugeUnnamedConstant,
    countedLengthFaults,
    countedFaultsThenSmallScaleFault,
    smallScaleFaultsStopAtTheFirst,
    byteProbeOfThreeWires,
    partitionedProbeWithoutSizes,
    probeRowTooLong,
    componentsMissingTheirInputs,
    clockWithNegativeTimes,
    emptyPositions,
    emptyFields,
    malformedField,
    noComponents,
    memorySize,   // the row of memorySizeRows given by user flag 1 (-u 1 <row>)
};

// One memory per row, its pins as long as its sizes ask (a multi-port memory with one
// read and one write port of 2 address bits; a Rom whose address has addressBits wires
// and no contents), its inputs held ZERO, so that only the sizes can be at fault.
enum MemoryKind { ramKind, registerFileKind, romKind };
struct MemorySizeRow {
    const char* name;
    MemoryKind kind;
    int words;
    int width;
    int addressBits;   // Rom only: words is 2 to this power
    bool accepted;
};
const MemorySizeRow memorySizeRows[] = {
    {"ramOfTwoTo31MinusOneWords", ramKind, 2147483647, 16, 0, false},
    {"ramOfTwoTo30WordsOf32Bits", ramKind, 1 << 30, 32, 0, false},
    {"ramOfMinusFiveWords", ramKind, -5, 8, 0, false},
    {"ramOfNoWords", ramKind, 0, 8, 0, false},
    {"registerFileOneWordTooMany", registerFileKind, (1 << 24) + 1, 8, 0, false},
    {"ramOfNoBits", ramKind, 4, 0, 0, false},
    {"ramOneBitTooWide", ramKind, 4, 257, 0, false},
    {"romOfTwoTo25Words", romKind, 1 << 25, 8, 25, false},
    {"romOfNoBits", romKind, 4, 0, 2, false},
    {"romTooWide", romKind, 4, 300, 2, false},
    {"largestWidthIsAccepted", ramKind, 1, 256, 0, true},
    {"romOfTwoTo24WordsIsAccepted", romKind, 1 << 24, 8, 24, true},
};

#endif
