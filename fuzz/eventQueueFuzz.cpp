// Fuzz target: the event queue (SkewHeap) and the transition functions of PhaseFour,
// against a reference written here from the same rules: a skew heap merged recursively
// as the rule states it, the five-valued transition table, the ordering of each wire's
// events, the time bounds (a negative delay means the present time, no sum wraps) and
// the tri-state owner map. The input is a sequence of operations on eight wires (Zero,
// One and w[0..5]) and three tri-state drivers; delays and times include negative,
// zero and extreme ones. After every operation the two must agree on the queue length,
// the scheduling state of every wire and the owners; every event taken out must be the
// reference's, at a time not before the present; the time-warp and bus reports must be
// the reference's lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Ph3.h"
#include "Ph4.h"
#include "Sim.h"
#include "Transit.h"
#include "addStCmp.h"

namespace {

const int wires = 8;              // serial numbers 0..7
const int drivers = 3;            // components 0..2
const int maxOperations = 2000;   // keeps the reference's recursion shallow
const char* const driverPlaces[drivers] = {"aa", "ab", "ac"};

const char* valueName(int v)
{
    static const char* const names[] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};
    return v >= 0 && v <= 4 ? names[v] : "NOT A SIGNAL";
}

std::string wireName(int s)
{
    if (s == 0) return "Zero[0]";
    if (s == 1) return "One[0]";
    return "w[" + std::to_string(s - 2) + "]";
}

// ---- the reference ----

// old \ new, in the order ZERO, UNINITIALIZED, XXX, HIZ, ONE: up to two events, each a
// value and its delay ('Q' quick, 'L' lazy; 0 ends the cell).
struct Step {
    int value;
    char delay;
};
const Step table[5][5][2] = {
    {{}, {{HIZ, 'L'}}, {{XXX, 'Q'}}, {{HIZ, 'L'}}, {{XXX, 'Q'}, {ONE, 'L'}}},
    {{{XXX, 'Q'}, {ZERO, 'L'}}, {}, {{XXX, 'Q'}}, {{HIZ, 'L'}}, {{XXX, 'Q'}, {ONE, 'L'}}},
    {{{ZERO, 'L'}}, {{HIZ, 'L'}}, {}, {{HIZ, 'L'}}, {{ONE, 'L'}}},
    {{{XXX, 'Q'}, {ZERO, 'L'}}, {{XXX, 'Q'}}, {{XXX, 'Q'}}, {}, {{XXX, 'Q'}, {ONE, 'L'}}},
    {{{XXX, 'Q'}, {ZERO, 'L'}}, {{UNINITIALIZED, 'L'}}, {{XXX, 'L'}}, {{HIZ, 'L'}}, {}},
};

struct Node {
    unsigned long time;
    int wire, value;
    int left, right;   // indices into nodes, -1 for none
};

struct Reference {
    std::vector<Node> nodes;
    int root = -1, length = 0;
    unsigned long time = 0;
    int scheduled[wires];
    unsigned long scheduledTime[wires], queuedAt[wires];
    std::map<int, int> owner;
    std::ostringstream err, out;

    void reset()
    {
        nodes.clear();
        root = -1;
        length = 0;
        time = 0;
        for (int s = 0; s < wires; s++) {
            scheduled[s] = s == 0 ? ZERO : s == 1 ? ONE : UNINITIALIZED;
            scheduledTime[s] = queuedAt[s] = 0;
        }
    }

    // The merge rule as stated: the earlier root stays on top (the first on equal
    // times); with a left child its new left is the merge of its right and the other
    // tree and its old left becomes its right; without one the other tree is its left.
    int merge(int h1, int h2)
    {
        if (h1 < 0) return h2;
        if (h2 < 0) return h1;
        if (nodes[h2].time < nodes[h1].time) return merge(h2, h1);
        const int l = nodes[h1].left;
        if (l >= 0) {
            const int merged = merge(nodes[h1].right, h2);
            nodes[h1].left = merged;
            nodes[h1].right = l;
        } else {
            nodes[h1].left = h2;
        }
        return h1;
    }

    void add(unsigned long t, int wire, int value)
    {
        nodes.push_back({t, wire, value, -1, -1});
        root = merge(root, int(nodes.size()) - 1);
        length++;
    }

