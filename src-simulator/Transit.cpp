// Transit: the PhaseFour transition functions. A requested output value becomes one
// or two events by the five-valued transition table (judged against the value last
// scheduled for the wire), each ordered after the wire's pending events; tri-state
// buffers share a bus through the owner map m. Event times are the present time plus
// a delay: a negative delay means the present time, and no sum ever wraps.
#include "Transit.h"

#include <climits>
#include <iostream>

#include "Ph2.h"
#include "Ph3.h"
#include "Sim.h"

std::map<int, int> m;

enum Delay { none, quick, lazy };
struct Step {
    SignalValue value;
    Delay delay;      // none: no event
};
struct Transition {
    Step steps[2];    // in scheduling order: the XXX event first where there are two
};

static constexpr Transition nothing = {};
static constexpr Transition cell(Step first, Step second = {ZERO, none})
{
    return Transition{{first, second}};
}

// Row: the last scheduled value; column: the requested one, both in the order ZERO,
// UNINITIALIZED, XXX, HIZ, ONE. Not symmetric: from ONE, XXX and UNINITIALIZED are
// scheduled at the lazy delay.
static const Transition transitionTable[5][5] = {
    // from ZERO
    {nothing, cell({HIZ, lazy}), cell({XXX, quick}), cell({HIZ, lazy}),
     cell({XXX, quick}, {ONE, lazy})},
    // from UNINITIALIZED
    {cell({XXX, quick}, {ZERO, lazy}), nothing, cell({XXX, quick}), cell({HIZ, lazy}),
     cell({XXX, quick}, {ONE, lazy})},
    // from XXX
    {cell({ZERO, lazy}), cell({HIZ, lazy}), nothing, cell({HIZ, lazy}), cell({ONE, lazy})},
    // from HIZ
    {cell({XXX, quick}, {ZERO, lazy}), cell({XXX, quick}), cell({XXX, quick}), nothing,
     cell({XXX, quick}, {ONE, lazy})},
    // from ONE
    {cell({XXX, quick}, {ZERO, lazy}), cell({UNINITIALIZED, lazy}), cell({XXX, lazy}),
     cell({HIZ, lazy}), nothing},
};

// t + delay, never before t and never past the largest time.
static unsigned long later(unsigned long t, int delay)
{
    if (delay <= 0) return t;
    unsigned long d = static_cast<unsigned long>(delay);
    return ULONG_MAX - t < d ? ULONG_MAX : t + d;
}

static int saturatedDelay(int delta, int extra)
{
    return delta > INT_MAX - extra ? INT_MAX : delta + extra;
}

static bool isSignalValue(SignalValue v)
{
    return static_cast<unsigned>(v) <= ONE;
}

// Three lines: the wire, what is already scheduled for it, and the earlier request.
static void reportTimeWarp(const Event& ev, unsigned long now)
{
    int s = ev.signalSerialNumber;
    std::cerr << "TIME WARP" << "  sigNr = " << s << " sigName = " << phaseTwo->signalNames[s]
              << "\n already sked to become ";
    saySignalValue(phaseThree->scheduledSignals[s]);
    std::cerr << " at time = " << phaseThree->scheduledTimes[s]
              << ", which was queued at time = " << phaseThree->whenScheduled[s] << std::endl;
    std::cerr << "  Now scheduling to become ";
    saySignalValue(ev.sigValue);
    std::cerr << " at time = " << ev.time << ".  Now Queueing-time = " << now << std::endl;
}

// An event never lies before the present time, and never overtakes the wire's last
// scheduled event: it moves to one unit after it (with a report unless it is XXX or
// UNINITIALIZED). Inlined into signalTransition, the path every request takes.
static inline void queueEvent(PhaseFour& p4, Event ev)
{
    int s = ev.signalSerialNumber;
    if (ev.time < p4.time) ev.time = p4.time;
    unsigned long last = phaseThree->scheduledTimes[s];
    if (ev.time < last) {
        if (ev.sigValue != UNINITIALIZED && ev.sigValue != XXX) reportTimeWarp(ev, p4.time);
        ev.time = later(last, 1);
    }
    phaseThree->scheduledSignals[s] = ev.sigValue;
    phaseThree->scheduledTimes[s] = ev.time;
    phaseThree->whenScheduled[s] = p4.time;
    p4.skewHeap.add(ev);
}

void PhaseFour::recordEventQueueInput(Event ev)
{
    queueEvent(*this, ev);
}

// The events of the table for a request that differs from the value last scheduled.
// Kept out of line, so that the usual request, for the value already scheduled, costs
// signalTransition one array read and a comparison.
__attribute__((noinline)) static void scheduleChange(PhaseFour& p4, int s, SignalValue old, SignalValue v,
                                                     int quickTime, int lazyTime)
{
    if (!isSignalValue(old) || !isSignalValue(v)) return;
    for (const Step& step : transitionTable[old][v].steps) {
        if (step.delay == none) break;
        int delay = step.delay == quick ? quickTime : lazyTime;
        queueEvent(p4, Event(later(p4.time, delay), signalChange, s, step.value));
    }
}

void PhaseFour::signalTransition(int signalSerialNumber, SignalValue newSignalValue, int quickTime, int lazyTime)
{
    SignalValue old = phaseThree->scheduledSignals[signalSerialNumber];
    if (newSignalValue == old) return;
    scheduleChange(*this, signalSerialNumber, old, newSignalValue, quickTime, lazyTime);
}

void PhaseFour::altSignalTransition(int signalSerialNumber, SignalValue newSignalValue, int deltaTime)
{
    signalTransition(signalSerialNumber, newSignalValue, saturatedDelay(deltaTime, defaultQuickTimeDelta),
                     saturatedDelay(deltaTime, defaultLazyTimeDelta));
}

// Only the owner of a driven bus may change it; a HIZ bus goes to whoever asks first.
void PhaseFour::tsbSignalTransition(int cind, int signalSerialNumber, SignalValue newSignalValue, int quickTime,
                                    int lazyTime)
{
    switch (phaseThree->scheduledSignals[signalSerialNumber]) {
    case HIZ:
        m[signalSerialNumber] = cind;
        signalTransition(signalSerialNumber, newSignalValue, quickTime, lazyTime);
        break;
    case UNINITIALIZED:
    case XXX:
        signalTransition(signalSerialNumber, newSignalValue, quickTime, lazyTime);
        break;
    case ZERO:
    case ONE:
        if (m[signalSerialNumber] == cind)
            signalTransition(signalSerialNumber, newSignalValue, quickTime, lazyTime);
        else if (newSignalValue == ONE || newSignalValue == ZERO)
            std::cout << "Another Tsb at " << phaseTwo->rcpos[cind] << " is trying to drive it to "
                      << (newSignalValue == ONE ? "ONE" : "ZERO") << ", this is not allowed" << std::endl;
        break;
    default:
        break;
    }
}
