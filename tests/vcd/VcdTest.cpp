// The waveform file (-V): circuit programs run headless in child processes, their
// dumps read back with the tests' strict reader and compared with the probe lines of
// the same run; GTKWave's own reader converts a dump and back; the file names of a
// restart; when the file is created (only for a run); a file that cannot be created;
// a device and a pipe; names unique whatever the signals are called.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "../datapath/ProbeRun.h"
#include "Vcd.h"
#include "VcdRead.h"
#include "cmdLine.h"

namespace fs = std::filesystem;

namespace {

// A private directory for one test's files, removed with everything in it.
struct TempDir {
    fs::path path;
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "quoril-vcd.XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

char vcdChar(const std::string& valueName)
{
    if (valueName == "ZERO") return '0';
    if (valueName == "ONE") return '1';
    if (valueName == "HIZ") return 'z';
    return 'x';  // XXX, UNINITIALIZED
}

// Every probe's lines ("Time = t  Probe for <decal> at <place>  Value = V") as the
// trace of its wire, a value repeated in the dump's terms left out.
std::map<std::string, BitTrace> probeTraces(const std::string& errText)
{
    std::map<std::string, BitTrace> traces;
    std::istringstream lines(errText);
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type p = line.find("  Probe for ");
        const std::string::size_type v = line.rfind("  Value = ");
        if (line.compare(0, 7, "Time = ") != 0 || p == std::string::npos || v == std::string::npos) continue;
        const std::string place = line.substr(p + 12, v - p - 12);
        const std::string decal = place.substr(0, place.rfind(" at "));
        const unsigned long t = std::strtoul(line.c_str() + 7, nullptr, 10);
        const char c = vcdChar(line.substr(v + 10));
        BitTrace& trace = traces[decal];
        if (trace.empty() || trace.back().second != c) trace.push_back({t, c});
    }
    return traces;
}

// A probe decal names a wire as "name[i]", or "name" for a one-wire signal.
void expectDumpMatchesProbes(const VcdFile& dump, const std::string& errText)
{
    const std::map<std::string, BitTrace> probes = probeTraces(errText);
    ASSERT_FALSE(probes.empty()) << errText;
    for (const auto& [decal, trace] : probes) {
        const std::string::size_type bracket = decal.find('[');
        const std::string name = decal.substr(0, bracket);
        const int bit = bracket == std::string::npos ? 0 : std::atoi(decal.c_str() + bracket + 1);
        EXPECT_EQ(dump.bitTrace(name, bit), trace) << decal;
    }
}

std::string traceText(const BitTrace& trace)
{
    std::string text;
    for (const auto& [t, c] : trace) text += std::to_string(t) + ":" + c + " ";
    return text;
}

// The dump of a headless run, and the run.
struct DumpRun {
    ProbeRun run;
    VcdFile dump;
    std::string text;
};

DumpRun dumpRun(const std::string& program, const std::string& keys, const std::string& file,
                std::vector<std::string> extra = {})
{
    extra.insert(extra.end(), {"-V", file});
    DumpRun d;
    d.run = runHeadless(program, keys, extra);
    d.text = readTextFile(file);
    d.dump = readVcd(d.text);
    return d;
}

std::string faultsOf(const VcdFile& f)
{
    std::string text;
    for (const std::string& s : f.faults) text += s + "\n";
    return text;
}

// ---- file names of a restart ----

struct NameRow {
    const char* name;
    int n;
    const char* expected;
};

TEST(VcdFileName, restartNumberGoesBeforeTheExtension)
{
    const NameRow rows[] = {
        {"wave.vcd", 1, "wave.1.vcd"},       {"wave.vcd", 12, "wave.12.vcd"},
        {"wave", 2, "wave.2"},               {"out.d/wave", 1, "out.d/wave.1"},
        {"out.d/wave.vcd", 3, "out.d/wave.3.vcd"}, {"a.b.vcd", 1, "a.b.1.vcd"},
        {".vcd", 1, ".vcd.1"},               {"dir/.wave", 2, "dir/.wave.2"},
    };
    for (const NameRow& r : rows) EXPECT_EQ(vcdNumberedFileName(r.name, r.n), r.expected) << r.name;
}

// ---- the small circuit ----

TEST(VcdDump, declaresOneVariablePerConstructedSignal)
{
    TempDir dir;
    DumpRun d = dumpRun(WAVE_PROGRAM, "", dir.file("wave.vcd"));
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    EXPECT_EQ(faultsOf(d.dump), "");
    EXPECT_EQ(d.dump.timescale, "1 ns");
    EXPECT_NE(d.dump.comment.find("x both XXX and UNINITIALIZED"), std::string::npos) << d.dump.comment;
    // Zero, One and the empty signal are left out; the two x carry their first serial.
    struct Row {
        const char* name;
        int width;
        const char* range;
    };
    const Row expected[] = {{"a", 1, ""},    {"b", 1, ""},   {"sum", 1, ""},  {"carry", 1, ""},
                            {"d", 4, "[3:0]"}, {"nd", 4, "[3:0]"}, {"bus", 1, ""}, {"x_15", 1, ""},
                            {"x_16", 1, ""}, {"k", 4, "[3:0]"}, {"stop", 1, ""}};
    ASSERT_EQ(d.dump.variables.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); i++) {
        const VcdVariable& v = d.dump.variables[i];
        EXPECT_EQ(v.name, expected[i].name);
        EXPECT_EQ(v.width, expected[i].width) << v.name;
        EXPECT_EQ(v.range, expected[i].range) << v.name;
        EXPECT_EQ(v.scope, "vcd_waveCircuit") << v.name;
    }
}

