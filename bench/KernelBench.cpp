// Kernel benchmarks: the event queue under the hold model of a running circuit (take
// the earliest event, schedule a later one) and filled and drained in bulk, and
// signalTransition for a repeated request and for real changes. The counter time_per_op
// is the time of one add, removeMin or request, in seconds with an SI prefix (n: ns).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Ph4.h"
#include "Signal.h"
#include "Sim.h"

static void perOperation(benchmark::State& state, double operationsPerIteration)
{
    state.counters["time_per_op"] =
        benchmark::Counter(operationsPerIteration * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Gate delays of the three families, with the occasional same-time event.
static unsigned long nextDelay(std::mt19937& rng)
{
    static const unsigned long delays[] = {0, 7, 10, 10, 13, 17, 17, 23, 7, 10};
    return delays[rng() % 10];
}

static Event eventAt(unsigned long t) { return Event(t, signalChange, 2, ONE); }

// Hold model: removeMin and add on a queue of a fixed size.
static void SkewHeapHold(benchmark::State& state)
{
    std::mt19937 rng(1);
    SkewHeap heap;
    for (long k = 0; k < state.range(0); k++) heap.add(eventAt(rng() % 30));
    for (auto _ : state) {
        unsigned long t = heap.min().time;
        heap.removeMin();
        heap.add(eventAt(t + nextDelay(rng)));
    }
    benchmark::DoNotOptimize(heap.root);
    perOperation(state, 2);
}
BENCHMARK(SkewHeapHold)->Arg(16)->Arg(1024)->Arg(65536);

// A burst of events added at once (the times a large circuit schedules), then drained.
static void SkewHeapFillAndDrain(benchmark::State& state)
{
    std::mt19937 rng(2);
    const long n = state.range(0);
    std::vector<unsigned long> times(n);
    for (long k = 0; k < n; k++) times[k] = 1000 + k / 64 + nextDelay(rng);
    SkewHeap heap;
    for (auto _ : state) {
        for (unsigned long t : times) heap.add(eventAt(t));
        while (!heap.isEmpty()) heap.removeMin();
    }
    perOperation(state, 2.0 * static_cast<double>(n));
}
BENCHMARK(SkewHeapFillAndDrain)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Phases two to four for a circuit of free wires, built once.
static const int benchWires = 4096;
static int firstWire;

static void buildWires()
{
    if (phaseFour) return;
    Signal wires(benchWires, "w");
    firstWire = wires.serialNumber[0];
    elaborateCircuit(false);
    phaseFour = new PhaseFour;
}

// The common case: the value already scheduled is requested again.
static void SignalTransitionRepeated(benchmark::State& state)
{
    buildWires();
    phaseFour->runInitialize();
    int k = 0;
    for (auto _ : state) {
        phaseFour->signalTransition(firstWire + k, UNINITIALIZED, 7, 10);
        k = (k + 1) & (benchWires - 1);
    }
    perOperation(state, 1);
}
BENCHMARK(SignalTransitionRepeated);

// Every request changes its wire between ZERO and ONE: two events queued each time.
// The queue is emptied, outside the timing, after every round over the wires.
static void SignalTransitionChange(benchmark::State& state)
{
    buildWires();
    phaseFour->runInitialize();
    int k = 0;
    SignalValue v = ONE;
    for (auto _ : state) {
        phaseFour->signalTransition(firstWire + k, v, 7, 10);
        if (++k == benchWires) {
            state.PauseTiming();
            k = 0;
            v = v == ONE ? ZERO : ONE;
            phaseFour->time += 20;
            while (!phaseFour->skewHeap.isEmpty()) phaseFour->skewHeap.removeMin();
            state.ResumeTiming();
        }
    }
    perOperation(state, 1);
}
BENCHMARK(SignalTransitionChange);
