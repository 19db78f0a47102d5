// Transitions and scheduling: the transition table cell by cell, ordering per wire,
// the time-warp report, the bounds on event times and tri-state bus ownership.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Ph3.h"
#include "Transit.h"
#include "kernelCircuit.h"

// The wire number is left out, so a test that drains events of both wires can't tell them apart
// and has to touch one wire at a time.
struct Queued {
    unsigned long time;
    SignalValue value;
    bool operator==(const Queued& o) const { return time == o.time && value == o.value; }
};

// GoogleTest finds this operator when a comparison fails and prints entries such as ONE@110
// instead of raw bytes.
static std::ostream& operator<<(std::ostream& os, const Queued& q)
{
    return os << valueName(q.value) << "@" << q.time;
}

// Empties the queue while reading it, so the next check in the same test sees only events
// scheduled after this call. The event is copied out with min before removeMin drops it.
static std::vector<Queued> drainQueue()
{
    std::vector<Queued> events;
    while (!phaseFour->skewHeap.isEmpty()) {
        Event e = phaseFour->skewHeap.min();
        events.push_back({e.time, e.sigValue});
        phaseFour->skewHeap.removeMin();
    }
    return events;
}

// Wire w (serial 2, "w[0]"); bus (serial 3) with three buffers at aa, ab and ac.
static int w, bus;

// Declaration order matters: the signals take serial numbers 2 and 3, and the gates become
// components 0, 1 and 2. The expected messages and owner numbers in the tests depend on both.
static void busCircuit()
{
    Signal wire(1, "w");
    Signal busWire(1, "bus");
    w = wire.serialNumber[0];
    bus = busWire.serialNumber[0];
    addGate("aa", noWires(), noWires(), busWire, "TsbA");
    addGate("ab", noWires(), noWires(), busWire, "TsbB");
    addGate("ac", noWires(), noWires(), busWire, "TsbC");
}

class Transit : public testing::Test {
protected:
    // The circuit must be registered before buildPhases turns it into running phases.
    // runInitialize then gives the wires their starting state, in which w is UNINITIALIZED.
    void SetUp() override
    {
        busCircuit();
        buildPhases();
        phaseFour->runInitialize();
    }
    void TearDown() override { tearDownPhases(); }

    // The wire's last scheduled event, as if queued earlier.
    static void lastScheduled(int s, SignalValue v, unsigned long at, unsigned long queuedAt)
    {
        phaseThree->scheduledSignals[s] = v;
        phaseThree->scheduledTimes[s] = at;
        phaseThree->whenScheduled[s] = queuedAt;
    }
};

TEST_F(Transit, wiresAreNumberedAfterTheConstants)
{
    // Serials 0 and 1 belong to the constants. The time-warp test spells out "sigNr = 2", so a
    // shift here would break its text as well.
    EXPECT_EQ(w, 2);
    EXPECT_EQ(bus, 3);
}

