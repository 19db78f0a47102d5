// soak: load checks of the kernel, one per process (the simulator's state is global).
//   soak events [n]     a headless run of 10^8 (or n) events through the real run loop:
//                       resident memory sampled every 10^6 events must stay flat after
//                       the warm-up (the first tenth), growth under 1 MiB
//   soak teardown [n]   a run that ends with 10^6 (or n) events still queued: the heap
//                       in use after teardown, against before the run
//   soak deepHeap [n]   a queue with a right spine 2*10^5 (or n) deep, merged
//                       into, emptied and destroyed: the stack must not grow
// Each prints its figures and exits 1 when its bound is not met. bench/soak/soak.sh
// runs all three (and the teardown under valgrind when it is installed).
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "RTSigSup.h"
#include "RunTime.h"
#include "Sim.h"
#include "addStCmp.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A field of /proc/self/status in KiB ("VmRSS", "VmStk").
long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0 && line[n] == ':') return std::atol(line.c_str() + n + 1);
    return -1;
}

long count(int argc, char** argv, long byDefault) { return argc > 2 ? std::atol(argv[2]) : byDefault; }

// ---- events: togglers through the run loop ----

// Each toggler is a self-activating source with no inputs: whenever its own output is
// ZERO or ONE it requests the other value (an XXX event, then the value), so exactly
// two events per toggle are queued, and counted here. Delays differ per toggler, so the
// queue holds events of many times at once.
long long eventsQueued = 0, eventTarget = 0, nextSample = 0;
const long long sampleEvery = 1000000;
std::vector<long> rssSamples;   // VmRSS in KiB after every sampleEvery events

void toggler(int c)
{
    const int out = phaseTwo->outputs[c][0];
    const SignalValue v = phaseThree->currentSignals[out];
    if (v == XXX) return;
    const int quick = 1 + c % 4, lazy = quick + 3 + c % 7;
    phaseFour->signalTransition(out, v == ZERO ? ONE : ZERO, quick, lazy);
    eventsQueued += 2;
    if (eventsQueued >= nextSample) {
        rssSamples.push_back(statusKiB("VmRSS"));
        nextSample += sampleEvery;
    }
    if (eventsQueued >= eventTarget) done = 1;
}

const int numberOfTogglers = 1000;

void togglerCircuit()
{
    Signal outs(numberOfTogglers, "t");
    Signal none(0, "UnNamed");
    SecondaryEvaluatePointer noBlock;
    noBlock.s = nullptr;
    for (int k = 0; k < numberOfTogglers; k++)
        addStandardComponent(toggler, noBlock, nullptr, nullptr, nullptr, nullptr, 0, 1, "Toggler",
                             SD("aa", nullptr), none, none, outs[k], 0, nullptr, 0, nullptr, 0, 0, 0);
}

char programName[] = "soak", headless[] = "-X";
char* simArguments[] = {programName, headless, nullptr};

int events(long long n)
{
    eventTarget = n;
    nextSample = sampleEvery;
    rssSamples.reserve(size_t(n / sampleEvery) + 2);
    const auto start = Clock::now();
    Sim(2, simArguments, togglerCircuit);
    const double seconds = secondsSince(start);

    const size_t warm = rssSamples.size() / 10;
    if (rssSamples.size() < 2 || warm >= rssSamples.size()) {
        std::printf("too few events to sample\n");
        return 1;
    }
    const long base = rssSamples[warm];
    const long peak = *std::max_element(rssSamples.begin() + long(warm), rssSamples.end());
    std::printf("events queued: %lld in %.1f s (%.1f million per second)\n", eventsQueued, seconds,
                double(eventsQueued) / seconds / 1e6);
    for (size_t k = 0; k < rssSamples.size(); k += rssSamples.size() / 10)
        std::printf("  after %4zu million events: resident %ld KiB\n", (k + 1) * size_t(sampleEvery / 1000000),
                    rssSamples[k]);
    std::printf("resident after warm-up (%zu million events): %ld KiB, peak after it: %ld KiB, "
                "at the end: %ld KiB; growth %ld KiB (bound 1024)\n",
                warm + 1, base, peak, rssSamples.back(), peak - base);
    return peak - base < 1024 ? 0 : 1;
}

// ---- teardown: a run that ends with a full queue ----

long long pendingToQueue = 0;
Clock::time_point runEnded;

