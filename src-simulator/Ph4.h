// PhaseFour: the present simulated time, the event queue, the run loop and the
// transition functions through which components request output values.
#ifndef QUORIL_PH4_H
#define QUORIL_PH4_H

#include "Signal.h"
#include "SkewHeap.h"

class PhaseFour {
public:
    unsigned long time;   // present simulated time, 0 at every run start and restart
    SkewHeap skewHeap;

    PhaseFour();
    ~PhaseFour();
    void runInitialize();
    void run();

    // Request that a wire take a value; quick and lazy delays of the caller's family.
    void signalTransition(int signalSerialNumber, SignalValue newSignalValue, int quickTime, int lazyTime);
    // signalTransition with delays deltaTime + 4 and deltaTime + 9.
    void altSignalTransition(int signalSerialNumber, SignalValue newSignalValue, int deltaTime);
    // A tri-state buffer's request for a bus wire: one driver at a time.
    void tsbSignalTransition(int cind, int signalSerialNumber, SignalValue newSignalValue, int quickTime, int lazyTime);
    // Orders the event after the wire's pending ones, records it and queues it.
    void recordEventQueueInput(Event ev);
};

#endif