// At time 100 with quick 7 and lazy 10: Q is 107, L is 110.
TEST_F(Transit, everyCellOfTheTransitionTable)
{
    struct Cell {
        SignalValue old, requested;
        std::vector<Queued> events;
    };
    const Queued xQ = {107, XXX};
    // All 25 pairs of old and requested value. ZERO to ONE passes through XXX at 107 before ONE at
    // 110, while XXX to ONE needs only the second event. ZERO and ONE don't mirror each other: a
    // request for XXX comes at 107 from ZERO but at 110 from ONE, so a row can't be derived from
    // its counterpart.
    const std::vector<Cell> table = {
        {ZERO, ZERO, {}},
        {ZERO, UNINITIALIZED, {{110, HIZ}}},
        {ZERO, XXX, {xQ}},
        {ZERO, HIZ, {{110, HIZ}}},
        {ZERO, ONE, {xQ, {110, ONE}}},
        {UNINITIALIZED, ZERO, {xQ, {110, ZERO}}},
        {UNINITIALIZED, UNINITIALIZED, {}},
        {UNINITIALIZED, XXX, {xQ}},
        {UNINITIALIZED, HIZ, {{110, HIZ}}},
        {UNINITIALIZED, ONE, {xQ, {110, ONE}}},
        {XXX, ZERO, {{110, ZERO}}},
        {XXX, UNINITIALIZED, {{110, HIZ}}},
        {XXX, XXX, {}},
        {XXX, HIZ, {{110, HIZ}}},
        {XXX, ONE, {{110, ONE}}},
        {HIZ, ZERO, {xQ, {110, ZERO}}},
        {HIZ, UNINITIALIZED, {xQ}},
        {HIZ, XXX, {xQ}},
        {HIZ, HIZ, {}},
        {HIZ, ONE, {xQ, {110, ONE}}},
        {ONE, ZERO, {xQ, {110, ZERO}}},
        {ONE, UNINITIALIZED, {{110, UNINITIALIZED}}},
        {ONE, XXX, {{110, XXX}}},
        {ONE, HIZ, {{110, HIZ}}},
        {ONE, ONE, {}},
    };
    phaseFour->time = 100;
    for (const Cell& cell : table) {
        SCOPED_TRACE(std::string(valueName(cell.old)) + " -> " + valueName(cell.requested));
        // Resetting the times to 0 keeps the rows independent. With 110 left over from an earlier
        // row, an event at 107 would be moved to 111.
        lastScheduled(w, cell.old, 0, 0);
        phaseFour->signalTransition(w, cell.requested, 7, 10);
        EXPECT_EQ(drainQueue(), cell.events);
        // A row without events must leave the records as they were: the old value, time 0 and
        // queueing time 0. Otherwise they follow the row's last event, queued at the present time
        // 100.
        Queued last = cell.events.empty() ? Queued{0, cell.old} : cell.events.back();
        EXPECT_EQ(phaseThree->scheduledSignals[w], last.value);
        EXPECT_EQ(phaseThree->scheduledTimes[w], last.time);
        EXPECT_EQ(phaseThree->whenScheduled[w], cell.events.empty() ? 0u : 100u);
    }
}

// The first call has the invalid value as the request, the second as the wire's last scheduled
// value. Neither may queue an event.
TEST_F(Transit, valuesOutsideTheFiveScheduleNothing)
{
    phaseFour->signalTransition(w, static_cast<SignalValue>(5), 7, 10);
    lastScheduled(w, static_cast<SignalValue>(6), 0, 0);
    phaseFour->signalTransition(w, ONE, 7, 10);
    EXPECT_TRUE(drainQueue().empty());
}

// The request is compared with the last scheduled value, not the present one. The wire still reads
// UNINITIALIZED, yet the second request for ONE adds nothing because ONE is already due at 10.
TEST_F(Transit, requestEqualToLastScheduledSchedulesNothingWhileAChangeIsPending)
{
    phaseFour->signalTransition(w, ONE, 7, 10);
    phaseFour->signalTransition(w, ONE, 7, 10);
    EXPECT_EQ(valueOf(w), UNINITIALIZED);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{7, XXX}, {10, ONE}}));
}

// From time 102 the XXX is due at 109, before the pending 110, so it moves to 111. The ZERO at 112
// is already later than that and stays.
TEST_F(Transit, laterRequestQueuesBehindPendingEventWithoutReport)
{
    lastScheduled(w, ONE, 110, 100);
    phaseFour->time = 102;
    testing::internal::CaptureStderr();
    phaseFour->signalTransition(w, ZERO, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{111, XXX}, {112, ZERO}}));
}

