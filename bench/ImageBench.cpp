// The pictures of option -I: the datapath at its deepest detail level with its lines
// and signal names, after the eight keys of the README's example have settled, written
// as PNG (goal: under 100 ms) and as SVG (goal: under 50 ms), file writing included.
// The run that brings the circuit there writes its probe lines; they go to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Ph2.h"
#include "datapathAfterOneCycle.h"

namespace {

void writePicture(benchmark::State& state, const char* extension)
{
    datapathAfterOneCycle("5E");   // deepest level (E), names (5)
    const std::string name = std::string("/tmp/quorilImageBench.") + extension;
    for (auto _ : state)
        if (!imageWriteFile(name.c_str())) state.SkipWithError("the picture could not be written");
    state.counters["level"] = phaseFive->currentGraphicDisplayLevel;
    state.counters["components"] = phaseTwo->numberOfComponents;
    std::remove(name.c_str());
}

void datapathPng(benchmark::State& state) { writePicture(state, "png"); }
void datapathSvg(benchmark::State& state) { writePicture(state, "svg"); }

}  // namespace

BENCHMARK(datapathPng)->Unit(benchmark::kMillisecond);
BENCHMARK(datapathSvg)->Unit(benchmark::kMillisecond);
