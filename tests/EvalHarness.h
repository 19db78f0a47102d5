// A bench for component evaluators: once the circuit is elaborated (elaborate() of
// circuitBuilding.h), a test sets wire values, calls an evaluator and applies or
// inspects the events it queued. Values are written as strings,
// most significant element first: 0 ZERO, 1 ONE, U UNINITIALIZED, X XXX, Z HIZ.
#ifndef QUORIL_EVALHARNESS_H
#define QUORIL_EVALHARNESS_H

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Event.h"
#include "Signal.h"
#include "circuitBuilding.h"

inline SignalValue valueOfChar(char c)
{
    switch (c) {
    case '0': return ZERO;
    case '1': return ONE;
    case 'X': return XXX;
    case 'Z': return HIZ;
    default: return UNINITIALIZED;
    }
}

inline char charOfValue(SignalValue v)
{
    switch (v) {
    case ZERO: return '0';
    case ONE: return '1';
    case XXX: return 'X';
    case HIZ: return 'Z';
    case UNINITIALIZED: return 'U';
    }
    return '?';
}

// Sets the present values of s, most significant element first; the string must hold
// one character per element.
inline void drive(const Signal& s, const std::string& bits)
{
    for (int k = 0; k < s.length && k < static_cast<int>(bits.size()); k++)
        phaseThree->currentSignals[s.serialNumber[k]] = valueOfChar(bits[bits.size() - 1 - k]);
}

// Sets the present values of outputs of the component under test as if they had been
// scheduled and applied: the last scheduled values follow.
inline void force(const Signal& s, const std::string& bits)
{
    drive(s, bits);
    for (int k = 0; k < s.length; k++) {
        int sn = s.serialNumber[k];
        phaseThree->scheduledSignals[sn] = phaseThree->currentSignals[sn];
    }
}

inline void driveNumber(const Signal& s, unsigned long long n)
{
    for (int k = 0; k < s.length; k++)
        phaseThree->currentSignals[s.serialNumber[k]] = ((n >> k) & 1) ? ONE : ZERO;
}

// Present values of s, most significant element first.
inline std::string current(const Signal& s)
{
    std::string bits;
    for (int k = s.length - 1; k >= 0; k--)
        bits += charOfValue(phaseThree->currentSignals[s.serialNumber[k]]);
    return bits;
}

// The present values of s as a number, or -1 when any element is not ZERO or ONE.
inline long long currentNumber(const Signal& s)
{
    long long n = 0;
    for (int k = 0; k < s.length; k++) {
        SignalValue v = phaseThree->currentSignals[s.serialNumber[k]];
        if (v != ZERO && v != ONE) return -1;
        if (v == ONE) n |= 1LL << k;
    }
    return n;
}

inline void evaluate(int cind)
{
    phaseTwo->logicEvaluate[cind](cind);
}

struct Change {
    unsigned long time;
    int serial;
    SignalValue value;
};

// Takes every queued event in queue order, applies it as the run loop does (the present
// time follows the events) and returns them.
inline std::vector<Change> settle()
{
    std::vector<Change> changes;
    while (!phaseFour->skewHeap.isEmpty()) {
        Event e = phaseFour->skewHeap.min();
        phaseFour->skewHeap.removeMin();
        phaseFour->time = e.time;
        phaseThree->currentSignals[e.signalSerialNumber] = e.sigValue;
        changes.push_back(Change{e.time, e.signalSerialNumber, e.sigValue});
    }
    return changes;
}

// Evaluates component cind and applies what it scheduled.
inline void evaluateAndSettle(int cind)
{
    evaluate(cind);
    settle();
}

// Collects what is written on standard error while it lives.
class StderrCapture {
public:
    StderrCapture() : saved(std::cerr.rdbuf(text.rdbuf())) {}
    ~StderrCapture() { std::cerr.rdbuf(saved); }
    std::string take()
    {
        std::string s = text.str();
        text.str("");
        return s;
    }

private:
    std::ostringstream text;
    std::streambuf* saved;
};

#endif
