// Elaboration of 100,000 components with the tiling, as a headless program runs it:
// the circuit is built once (build), then every iteration of elaborateAndTile turns
// it into tables (listsToArrays), checks it and forms the activation lists
// (PhaseThree), creates the run and display objects and tiles the schematic
// (componentTiling), and tears them down again. The counters give each stage's share
// per iteration in milliseconds; build plus elaborateAndTile is the elaboration time.
// The circuit: 1042 stages of a 16-bit accumulator, 96 gates a stage (Xor, And, Or
// and Dff), each stage a cell of a 33 by 33 grid and each bit a cell inside it, as
// bench/genCircuits lays out its accumulators.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Ph5.h"
#include "SchCell.h"
#include "Sim.h"
#include "cmdLine.h"
#include "msiPh1.h"
#include "ssiPh1.h"

namespace {

const int stages = 1042;
const int side = 33;

const char* name(const char* stem, int k)
{
    static std::deque<std::string> names;
    names.push_back(stem + std::to_string(k));
    return names.back().c_str();
}

// Row and column labels of cell k of a grid of the given side.
std::string cell(int k, int width)
{
    return {static_cast<char>('0' + k / width), static_cast<char>('0' + k % width)};
}

void accumulator(const SD& at, const Signal& clk, const Signal& rst, const Signal& b, const Signal& q, int k)
{
    Signal t(16, name("t", k)), g(16, name("g", k)), p(16, name("p", k));
    Signal c(16, name("c", k)), s(16, name("s", k));
    for (int i = 15; i >= 0; --i) {
        SD bit(at, cell(15 - i, 4).c_str(), nullptr);
        Signal ci = i == 0 ? One : c[i - 1];
        Xor(SD(bit, "aa", nullptr), (q[i], b[i]), t[i]);
        Xor(SD(bit, "ab", nullptr), (t[i], ci), s[i]);
        And(SD(bit, "ba", nullptr), (q[i], b[i]), g[i]);
        And(SD(bit, "bb", nullptr), (t[i], ci), p[i]);
        Or(SD(bit, "ca", nullptr), (g[i], p[i]), c[i]);
        Dff(SD(bit, "cb", nullptr), (Zero, s[i], clk, rst), q[i]);
    }
}

void buildCircuit()
{
    Signal clk(1, "clk"), rst(1, "rst");
    Clock(SD("/0", nullptr), clk, 250, 0, 500, Zero);
    PowerOn(SD("/1", nullptr), rst, 369, One);
    std::vector<Signal> q;
    q.reserve(stages);
    for (int k = 0; k < stages; ++k) q.emplace_back(16, name("q", k));
    for (int k = 0; k < stages; ++k)
        accumulator(SD(cell(k, side).c_str(), nullptr), clk, rst, k == 0 ? 16 * Zero : q[k - 1], q[k], k);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void build(benchmark::State& state)
{
    for (auto _ : state) buildCircuit();
    state.counters["components"] = double(phaseOne->componentList.numberOfComponents);
}

// The schematic trees are never released, as in the program; they stay reachable.
std::deque<SchematicCell>* const roots = new std::deque<SchematicCell>;

void elaborateAndTile(benchmark::State& state)
{
    useXDisplay = 0;
    double tables = 0, signalState = 0, tiling = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        phaseTwo = new PhaseTwo;
        phaseTwo->listsToArrays();
        tables += secondsSince(start);
        start = std::chrono::steady_clock::now();
        phaseThree = new PhaseThree;
        phaseThree->checkConnectivity();
        phaseThree->formActivationLists();
        signalState += secondsSince(start);
        start = std::chrono::steady_clock::now();
        phaseFour = new PhaseFour;
        phaseFive = new PhaseFive;
        roots->emplace_back();
        phaseFive->componentTiling(&roots->back());
        tiling += secondsSince(start);
        delete phaseFive;
        delete phaseFour;
        delete phaseThree;
        delete phaseTwo;
    }
    const double n = double(state.iterations());
    state.counters["tables_ms"] = tables * 1e3 / n;
    state.counters["activation_ms"] = signalState * 1e3 / n;
    state.counters["tiling_ms"] = tiling * 1e3 / n;
}

}  // namespace

BENCHMARK(build)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(elaborateAndTile)->Unit(benchmark::kMillisecond);