    void removeMin()
    {
        const Node top = nodes[root];
        root = merge(top.right, top.left);
        length--;
    }

    static unsigned long later(unsigned long t, long long delay)
    {
        if (delay <= 0) return t;
        return ULONG_MAX - t < (unsigned long)delay ? ULONG_MAX : t + (unsigned long)delay;
    }

    void record(unsigned long t, int s, int value)
    {
        if (t < time) t = time;
        if (t < scheduledTime[s]) {
            if (value != UNINITIALIZED && value != XXX)
                err << "TIME WARP  sigNr = " << s << " sigName = " << wireName(s) << "\n already sked to become "
                    << valueName(scheduled[s]) << " at time = " << scheduledTime[s]
                    << ", which was queued at time = " << queuedAt[s] << "\n  Now scheduling to become "
                    << valueName(value) << " at time = " << t << ".  Now Queueing-time = " << time << "\n";
            t = later(scheduledTime[s], 1);
        }
        scheduled[s] = value;
        scheduledTime[s] = t;
        queuedAt[s] = time;
        add(t, s, value);
    }

    void transition(int s, int value, int quick, int lazy)
    {
        const int old = scheduled[s];
        if (value == old || old < 0 || old > 4 || value < 0 || value > 4) return;
        for (const Step& step : table[old][value]) {
            if (!step.delay) break;
            record(later(time, step.delay == 'Q' ? quick : lazy), s, step.value);
        }
    }

    void alternative(int s, int value, int delta)
    {
        const auto plus = [](int d, int extra) { return int(std::min<long long>((long long)d + extra, INT_MAX)); };
        transition(s, value, plus(delta, 4), plus(delta, 9));
    }

    void busTransition(int c, int s, int value, int quick, int lazy)
    {
        switch (scheduled[s]) {
        case HIZ:
            owner[s] = c;
            transition(s, value, quick, lazy);
            break;
        case UNINITIALIZED:
        case XXX: transition(s, value, quick, lazy); break;
        case ZERO:
        case ONE:
            if (owner[s] == c)
                transition(s, value, quick, lazy);
            else if (value == ONE || value == ZERO)
                out << "Another Tsb at " << driverPlaces[c] << " is trying to drive it to " << valueName(value)
                    << ", this is not allowed\n";
            break;
        }
    }
};

Reference reference;

// ---- the comparison ----

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::string eventText(unsigned long t, int wire, int value)
{
    return std::to_string(t) + " w" + std::to_string(wire) + " " + valueName(value);
}

void compareState(const char* after)
{
    const SkewHeap& q = phaseFour->skewHeap;
    if (q.getLength() != reference.length || q.isEmpty() != (reference.root < 0))
        fail(std::string("queue length differs after ") + after);
    if (phaseFour->time != reference.time) fail(std::string("present time differs after ") + after);
    for (int s = 0; s < wires; s++) {
        if (phaseThree->scheduledSignals[s] != reference.scheduled[s] ||
            phaseThree->scheduledTimes[s] != reference.scheduledTime[s] ||
            phaseThree->whenScheduled[s] != reference.queuedAt[s])
            fail("scheduling state of wire " + std::to_string(s) + " differs after " + after);
    }
    if (m != reference.owner) fail(std::string("bus owners differ after ") + after);
}

// Takes the first event out of both; false when both are empty.
bool takeFirst()
{
    SkewHeap& q = phaseFour->skewHeap;
    if (q.isEmpty()) return false;
    const Event e = q.min();
    const Node& r = reference.nodes[reference.root];
    if (e.time != r.time || e.signalSerialNumber != r.wire || e.sigValue != r.value)
        fail("event taken out: " + eventText(e.time, e.signalSerialNumber, e.sigValue) + ", reference " +
             eventText(r.time, r.wire, r.value));
    if (e.time < phaseFour->time) fail("time moved backwards to " + eventText(e.time, e.signalSerialNumber, e.sigValue));
    phaseFour->time = e.time;
    reference.time = r.time;
    q.removeMin();
    reference.removeMin();
    return true;
}

// ---- operations ----

int delay(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-12, 30) : in.ConsumeIntegral<int>();
}

unsigned long offset(FuzzedDataProvider& in)
{
    return in.ConsumeBool() ? in.ConsumeIntegralInRange<unsigned long>(0, 40) : in.ConsumeIntegral<unsigned long>();
}

