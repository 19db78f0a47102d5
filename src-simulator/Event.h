// Event: one pending change of one wire: the wire, the value it takes, the time it
// takes it. Callers hand events to the SkewHeap and get copies back; the queue keeps
// its own compact nodes, so the two links of an Event are always null.
#ifndef QUORIL_EVENT_H
#define QUORIL_EVENT_H

#include "Signal.h"

enum EventType { signalChange = 0 };

class Event {
public:
    Event* lptr;
    Event* rptr;
    unsigned long time;      // simulated time; the heap key
    int eventType;           // always signalChange
    int signalSerialNumber;
    SignalValue sigValue;

    Event() {}
    Event(unsigned long x, EventType et, int sn, SignalValue val)
        : lptr(nullptr), rptr(nullptr), time(x), eventType(et), signalSerialNumber(sn), sigValue(val) {}
    Event* getLeft() { return lptr; }
    Event* getRight() { return rptr; }
    void putLeft(Event* p) { lptr = p; }
    void putRight(Event* p) { rptr = p; }
    unsigned long getValue() { return time; }
};

#endif
