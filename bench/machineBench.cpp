// The machine's speed headless, and the memory images' load and dump against size.
//   MachineRun/<limit>: build/datapath/machine runs the count microprogram (3 * limit + 5
//     microinstructions) headless in a child process, probe lines to /dev/null. The
//     time is the child's processor time (user and system), so that other load on a
//     shared machine counts less; microinstructions_per_second is the figure (the goal
//     is 2,000 or more), wall_seconds the elapsed time of the last run.
//   ImageLoad/<words>, ImageDump/<words>: parseMemoryImage and writeMemoryImage of a
//     16-bit memory, with the complexity fitted over the sizes (linear is the goal).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>

#include "MemImage.h"
#include "MicroAsm.h"

namespace {

const char* countProgram =
    "        mar := zero\n"
    "        r1 := not mem\n"
    "        r1 := r1 + one\n"
    "loop:   r0 := r0 + one\n"
    "        alu := r0 + r1; if z goto done\n"
    "        goto loop\n"
    "done:   mar := one; mbr := r0\n"
    "        wr\n"
    "        halt\n";

std::string writeImages(int limit)
{
    char dir[] = "/tmp/machineBenchXXXXXX";
    if (!mkdtemp(dir)) return "";
    std::vector<MicroWord> words;
    std::ostringstream errors;
    assembleMicroprogram(countProgram, "count", words, errors);
    std::ofstream rom(std::string(dir) + "/count.rom");
    writeControlStoreImage(words, rom);
    char word[8];
    std::snprintf(word, sizeof word, "%04X\n", static_cast<unsigned>(limit));
    std::ofstream(std::string(dir) + "/count.mem") << word;
    return dir;
}

// The child's exit status; its processor time in cpuSeconds.
int runMachine(const std::string& dir, double& cpuSeconds)
{
    pid_t pid = fork();
    if (pid == 0) {
        int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 0);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execl(MACHINE_PROGRAM, MACHINE_PROGRAM, "-X", "-L", ("cstore=" + dir + "/count.rom").c_str(), "-L",
              ("mem=" + dir + "/count.mem").c_str(), "-P", "'r", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    wait4(pid, &status, 0, &usage);
    cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                 1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MachineRun(benchmark::State& state)
{
    const int limit = static_cast<int>(state.range(0));
    const std::string dir = writeImages(limit);
    double wall = 0;
    for (auto _ : state) {
        double cpuSeconds = 0;
        const auto start = std::chrono::steady_clock::now();
        if (runMachine(dir, cpuSeconds) != 0) state.SkipWithError("the machine failed");
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(cpuSeconds);
    }
    state.counters["wall_seconds"] = wall;
    const double microinstructions = 3.0 * limit + 5;
    state.counters["microinstructions_per_second"] =
        benchmark::Counter(microinstructions, benchmark::Counter::kIsIterationInvariantRate);
    std::remove((dir + "/count.rom").c_str());
    std::remove((dir + "/count.mem").c_str());
    rmdir(dir.c_str());
}
BENCHMARK(MachineRun)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime();

std::string imageText(int words)
{
    std::string text;
    char line[8];
    for (int a = 0; a < words; a++) {
        std::snprintf(line, sizeof line, "%04X\n", static_cast<unsigned>(a * 40503u & 0xFFFFu));
        text += line;
    }
    return text;
}

void ImageLoad(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    const std::string text = imageText(words);
    MemoryContents m;
    for (auto _ : state) {
        clearContents(m, words, 16);
        std::ostringstream errors;
        benchmark::DoNotOptimize(parseMemoryImage(text, "image", m, errors));
    }
    state.SetComplexityN(words);
}
BENCHMARK(ImageLoad)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void ImageDump(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    MemoryContents m;
    clearContents(m, words, 16);
    std::ostringstream errors;
    parseMemoryImage(imageText(words), "image", m, errors);
    for (auto _ : state) {
        std::ostringstream out;
        writeMemoryImage(m, out);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetComplexityN(words);
}
BENCHMARK(ImageDump)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