// Switches put out ZERO at 10 (XXX at 7); a gate answers each input change with a
// request: a definite value from a definite one passes through XXX at 7, XXX itself
// comes at 7, or at 10 from ONE, and a value after XXX at 10. The three-state buffer
// releases the bus to HIZ at 10 (its control is not ONE at time 0) and drives it once
// b is ONE. The keys come once the circuit has settled: a at 20, e (d[3]) at 40, b at
// 60, s at 80; the Stop component ends the run at 90.
TEST(VcdDump, valuesFollowTheRulesAtTheirTimes)
{
    TempDir dir;
    DumpRun d = dumpRun(WAVE_PROGRAM, "aebs", dir.file("wave.vcd"));
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    ASSERT_EQ(faultsOf(d.dump), "");
    struct Row {
        const char* name;
        int bit;
        BitTrace trace;
    };
    const Row rows[] = {
        {"a", 0, {{0, 'x'}, {10, '0'}, {27, 'x'}, {30, '1'}}},
        {"b", 0, {{0, 'x'}, {10, '0'}, {67, 'x'}, {70, '1'}}},
        {"sum", 0, {{0, 'x'}, {20, '0'}, {34, 'x'}, {40, '1'}, {77, 'x'}, {80, '0'}}},
        {"carry", 0, {{0, 'x'}, {20, '0'}, {74, 'x'}, {80, '1'}}},
        {"d", 3, {{0, 'x'}, {10, '0'}, {47, 'x'}, {50, '1'}}},
        {"d", 0, {{0, 'x'}, {10, '0'}}},
        {"nd", 3, {{0, 'x'}, {20, '1'}, {57, 'x'}, {60, '0'}}},
        {"nd", 2, {{0, 'x'}, {20, '1'}}},
        {"bus", 0, {{0, 'x'}, {10, 'z'}, {77, 'x'}, {80, '1'}}},
        {"x_15", 0, {{0, 'x'}, {20, '1'}, {37, 'x'}, {40, '0'}}},
        {"x_16", 0, {{0, 'x'}, {20, '1'}, {77, 'x'}, {80, '0'}}},
        {"stop", 0, {{0, 'x'}, {10, '0'}, {87, 'x'}, {90, '1'}}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(traceText(d.dump.bitTrace(r.name, r.bit)), traceText(r.trace)) << r.name << "[" << r.bit << "]";
    // The constant holds 0101 from time 0 and never changes.
    ASSERT_EQ(d.dump.changes["k"].size(), 1u);
    EXPECT_EQ(d.dump.changes["k"][0].value, "0101");
    // Vectors are written whole, once per time step, and only when they change.
    const std::vector<VcdChange>& dChanges = d.dump.changes["d"];
    ASSERT_EQ(dChanges.size(), 4u);
    EXPECT_EQ(dChanges[2].value, "x000");
    EXPECT_EQ(dChanges[3].value, "1000");
    EXPECT_EQ(d.dump.repeatedValues, 0);
    EXPECT_EQ(d.dump.lastTime, 90u);
}

TEST(VcdDump, sameChangesAtSameTimesAsTheProbes)
{
    TempDir dir;
    DumpRun d = dumpRun(WAVE_PROGRAM, "aebaefgh", dir.file("wave.vcd"));
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    ASSERT_EQ(faultsOf(d.dump), "");
    expectDumpMatchesProbes(d.dump, d.run.errText);
}

// The run ends once the stop time has passed, after the changes of the first time
// beyond it: the file ends with that time; up to the stop time it holds what the
// probes wrote.
TEST(VcdDump, stopTimeEndsTheFileBeyondIt)
{
    TempDir dir;
    const unsigned long stopTime = 300;
    DumpRun d = dumpRun(BLINKER_PROGRAM, "", dir.file("blink.vcd"), {"-T", std::to_string(stopTime)});
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    ASSERT_EQ(faultsOf(d.dump), "");
    EXPECT_GT(d.dump.lastTime, stopTime);
    EXPECT_LT(d.dump.lastTime, stopTime + 50);  // within one clock period
    VcdFile upToStop = d.dump;
    for (auto& [name, list] : upToStop.changes)
        while (!list.empty() && list.back().time > stopTime) list.pop_back();
    expectDumpMatchesProbes(upToStop, d.run.errText);
    EXPECT_GE(upToStop.changes["clk"].size(), 6u);  // the clock ran
}

// -F 1 asks for a restart before the first step: the first file holds time 0 only,
// the run itself goes to wave.1.vcd.
TEST(VcdDump, restartContinuesInNumberedFile)
{
    TempDir dir;
    DumpRun d = dumpRun(WAVE_PROGRAM, "a", dir.file("wave.vcd"), {"-F", "1"});
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    EXPECT_EQ(faultsOf(d.dump), "");
    EXPECT_EQ(d.dump.lastTime, 0u);
    EXPECT_EQ(d.dump.changes["a"].size(), 1u);
    const VcdFile next = readVcd(readTextFile(dir.file("wave.1.vcd")));
    ASSERT_EQ(faultsOf(next), "");
    EXPECT_NE(next.comment.find("after restart 1"), std::string::npos) << next.comment;
    EXPECT_EQ(traceText(next.bitTrace("sum", 0)), "0:x 20:0 34:x 40:1 ");
    expectDumpMatchesProbes(next, d.run.errText);
    EXPECT_FALSE(fs::exists(dir.file("wave.2.vcd")));
}

// GTKWave's reader takes the dump into its own format; converted back, it holds the
// same variables with the same changes.
TEST(VcdDump, gtkwaveReaderTakesEveryChange)
{
    ASSERT_EQ(std::system("command -v vcd2fst >/dev/null && command -v fst2vcd >/dev/null"), 0)
        << "vcd2fst and fst2vcd come with Debian's gtkwave (scripts/setup.sh installs it)";
    TempDir dir;
    DumpRun d = dumpRun(DATAPATH_PROGRAM, "'08////////", dir.file("dp.vcd"));
    ASSERT_EQ(d.run.exitCode, 0);
    ASSERT_EQ(faultsOf(d.dump), "");
    const std::string convert = "vcd2fst " + dir.file("dp.vcd") + " " + dir.file("dp.fst") + " >" +
                                dir.file("out.txt") + " 2>&1 && fst2vcd -f " + dir.file("dp.fst") +
                                " -o " + dir.file("back.vcd") + " >>" + dir.file("out.txt") + " 2>&1";
    ASSERT_EQ(std::system(convert.c_str()), 0) << readTextFile(dir.file("out.txt"));
    EXPECT_EQ(readTextFile(dir.file("out.txt")), "");
    const VcdFile back = readVcd(readTextFile(dir.file("back.vcd")));
    EXPECT_EQ(faultsOf(back), "");
    ASSERT_EQ(back.variables.size(), d.dump.variables.size());
    for (const VcdVariable& v : d.dump.variables) {
        const VcdVariable* b = back.find(v.name);
        ASSERT_NE(b, nullptr) << v.name;
        EXPECT_EQ(b->width, v.width) << v.name;
        EXPECT_EQ(b->scope, v.scope) << v.name;
        const std::vector<VcdChange>& ours = d.dump.changes.at(v.name);
        const std::vector<VcdChange>& theirs = back.changes.at(v.name);
        ASSERT_EQ(theirs.size(), ours.size()) << v.name;
        for (std::size_t i = 0; i < ours.size(); i++) {
            EXPECT_EQ(theirs[i].time, ours[i].time) << v.name;
            EXPECT_EQ(theirs[i].value, ours[i].value) << v.name;
        }
    }
}

// ---- the datapath ----

// Reset released, two cycles: R0 = 0000 after the reset, 0001 and 0002 at the ends
// of the cycles; in between only changing (XXX) values.
TEST(VcdDump, datapathR0CountsAtTheCycleEnds)
{
    TempDir dir;
    DumpRun d = dumpRun(DATAPATH_PROGRAM, "'////////////////", dir.file("dp.vcd"));
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    ASSERT_EQ(faultsOf(d.dump), "");
    const VcdVariable* r0 = d.dump.find("R0");
    ASSERT_NE(r0, nullptr);
    EXPECT_EQ(r0->width, 16);
    EXPECT_EQ(r0->range, "[15:0]");
    const std::vector<std::string> expected = {"0000000000000000", "0000000000000001", "0000000000000010"};
    EXPECT_EQ(d.dump.definiteValues("R0"), expected);
    EXPECT_EQ(d.dump.changes["R0"].back().value, expected.back());
    EXPECT_EQ(d.dump.find("Zero"), nullptr);
    EXPECT_EQ(d.dump.find("One"), nullptr);
    EXPECT_EQ(d.dump.repeatedValues, 0);
}

TEST(VcdDump, datapathDumpMatchesEveryProbe)
{
    TempDir dir;
    DumpRun d = dumpRun(DATAPATH_PROGRAM, "'08////////4////////", dir.file("dp.vcd"));
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    ASSERT_EQ(faultsOf(d.dump), "");
    expectDumpMatchesProbes(d.dump, d.run.errText);
}

// ---- the option ----

std::vector<char*> argvOf(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    return argv;
}

// The scan only notes the file: it is created once a run is going to happen.
TEST(VcdOption, scanCreatesNoFile)
{
    TempDir dir;
    std::vector<std::string> help{"prog", "-V", dir.file("wave.vcd"), "-h"};
    std::vector<char*> argv = argvOf(help);
    EXPECT_EXIT(commandLine(int(help.size()), argv.data()), testing::ExitedWithCode(0), "-V <file>");
    EXPECT_FALSE(fs::exists(dir.file("wave.vcd")));
    std::vector<std::string> words{"prog", "-V", dir.file("wave.vcd")};
    argv = argvOf(words);
    commandLine(int(words.size()), argv.data());
    EXPECT_FALSE(fs::exists(dir.file("wave.vcd")));
    EXPECT_EQ(vcdDumping, 0);
}

void writeTextFile(const std::string& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

TEST(VcdOption, lastFileNamedIsCreatedAndTruncated)
{
    TempDir dir;
    writeTextFile(dir.file("second.vcd"), "old contents\n");
    ProbeRun run = runHeadless(WAVE_PROGRAM, "a", {"-V", dir.file("first.vcd"), "-V", dir.file("second.vcd")});
    ASSERT_EQ(run.exitCode, 0) << run.errText;
    EXPECT_FALSE(fs::exists(dir.file("first.vcd")));
    const std::string text = readTextFile(dir.file("second.vcd"));
    EXPECT_EQ(text.compare(0, 9, "$comment\n"), 0) << text.substr(0, 40);
    EXPECT_EQ(faultsOf(readVcd(text)), "");
}

// No run, no file: -E checks the circuit only, and a faulty build stops before any run;
// an existing file keeps its contents.
TEST(VcdOption, fileIsLeftAloneWhenNoRunHappens)
{
    TempDir dir;
    const std::string wave = dir.file("wave.vcd");
    struct Row {
        const char* program;
        std::vector<std::string> args;
        int exitCode;
    };
    const Row rows[] = {{WAVE_PROGRAM, {"-E", "-V", wave}, 0}, {FAULTY_PROGRAM, {"-V", wave}, 1}};
    for (const Row& r : rows) {
        writeTextFile(wave, "old contents\n");
        ProbeRun run = runHeadless(r.program, "", r.args);
        EXPECT_EQ(run.exitCode, r.exitCode) << r.program << run.errText;
        EXPECT_EQ(readTextFile(wave), "old contents\n") << r.program;
    }
}

// ---- a file that cannot be created ----

// Reported once the circuit is built, when the run would start.
TEST(VcdDump, fileThatCannotBeCreatedIsReportedBeforeTheRun)
{
    TempDir dir;
    fs::create_directory(dir.file("sub"));
    struct Row {
        std::string file;
        const char* reason;
    };
    const Row rows[] = {{dir.file("missing/wave.vcd"), "No such file or directory"},
                        {dir.file("sub"), "Is a directory"}};
    for (const Row& r : rows) {
        ProbeRun run = runHeadless(WAVE_PROGRAM, "a", {"-V", r.file});
        EXPECT_EQ(run.exitCode, 1) << r.file;
        const std::string line = "Cannot create waveform file " + r.file + ": " + r.reason + "\n";
        ASSERT_GE(run.errText.size(), line.size());
        EXPECT_EQ(run.errText.substr(run.errText.size() - line.size()), line);
        EXPECT_NE(run.errText.find(" signals.\n" + line), std::string::npos) << run.errText;
    }
}

// ---- devices and pipes ----

// /dev/null has no numbered neighbour: a restart goes on in it (as root, a
// /dev/null.1 would otherwise be created; as anyone else, the run would fail).
TEST(VcdDump, restartIntoDeviceCreatesNoNumberedFile)
{
    const bool existedBefore = fs::exists("/dev/null.1");
    ProbeRun run = runHeadless(WAVE_PROGRAM, "a", {"-F", "1", "-V", "/dev/null"});
    EXPECT_EQ(run.exitCode, 0) << run.errText;
    EXPECT_EQ(run.errText.find("Cannot"), std::string::npos) << run.errText;
    if (!existedBefore) {
        EXPECT_FALSE(fs::exists("/dev/null.1"));
    }
}

// A pipe nobody reads yet: the program says it waits, and goes on once a reader
// opens it. After a restart the next file follows in the same pipe: two complete
// dumps one after the other, the second "after restart 1".
TEST(VcdDump, pipeIsWaitedForAndCarriesTheFilesOfARestart)
{
    TempDir dir;
    const std::string fifo = dir.file("wave.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string copy = dir.file("copy.vcd");
    const std::string done = dir.file("done");
    const std::string script = "(sleep 0.3; cat " + fifo + " >" + copy + "; touch " + done + ") &";
    ASSERT_EQ(std::system(script.c_str()), 0);
    ProbeRun run = runHeadless(WAVE_PROGRAM, "a", {"-F", "1", "-V", fifo});
    ASSERT_EQ(run.exitCode, 0) << run.errText;
    EXPECT_NE(run.errText.find("Waiting for a program to read the waveform pipe " + fifo + "\n"), std::string::npos)
        << run.errText;
    for (int i = 0; i < 250 && !fs::exists(done); i++) usleep(20000);
    const std::string text = readTextFile(copy);
    const std::string::size_type second = text.find("$comment", 1);
    ASSERT_NE(second, std::string::npos) << text;
    const VcdFile first = readVcd(text.substr(0, second));
    const VcdFile next = readVcd(text.substr(second));
    EXPECT_EQ(faultsOf(first), "");
    EXPECT_EQ(faultsOf(next), "");
    EXPECT_NE(next.comment.find("after restart 1"), std::string::npos) << next.comment;
    EXPECT_EQ(traceText(next.bitTrace("sum", 0)), "0:x 20:0 34:x 40:1 ");
    EXPECT_FALSE(fs::exists(dir.file("wave.1.fifo")));
}

// ---- names ----

// Signals named x, x, x_2 and x_2_2, serials 2 to 5: the first x cannot take x_2 nor
// x_2_2, which real signals hold, and gets x_2_3.
TEST(VcdDump, everyNameIsUniqueWhateverTheSignalsAreCalled)
{
    TempDir dir;
    DumpRun d = dumpRun(NAMES_PROGRAM, "", dir.file("names.vcd"));
    ASSERT_EQ(d.run.exitCode, 0) << d.run.errText;
    ASSERT_EQ(faultsOf(d.dump), "");
    std::vector<std::string> names;
    for (const VcdVariable& v : d.dump.variables) names.push_back(v.name);
    const std::vector<std::string> expected = {"x_2_3", "x_3", "x_2", "x_2_2"};
    EXPECT_EQ(names, expected);
}

}  // namespace
