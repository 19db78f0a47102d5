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
};

#endif