unsigned long ahead(unsigned long d) { return ULONG_MAX - phaseFour->time < d ? ULONG_MAX : phaseFour->time + d; }

// A value as an evaluator may request it: the five, and numbers beyond them.
SignalValue requested(FuzzedDataProvider& in) { return SignalValue(in.ConsumeIntegralInRange<int>(0, 6)); }
SignalValue queued(FuzzedDataProvider& in) { return SignalValue(in.ConsumeIntegralInRange<int>(0, 4)); }

void operate(FuzzedDataProvider& in)
{
    const int s = in.ConsumeIntegralInRange<int>(0, wires - 1);
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: {
        const SignalValue v = requested(in);
        const int quick = delay(in), lazy = delay(in);
        phaseFour->signalTransition(s, v, quick, lazy);
        reference.transition(s, v, quick, lazy);
        compareState("signalTransition");
        break;
    }
    case 1: {
        const SignalValue v = requested(in);
        const int delta = delay(in);
        phaseFour->altSignalTransition(s, v, delta);
        reference.alternative(s, v, delta);
        compareState("altSignalTransition");
        break;
    }
    case 2: {
        const int c = in.ConsumeIntegralInRange<int>(0, drivers - 1);
        const SignalValue v = requested(in);
        const int quick = delay(in), lazy = delay(in);
        phaseFour->tsbSignalTransition(c, s, v, quick, lazy);
        reference.busTransition(c, s, v, quick, lazy);
        compareState("tsbSignalTransition");
        break;
    }
    case 3: {
        // An event at any time: ahead of the present, behind it, or anywhere.
        const SignalValue v = queued(in);
        const unsigned long d = offset(in);
        const unsigned long t = in.ConsumeBool() ? ahead(d) : phaseFour->time - std::min(d, phaseFour->time);
        phaseFour->recordEventQueueInput(Event(t, signalChange, s, v));
        reference.record(t, s, v);
        compareState("recordEventQueueInput");
        break;
    }
    case 4: {
        // Straight into the queue, as the multi-port memory's reads go.
        const SignalValue v = queued(in);
        const unsigned long t = ahead(offset(in));
        phaseFour->skewHeap.add(Event(t, signalChange, s, v));
        reference.add(t, s, v);
        compareState("add");
        break;
    }
    case 5:
        takeFirst();
        compareState("removeMin");
        break;
    case 6: {
        // The run loop's advance: every event of the earliest time.
        if (phaseFour->skewHeap.isEmpty()) break;
        const unsigned long t = phaseFour->skewHeap.min().time;
        while (!phaseFour->skewHeap.isEmpty() && phaseFour->skewHeap.min().time == t) takeFirst();
        compareState("advance");
        break;
    }
    case 7:
        phaseFour->runInitialize();
        reference.reset();
        compareState("runInitialize");
        break;
    }
}

// Eight wires and three components for the bus drivers, elaborated as Sim does.
void buildCircuit()
{
    std::ostringstream counts;
    std::streambuf* errors = std::cerr.rdbuf(counts.rdbuf());
    Signal w(wires - 2, "w");
    Signal none(0, "UnNamed");
    for (const char* place : driverPlaces) addStandardComponent(nullptr, nullptr, "Tsb", SD(place, nullptr), none, none, none);
    elaborateCircuit(false);
    phaseFour = new PhaseFour;
    std::cerr.rdbuf(errors);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    buildCircuit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    std::ostringstream err, out;
    std::streambuf* errors = std::cerr.rdbuf(err.rdbuf());
    std::streambuf* output = std::cout.rdbuf(out.rdbuf());
    phaseFour->runInitialize();
    m.clear();
    reference.reset();
    reference.owner.clear();
    reference.err.str("");
    reference.out.str("");
    for (int k = 0; k < maxOperations && in.remaining_bytes() > 0; k++) operate(in);
    while (takeFirst()) {}
    compareState("draining the queue");
    std::cerr.rdbuf(errors);
    std::cout.rdbuf(output);
    if (err.str() != reference.err.str()) fail("time-warp reports differ:\n" + err.str() + "--- reference:\n" + reference.err.str());
    if (out.str() != reference.out.str()) fail("bus reports differ:\n" + out.str() + "--- reference:\n" + reference.out.str());
    return 0;
}
