// Elaboration of a circuit of 100,000 components: the tables (listsToArrays), the
// connectivity check and the activation lists, as Sim runs them after the build.
// Each component reads two wires and, every fourth, a control wire, and drives one;
// every hundredth is a self-activating source. No input is undriven.
#include <benchmark/benchmark.h>

#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Sim.h"
#include "addStCmp.h"

namespace {

const int componentCount = 100000;

void noEvaluation(int) {}

void buildCircuit()
{
    static bool built = false;
    if (built) return;
    built = true;
    Signal w(componentCount, "w");
    Signal none(0, "UnNamed");
    SecondaryEvaluatePointer noBlock;
    noBlock.s = nullptr;
    for (int i = 0; i < componentCount; i++) {
        Signal in = (w[(i + 1) % componentCount], w[int((i * 31LL + 7) % componentCount)]);
        Signal control = i % 4 == 0 ? w[int((i * 17LL) % componentCount)] : Signal(0, "UnNamed");
        addStandardComponent(noEvaluation, noBlock, nullptr, nullptr, nullptr, nullptr, 0, i % 100 == 0,
                             "Gate", SD("aa", nullptr), i % 100 == 0 ? none : in, control, w[i], 0,
                             nullptr, 0, nullptr, 1, 0, 0);
    }
}

void elaborate(benchmark::State& state)
{
    buildCircuit();
    for (auto _ : state) {
        phaseTwo = new PhaseTwo;
        phaseTwo->listsToArrays();
        phaseThree = new PhaseThree;
        phaseThree->checkConnectivity();
        phaseThree->formActivationLists();
        benchmark::DoNotOptimize(phaseThree->activationList);
        delete phaseThree;
        delete phaseTwo;
    }
    state.counters["components"] = componentCount;
    state.counters["components/s"] =
        benchmark::Counter(double(componentCount), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(elaborate)->Unit(benchmark::kMillisecond);
