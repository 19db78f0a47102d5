// The pictures of option -I: the datapath at its deepest detail level with its lines
// and signal names, after the eight keys of the README's example have settled, written
// as PNG (goal: under 100 ms) and as SVG (goal: under 50 ms), file writing included.
// The run that brings the circuit there writes its probe lines; they go to /dev/null.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Image.h"
#include "Ph2.h"
#include "Ph4.h"
#include "Ph5.h"
#include "Sim.h"
#include "cmdLine.h"

void simnet();

namespace {

// The circuit built and run once per process: headless, deepest level (E), names (5).
void settleDatapath()
{
    static bool settled = false;
    if (settled) return;
    settled = true;
    useXDisplay = 0;
    std::snprintf(FunctionKeyString, sizeof FunctionKeyString, "5E");
    scriptedKeys = "'////////";
    const int savedErr = dup(2);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 2);
    simnet();
    elaborateCircuit(true);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
    imageSizeWithoutWindow();
    phaseFour->run();
    dup2(savedErr, 2);
    close(devNull);
    close(savedErr);
}

void writePicture(benchmark::State& state, const char* extension)
{
    settleDatapath();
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
