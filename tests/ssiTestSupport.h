// Support for the small-scale library's unit tests: reads what an evaluator requests
// (the circuit elaborated with elaborate() of circuitBuilding.h) and spells values as
// the letters Z U X H O.
#ifndef QUORIL_TESTS_SSITESTSUPPORT_H
#define QUORIL_TESTS_SSITESTSUPPORT_H

#include <string>

#include "Signal.h"
#include "circuitBuilding.h"

inline void setValue(const Signal& wire, SignalValue v) { phaseThree->currentSignals[wire.serialNumber[0]] = v; }

// The value a handler of component cind requests for the one-element signal out:
// with UNINITIALIZED last scheduled, every request leaves its own value as the last.
inline SignalValue requestedBy(functionPointer handler, int cind, const Signal& out)
{
    int s = out.serialNumber[0];
    phaseThree->scheduledSignals[s] = UNINITIALIZED;
    phaseThree->scheduledTimes[s] = 0;
    phaseThree->whenScheduled[s] = 0;
    handler(cind);
    return phaseThree->scheduledSignals[s];
}

inline SignalValue requested(int cind, const Signal& out)
{
    return requestedBy(phaseTwo->logicEvaluate[cind], cind, out);
}

// The five values in their order, and their letters.
const SignalValue allValues[5] = {ZERO, UNINITIALIZED, XXX, HIZ, ONE};

inline SignalValue valueOfLetter(char c)
{
    switch (c) {
    case 'Z': return ZERO;
    case 'U': return UNINITIALIZED;
    case 'X': return XXX;
    case 'H': return HIZ;
    default: return ONE;
    }
}

inline char letterOfValue(SignalValue v) { return "ZUXHO"[v]; }

#endif
