// Value utilities for evaluators: five-valued complement, wire groups as numbers, and
// the two-bit packed storage format of the memories (UNINITIALIZED 0, ZERO 1, ONE 2, XXX 3).
#ifndef QUORIL_RTSIGSUP_H
#define QUORIL_RTSIGSUP_H

#include "Signal.h"

SignalValue complement(SignalValue sv);
// Binary number of the wires' present values, element 0 lowest; -1 when any wire is
// not ZERO or ONE, or when there are more than 32 wires.
int integerFromSignals(int numberOfBits, int* inputs);
void packSignals(int numberOfSignals, int* inputs, unsigned int* packed32BitFileWordStart);
void unpackSignals(int numberOfSignals, unsigned int* packed32BitFileWordStart, SignalValue* sigVals);

#endif
