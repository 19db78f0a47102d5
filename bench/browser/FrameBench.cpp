// The browser view's picture: one frame of the datapath after one cycle, as the run
// loop makes it for a watching page (schematicSvg). The goal is under 50 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "../datapathAfterOneCycle.h"

namespace {

void datapathFrame(benchmark::State& state)
{
    datapathAfterOneCycle("");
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