// An event due before the wire's last scheduled one goes one time unit behind it: 59 against 60
// becomes 61. The report gives the requested 59, while the queue and the wire's records hold 61.
TEST_F(Transit, timeWarpIsReportedAndTheEventMovedBehind)
{
    lastScheduled(w, ZERO, 60, 50);
    phaseFour->time = 50;
    testing::internal::CaptureStderr();
    phaseFour->recordEventQueueInput(Event(59, signalChange, w, ONE));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "TIME WARP  sigNr = 2 sigName = w[0]\n"
              " already sked to become ZERO at time = 60, which was queued at time = 50\n"
              "  Now scheduling to become ONE at time = 59.  Now Queueing-time = 50\n");
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{61, ONE}}));
    EXPECT_EQ(phaseThree->scheduledSignals[w], ONE);
    EXPECT_EQ(phaseThree->scheduledTimes[w], 61u);
    EXPECT_EQ(phaseThree->whenScheduled[w], 50u);
}

// Setting the last time back to 60 in each round makes both events land on 61. Without that, the
// second would be compared with 61 and land on 62.
TEST_F(Transit, undeterminedEventsAreMovedSilently)
{
    phaseFour->time = 50;
    testing::internal::CaptureStderr();
    for (SignalValue v : {XXX, UNINITIALIZED}) {
        lastScheduled(w, ZERO, 60, 50);
        phaseFour->recordEventQueueInput(Event(59, signalChange, w, v));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{61, XXX}, {61, UNINITIALIZED}}));
}

// Only a strictly earlier time counts as a warp, so 60 against 60 keeps its time.
TEST_F(Transit, sameTimeAsLastScheduledIsNotMoved)
{
    lastScheduled(w, ZERO, 60, 50);
    phaseFour->time = 50;
    phaseFour->recordEventQueueInput(Event(60, signalChange, w, ONE));
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{60, ONE}}));
}

// The default deltas are 4 for the XXX and 9 for the final value: 10 + 20 + 4 = 34 and 10 + 20 + 9
// = 39.
TEST_F(Transit, altSignalTransitionAddsTheDefaultDeltas)
{
    lastScheduled(w, ZERO, 0, 0);
    phaseFour->time = 10;
    phaseFour->altSignalTransition(w, ONE, 20);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{34, XXX}, {39, ONE}}));
}

// With the deltas added, -20 gives -16 and -11, both still negative, so both events fall on the
// present time 100. An event handed in directly with the past time 40 is raised to 100 too,
// without a report.
TEST_F(Transit, negativeDelaysMeanThePresentTime)
{
    lastScheduled(w, ZERO, 0, 0);
    phaseFour->time = 100;
    phaseFour->altSignalTransition(w, ONE, -20);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{100, XXX}, {100, ONE}}));
    testing::internal::CaptureStderr();
    phaseFour->recordEventQueueInput(Event(40, signalChange, bus, ONE));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{100, ONE}}));
}

// Each part reaches a different limit. ULONG_MAX - 5 + 7 would wrap round to 1, and INT_MAX plus a
// default delta would overflow an int.
TEST_F(Transit, eventTimesSaturateInsteadOfWrapping)
{
    phaseFour->time = ULONG_MAX - 5;
    phaseFour->signalTransition(w, ONE, 7, 10);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{ULONG_MAX, XXX}, {ULONG_MAX, ONE}}));

    phaseFour->time = 0;
    // Uses the bus because w was last scheduled at ULONG_MAX, which would push these events behind
    // it.
    phaseFour->altSignalTransition(bus, ONE, INT_MAX);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{INT_MAX, XXX}, {INT_MAX, ONE}}));

    // Moving the event one behind ULONG_MAX would wrap to 0, so it stays at ULONG_MAX.
    lastScheduled(w, ZERO, ULONG_MAX, 0);
    phaseFour->recordEventQueueInput(Event(5, signalChange, w, XXX));
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{ULONG_MAX, XXX}}));
}

// Buffers: A = component 0 at aa, B = 1 at ab, C = 2 at ac.
TEST_F(Transit, firstBufferOntoHizBusOwnsItAndOthersAreRefused)
{
    lastScheduled(bus, HIZ, 0, 0);
    phaseFour->time = 100;
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(1, bus, ONE, 7, 10);
    phaseFour->tsbSignalTransition(2, bus, ONE, 7, 10);
    phaseFour->tsbSignalTransition(0, bus, ZERO, 7, 10);
    for (SignalValue v : {HIZ, XXX, UNINITIALIZED}) phaseFour->tsbSignalTransition(2, bus, v, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at ac is trying to drive it to ONE, this is not allowed\n"
              "Another Tsb at aa is trying to drive it to ZERO, this is not allowed\n");
    EXPECT_EQ(m[bus], 1);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{107, XXX}, {110, ONE}}));
}