// At time 0: one event at time 1 and n more straight into the queue (as the memories'
// reads go) at times spread from 2 on, then the end of the run: its last pass applies
// the first, and teardown finds the n pending.
void filler(int c)
{
    const int out = phaseTwo->outputs[c][0];
    phaseFour->skewHeap.add(Event(1, signalChange, out, ONE));  // the one the run's last pass applies
    unsigned long t = 1;
    for (long long k = 0; k < pendingToQueue; k++) {
        t = t * 6364136223846793005UL + 1442695040888963407UL;
        phaseFour->skewHeap.add(Event(2 + (t >> 40), signalChange, out, (t >> 20) & 1 ? ONE : ZERO));
    }
    done = 1;
    runEnded = Clock::now();
}

void fillerCircuit()
{
    Signal out(1, "q");
    Signal none(0, "UnNamed");
    addStandardComponent(filler, nullptr, "Filler", SD("aa", nullptr), none, none, out);
}

int teardown(long long n)
{
    pendingToQueue = n;
    const size_t before = mallinfo2().uordblks;
    Sim(2, simArguments, fillerCircuit);
    const double seconds = secondsSince(runEnded);
    const size_t after = mallinfo2().uordblks;
    std::printf("pending at the end of the run: %lld events; teardown took %.3f s\n", n, seconds);
    std::printf("heap in use before the run: %zu bytes, after teardown: %zu bytes (%+lld)\n", before, after,
                (long long)after - (long long)before);
    // The schematic tree of the first picture is kept to the end: a few hundred bytes.
    return (long long)after - (long long)before < 4096 ? 0 : 1;
}

// ---- deepHeap: a long right spine of the queue ----

// Descending pairs of times leave a right path as long as the queue, so a merge into
// the root walks the whole of it: n pairs, 2n events.
void craftSpine(SkewHeap& heap, long n)
{
    const unsigned long top = 4UL * static_cast<unsigned long>(n);
    for (unsigned long i = 1; i <= static_cast<unsigned long>(n); i++) {
        heap.add(Event(top - 2 * i, signalChange, 2, ONE));
        heap.add(Event(top - 2 * i + 1, signalChange, 3, ZERO));
    }
}

long rightDepth(const SkewHeap& heap)
{
    long d = 0;
    for (SkewHeap::NodeLink e = heap.root; e; e = heap.node(e).right) d++;
    return d;
}

// Takes every event out, checking the order; the number taken.
long drainInOrder(SkewHeap& heap, bool& ordered)
{
    long taken = 0;
    for (unsigned long last = 0; !heap.isEmpty(); taken++) {
        ordered = ordered && heap.min().time >= last;
        last = heap.min().time;
        heap.removeMin();
    }
    return taken;
}

// Two walks of the whole spine: adding an event later than all (the merge goes down
// the root's right path) and taking the root out (its right path merged with its leaf).
int deepHeap(long n)
{
    const long stackBefore = statusKiB("VmStk");
    long depth = 0, taken = 0;
    bool ordered = true;
    double seconds = 0;
    {
        SkewHeap heap;
        craftSpine(heap, n);
        depth = rightDepth(heap);
        const auto start = Clock::now();
        heap.add(Event(1UL << 41, signalChange, 4, ONE));
        taken += drainInOrder(heap, ordered);
        craftSpine(heap, n);
        heap.removeMin();
        taken += 1 + drainInOrder(heap, ordered);
        for (long k = 0; k < n; k++) heap.add(Event(n - k, signalChange, 2, ONE));  // a left chain n deep
        seconds = secondsSince(start);
    }  // destroyed holding that chain
    const long stackAfter = statusKiB("VmStk");
    std::printf("right spine: %ld deep (%ld events), walked by an add and by a removal, emptied in "
                "order: %s (%ld taken); refilled as a %ld-deep chain and destroyed; %.3f s\n",
                depth, 2 * n, ordered ? "yes" : "NO", taken, n, seconds);
    std::printf("stack: %ld KiB before, %ld KiB after (%+ld)\n", stackBefore, stackAfter, stackAfter - stackBefore);
    return ordered && depth >= n && taken == 4 * n + 1 && stackAfter - stackBefore < 64 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "events") return events(count(argc, argv, 100000000));
    if (mode == "teardown") return teardown(count(argc, argv, 1000000));
    if (mode == "deepHeap") return deepHeap(count(argc, argv, 200000));
    std::fprintf(stderr, "usage: soak events [n] | teardown [n] | deepHeap [n]\n");
    return 2;
}
