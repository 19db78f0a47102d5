// The cost of a check file (-A): the same run of a clocked circuit with and without
// 10,000 check steps. The circuit: a 16-bit counter on a free-running clock (cycle
// 118 units) feeding a chain of 16-bit adders (4 by default; CHECKS_BENCH_ADDERS=n
// in the environment sets another number, 0 leaves only the counter: the case where
// the checks weigh most); the run covers 10,000 clock cycles. The steps: one per cycle, nine in ten an
// "at T expect" of a 16-bit bus and the clock, one in ten an "until clk=1" that is
// tested at every reading point until it holds. Parsing the file is part of the
// measured run. The goal: the checked run takes less than 1.1 times the plain one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Check.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Schmtc.h"
#include "Signal.h"
#include "Sim.h"
#include "cmdLine.h"
#include "msiPh1.h"
#include "ssiPh1.h"

namespace {

const int numberOfSteps = 10000;
const int cycle = 118;          // the clock's period 100 plus 18

int adderStages()
{
    const char* n = std::getenv("CHECKS_BENCH_ADDERS");
    return n ? std::atoi(n) : 4;
}

void buildCircuit()
{
    static bool built = false;
    if (built) return;
    built = true;
    useXDisplay = 0;
    Signal clear(1, "clear"), clk(1, "clk"), count(16, "count"), k(16, "k");
    PowerOn(SD("aa", nullptr), clear, 50, Zero);
    Clock(SD("ab", nullptr), clk, 40, 0, 100, Zero);
    Counter(SD("ac", nullptr), (clear, clk), count);
    Switch(SD("ad", nullptr), k, 'a', Zero, "");
    std::vector<Signal> sums;
    const int stages = adderStages();
    sums.reserve(std::size_t(stages > 0 ? stages : 0));
    for (int i = 0; i < stages; i++) {
        sums.emplace_back(16, "sum");
        Adder(SD("ba", nullptr), (i == 0 ? count : sums[std::size_t(i - 1)], count), sums.back());
    }
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    elaborateCircuit(false);
    std::cerr.rdbuf(err);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
}

// Step j at cycle j, 60 units into it (the clock's ONE level).
std::string stepsText()
{
    std::ostringstream text;
    for (int j = 1; j <= numberOfSteps; j++) {
        if (j % 10 == 0)
            text << "until clk=1 within " << 2 * cycle << "\n";
        else
            text << "at " << j * cycle + 60 << " expect k=0x0000 clk=?\n";
    }
    return text.str();
}

const unsigned long lastStepTime = static_cast<unsigned long>(numberOfSteps) * cycle + 60;

void plainRun(benchmark::State& state)
{
    buildCircuit();
    for (auto _ : state) {
        stopTime = lastStepTime;
        done = 0;
        phaseFour->run();
        benchmark::DoNotOptimize(phaseFour->time);
    }
}

void checkedRun(benchmark::State& state)
{
    buildCircuit();
    const std::string text = stepsText();
    checkFileName = "bench.chk";
    int failed = 0;
    for (auto _ : state) {
        std::ostringstream report;
        std::streambuf* out = std::cout.rdbuf(report.rdbuf());
        parseChecks(text, checkFileName, std::cerr);
        checksPending = 1;
        stopTime = 0;
        done = 0;
        phaseFour->run();
        failed += finishChecks(phaseFour->time);
        std::cout.rdbuf(out);
    }
    if (failed) state.SkipWithError("a check step failed");
    state.counters["steps"] = numberOfSteps;
}

// The share of the parse alone: the file read into its arrays, nothing run.
void parseOnly(benchmark::State& state)
{
    buildCircuit();
    const std::string text = stepsText();
    for (auto _ : state) benchmark::DoNotOptimize(parseChecks(text, "bench.chk", std::cerr));
}

}  // namespace

BENCHMARK(parseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(plainRun)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(checkedRun)->Unit(benchmark::kMillisecond)->MinTime(2);