// Each request is ordered behind the one before. ONE ends at 110, so the next XXX moves from 107
// to 111 and ZERO from 110 to 112. The release to HIZ follows at 113, and only then can component
// 2 take the bus, at 114 and 115.
TEST_F(Transit, ownerChangesAndReleasesTheBus)
{
    lastScheduled(bus, HIZ, 0, 0);
    phaseFour->time = 100;
    phaseFour->tsbSignalTransition(1, bus, ONE, 7, 10);
    phaseFour->tsbSignalTransition(1, bus, ZERO, 7, 10);
    phaseFour->tsbSignalTransition(1, bus, HIZ, 7, 10);
    phaseFour->tsbSignalTransition(2, bus, ZERO, 7, 10);
    EXPECT_EQ(m[bus], 2);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{107, XXX}, {110, ONE}, {111, XXX}, {112, ZERO},
                                                 {113, HIZ}, {114, XXX}, {115, ZERO}}));
}

// With no entry in m for a bus that is already driven, component 1 is refused and component 0 gets
// through.
TEST_F(Transit, unrecordedBusCountsAsOwnedByComponentZero)
{
    lastScheduled(bus, ONE, 0, 0);
    phaseFour->time = 100;
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(1, bus, ZERO, 7, 10);
    phaseFour->tsbSignalTransition(0, bus, ZERO, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at ab is trying to drive it to ZERO, this is not allowed\n");
    EXPECT_EQ(m.count(bus), 1u);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{107, XXX}, {110, ZERO}}));
}

// HIZ to HIZ schedules nothing, yet the owner is recorded, so ownership doesn't depend on an event
// being queued.
TEST_F(Transit, hizRequestOnHizBusTakesOwnershipWithoutScheduling)
{
    lastScheduled(bus, HIZ, 0, 0);
    phaseFour->tsbSignalTransition(2, bus, HIZ, 7, 10);
    EXPECT_EQ(m[bus], 2);
    EXPECT_TRUE(drainQueue().empty());
}

// UNINITIALIZED gives XXX at 7 and ONE at 10, XXX gives only ONE at 10, and the value 5 gives
// nothing. The check uses count because m[bus] would itself create an entry.
TEST_F(Transit, undeterminedBusPassesWithoutOwnership)
{
    for (SignalValue old : {UNINITIALIZED, XXX}) {
        lastScheduled(bus, old, 0, 0);
        phaseFour->tsbSignalTransition(2, bus, ONE, 7, 10);
    }
    lastScheduled(bus, static_cast<SignalValue>(5), 0, 0);
    phaseFour->tsbSignalTransition(2, bus, ONE, 7, 10);
    EXPECT_EQ(m.count(bus), 0u);
    EXPECT_EQ(drainQueue(), (std::vector<Queued>{{7, XXX}, {10, ONE}, {10, ONE}}));
}

TEST_F(Transit, ownersSurviveARestart)
{
    lastScheduled(bus, HIZ, 0, 0);
    phaseFour->tsbSignalTransition(1, bus, ONE, 7, 10);
    // The restart resets the wires but leaves m alone. If the entry were lost, the bus would count
    // as owned by component 0 and the ZERO below would be accepted.
    phaseFour->runInitialize();
    phaseFour->tsbSignalTransition(1, bus, ONE, 7, 10);
    testing::internal::CaptureStdout();
    phaseFour->tsbSignalTransition(0, bus, ZERO, 7, 10);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Another Tsb at aa is trying to drive it to ZERO, this is not allowed\n");
    EXPECT_EQ(m[bus], 1);
}
