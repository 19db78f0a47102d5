// The browser view's picture: one frame of the datapath after one cycle, as the run
// loop makes it for a watching page (schematicSvg). The goal is under 50 ms a frame.
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>
#include <string>

#include "Image.h"
#include "Ph4.h"
#include "Ph5.h"
#include "Sim.h"
#include "cmdLine.h"

void simnet();   // the datapath (datapath/help-DP2.cpp)

namespace {

// The datapath built headless and stepped through one cycle, once; the probe lines
// of the headless run go nowhere.
void datapathAfterOneCycle()
{
    static bool built = false;
    if (built) return;
    built = true;
    std::ostringstream discarded;
    std::streambuf* errors = std::cerr.rdbuf(discarded.rdbuf());
    useXDisplay = 0;
    scriptedKeys = "'////////";
    simnet();
    elaborateCircuit(true);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
    imageSizeWithoutWindow();
    phaseFour->run();
    std::cerr.rdbuf(errors);
}

void datapathFrame(benchmark::State& state)
{
    datapathAfterOneCycle();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string picture = schematicSvg();
        bytes = picture.size();
        benchmark::DoNotOptimize(picture.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(datapathFrame)->Unit(benchmark::kMillisecond);
