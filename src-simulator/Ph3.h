// PhaseThree: the per-wire run state (present value, last scheduled value and times,
// activation list) and the per-component activation marks. The activation lists are
// fixed after elaboration; the rest is reset at every run start and restart.
#ifndef QUORIL_PH3_H
#define QUORIL_PH3_H

#include "Signal.h"

class PhaseThree {
public:
    // Per wire s (numberOfSignals entries).
    SignalValue* currentSignals;
    int* signalChangeMarks;            // allocated, unused
    int* lengthOfActivationList;
    int** activationList;              // ascending component indices
    // Per component c.
    int* componentsActivated;
    // Per wire s: scheduling state.
    SignalValue* scheduledSignals;
    unsigned long* scheduledTimes;
    unsigned long* whenScheduled;

    PhaseThree();
    void checkConnectivity();          // warns about undriven inputs
    void formActivationLists();
    ~PhaseThree();
};

#endif
