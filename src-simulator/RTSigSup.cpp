// RTSigSup: value utilities for evaluators. They read the wires' present values from
// PhaseThree and change nothing. Packed blocks hold 16 wires per 32-bit word, two bits
// each, wire 0 lowest.
#include "RTSigSup.h"

#include "Ph3.h"
#include "Sim.h"

static const int maxIntegerBits = 32;
static const int signalsPerWord = 16;

SignalValue complement(SignalValue sv)
{
    switch (sv) {
    case ZERO: return ONE;
    case ONE: return ZERO;
    case UNINITIALIZED: return XXX;
    case XXX: return UNINITIALIZED;
    default: return HIZ;
    }
}

// A group wider than an int is indeterminate; with 32 wires a ONE on the top wire
// lands in the sign bit and so also reads as indeterminate to callers.
int integerFromSignals(int numberOfBits, int* inputs)
{
    if (numberOfBits > maxIntegerBits) return -1;
    unsigned int result = 0;
    for (int k = 0; k < numberOfBits; k++) {
        SignalValue v = phaseThree->currentSignals[inputs[k]];
        if (v == ONE)
            result |= 1u << k;
        else if (v != ZERO)
            return -1;
    }
    return static_cast<int>(result);
}

static int packedWords(int numberOfSignals)
{
    return (numberOfSignals - 1) / signalsPerWord + 1;
}

// HIZ has no code of its own; it is stored as XXX, within the wire's two bits.
static unsigned int packCode(SignalValue v)
{
    switch (v) {
    case ZERO: return 1;
    case ONE: return 2;
    case XXX: case HIZ: return 3;
    default: return 0;
    }
}

void packSignals(int numberOfSignals, int* inputs, unsigned int* packed32BitFileWordStart)
{
    for (int w = 0; w < packedWords(numberOfSignals); w++) packed32BitFileWordStart[w] = 0;
    for (int k = 0; k < numberOfSignals; k++) {
        unsigned int code = packCode(phaseThree->currentSignals[inputs[k]]);
        packed32BitFileWordStart[k / signalsPerWord] |= code << (2 * (k % signalsPerWord));
    }
}

void unpackSignals(int numberOfSignals, unsigned int* packed32BitFileWordStart, SignalValue* sigVals)
{
    static const SignalValue valueOfCode[4] = {UNINITIALIZED, ZERO, ONE, XXX};
    for (int k = 0; k < numberOfSignals; k++) {
        unsigned int word = packed32BitFileWordStart[k / signalsPerWord];
        sigVals[k] = valueOfCode[(word >> (2 * (k % signalsPerWord))) & 3];
    }
}
