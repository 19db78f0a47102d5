// The bad-input catalogue: every row is one command line of badInputCircuit (a sound
// circuit, or with -u 0 <n> one circuit misuse of misuses.h), run headless in a child
// process, with the whole of standard error it must write and its exit code. Standard
// output must be the startup text alone. A run that does not end within a minute, or
// that a signal kills (a sanitizer report, an abort), fails its row.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reliability/misuses.h"

extern char** environ;

namespace {

struct Row {
    std::string name;
    std::vector<std::string> args;  // after the program name, which is "quoril"
    std::string err;                // all of standard error
    int exitCode;
};

struct Outcome {
    std::string out, err;
    int exitCode = -1;     // 128 + n when ended by signal n
    bool timedOut = false;
};

// Reads both pipes until the child closes them, killing it at the deadline.
void drain(int outFd, int errFd, pid_t pid, Outcome& o)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* texts[2] = {&o.out, &o.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            o.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds, 2, int(left)) <= 0) continue;
        for (int k = 0; k < 2; k++) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[k]->append(buffer, size_t(n));
            } else {
                fds[k].fd = -1;
                open--;
            }
        }
    }
}

Outcome run(const std::vector<std::string>& args)
{
    std::vector<std::string> words{"quoril"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    Outcome o;
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return o;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid;
    const int spawned = posix_spawn(&pid, BAD_INPUT_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned == 0) {
        drain(outPipe[0], errPipe[0], pid, o);
        int status = 0;
        waitpid(pid, &status, 0);
        o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    close(outPipe[0]);
    close(errPipe[0]);
    return o;
}

std::string startupText()
{
    std::ifstream file(STARTUP_TEXT_FILE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// ---- expected texts, from the rules ----

std::string counts(int components, int signals)
{
    return "There are " + std::to_string(components) + " components.\nThere are " + std::to_string(signals) +
           " signals.\n";
}

std::string probeLine(unsigned long t, const std::string& decal, const std::string& place, const char* value)
{
    return "Time = " + std::to_string(t) + "  Probe for " + decal + " at " + place + "  Value = " + value + "\n";
}

// The sound circuit's probe lines: the switch puts out ZERO (XXX at 7, ZERO at 10);
// each press of a, typed once the circuit has settled at T, gives XXX at T + 7 and the
// other value at T + 10. A line is written only for times up to the stop time (0: none).
std::string soundTrace(int presses = 0, unsigned long stopTime = 0)
{
    std::string text;
    auto line = [&](unsigned long t, const char* value) {
        if (stopTime == 0 || t <= stopTime) text += probeLine(t, "a", "ab", value);
    };
    line(0, "UNINITIALIZED");
    line(7, "XXX");
    line(10, "ZERO");
    for (int k = 1; k <= presses; k++) {
        line(10UL * k + 7, "XXX");
        line(10UL * k + 10, k % 2 ? "ONE" : "ZERO");
    }
    return text;
}

std::string soundRun(int presses = 0, unsigned long stopTime = 0)
{
    return counts(2, 3) + soundTrace(presses, stopTime);
}

std::string repeated(const std::string& line, int n)
{
    std::string text;
    for (int k = 0; k < n; k++) text += line;
    return text;
}

std::string missingArgument(char option) { return std::string("quoril: option requires an argument -- ") + option + "\n"; }

std::string outsideTable(const char* n, char option)
{
    return std::string("quoril: flag number ") + n + " of -" + option + " is outside 0..15, nothing set\n";
}

std::string unbound(char c)
{
    return std::string("Keyboard input:  Character (char=") + c + ",int=" + std::to_string(int(c)) +
           ") with no corresponding component activation defined.\n";
}

std::string unmappedControl(int c) { return "Keyboard input:  Control character (int=" + std::to_string(c) + ") unmapped.\n"; }

const std::string haltedEnd = "The run is halted and no window is open to resume it; the run ends.\n";
const std::string noSuchElement = "Signal :: operator[] subscript out of range--\n";
const std::string notSingleWires = "Error--operator - arguments are not length = 1.\n";

std::string tooManyWires(const char* name, const char* n)
{
    return std::string("Signal ") + name + ": " + n + " wires requested, more than the 16777216 a circuit can have.\n";
}

// The words that make badInputCircuit commit misuse m, headless, then any others.
std::vector<std::string> misuse(Misuse m, std::vector<std::string> more = {})
{
    std::vector<std::string> words{"-X", "-u", "0", std::to_string(int(m))};
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Every option's values missing at the end of the command line, also after some of them.
void addMissingValueRows(std::vector<Row>& rows)
{
    for (char option : std::string("CcSFgKpPTuVWz")) {
        rows.push_back({std::string("missingValueOf_") + option,
                        {"-X", std::string("-") + option}, missingArgument(option) + soundRun(), 0});
    }
    const std::vector<std::vector<std::string>> partial = {
        {"-C", "1"}, {"-C", "1", "2"}, {"-c", "1", "2"}, {"-S", "1"}, {"-p", "1"},
        {"-u", "1"}, {"-z", "1"}, {"-z", "1", "2"}, {"-z", "1", "2", "3"}};
    for (const auto& words : partial) {
        std::vector<std::string> args{"-X"};
        args.insert(args.end(), words.begin(), words.end());
        rows.push_back({"missingLastValuesOf_" + words[0].substr(1) + std::to_string(words.size() - 1),
                        args, missingArgument(words[0][1]) + soundRun(), 0});
    }
}

void addCommandLineRows(std::vector<Row>& rows)
{
    const std::string forty(40, 'A');
    rows.insert(rows.end(), {
        // Text settings are cut to fit: 24 characters of -F, -K and -W, 19 of -g.
        {"overlongFunctionKeysAreCutTo24", {"-X", "-F", forty}, counts(2, 3) +
             repeated("Unused Function key F17\n", 24) + soundTrace(), 0},
        // The 25th character would lift the halt again; cut, the halted headless run ends at once.
        {"overlongCursorKeysAreCutTo24", {"-X", "-K", "3" + std::string(23, '2') + "3"}, counts(2, 3) + haltedEnd, 0},
        // Nothing could lift a slow-down without a window: 2^24 ms a pass is ignored.
        {"slowDownIgnoredHeadless", {"-X", "-K", std::string(24, '0'), "-P", "aa"}, soundRun(2), 0},
        {"overlongWindowLabel", {"-X", "-W", forty + forty}, soundRun(), 0},
        {"overlongGeometry", {"-X", "-g", "1000x900+100+50" + forty}, soundRun(), 0},
        {"overlongScriptedKeysAreAllTyped", {"-X", "-P", std::string(20001, 'a')}, soundRun(20001), 0},
        {"scriptedControlAndHighCharacters", {"-X", "-P", "\x01\x02\xe9q\x1a"},
         soundRun() + unmappedControl(2) + unmappedControl(-23) + unbound('q'), 0},
        // Flag numbers outside the tables: counted, nothing set.
        {"profFlagNumberAboveTable", {"-X", "-p", "16", "1"}, outsideTable("16", 'p') + soundRun(), 0},
        {"profFlagNumberNegative", {"-X", "-p", "-1", "1"}, outsideTable("-1", 'p') + soundRun(), 0},
        {"userFlagNumberAboveTable", {"-X", "-u", "16", "1"}, outsideTable("16", 'u') + soundRun(), 0},
        {"userFlagNumberNegative", {"-X", "-u", "-1", "1"}, outsideTable("-1", 'u') + soundRun(), 0},
        {"lastFlagNumbersOfTheTables", {"-X", "-p", "15", "7", "-u", "15", "0x10"}, soundRun(), 0},
        // Numbers that overflow saturate at the limits of their type.
        {"flagNumbersOverflow", {"-X", "-u", "99999999999", "1", "-p", "-99999999999", "1"},
         outsideTable("2147483647", 'u') + outsideTable("-2147483648", 'p') + soundRun(), 0},
        {"flagValuesOverflow", {"-X", "-p", "0", "0x7fffffffffffffffff", "-u", "1", "-99999999999999999999"},
         soundRun(), 0},
        {"coloursOverflow", {"-X", "-C", "99999999999", "-99999999999", "1e400", "-c", "256", "-1", "x",
                             "-S", "2147483648", "0", "0"}, soundRun(), 0},
        {"zoomCornersOverflow", {"-X", "-z", "99999999999", "-99999999999", "2147483648", "-2147483649"}, soundRun(), 0},
        // Stop times: huge ones saturate, negative ones mean none, a small one cuts the trace.
        {"hugeStopTime", {"-X", "-T", "99999999999999999999999"}, soundRun(), 0},
        {"largestStopTime", {"-X", "-T", "18446744073709551615"}, soundRun(), 0},
        {"negativeStopTime", {"-X", "-T", "-5"}, soundRun(), 0},
        {"hugeNegativeStopTime", {"-X", "-T", "-99999999999999999999999"}, soundRun(), 0},
        {"stopTimeCutsTheTrace", {"-X", "-T", "7", "-P", "a"}, soundRun(1, 7), 0},
        // Geometries (headless: read by no one) and zero-size zooms.
        {"zeroGeometry", {"-X", "-g", "0x0"}, soundRun(), 0},
        {"hugeGeometry", {"-X", "-g", "99999999999x99999999999+99999999999-99999999999"}, soundRun(), 0},
        {"emptyGeometry", {"-X", "-g", ""}, soundRun(), 0},
        {"zeroSizeZoom", {"-X", "-z", "10", "10", "10", "10"}, soundRun(), 0},
        {"zeroWidthZoom", {"-X", "-z", "100", "50", "100", "400"}, soundRun(), 0},
        // The scanner's own reports, and the words that end the options.
        {"unknownOptionsAreReported", {"-X", "-q", "-:", "-Xqt"},
         "quoril: illegal option -- q\nquoril: illegal option -- :\nquoril: illegal option -- q\n" + soundRun(), 0},
        {"doubleDashEndsTheOptions", {"-X", "--", "-q"}, soundRun(), 0},
        {"singleDashEndsTheOptions", {"-X", "-", "-q"}, soundRun(), 0},
    });
}

void addMisuseRows(std::vector<Row>& rows)
{
    const std::string zeroAtAa = probeLine(0, "Zero", "aa..ab", "ZERO");
    rows.insert(rows.end(), {
        // Signal operators.
        {"elementPastTheEnd", misuse(elementPastTheEnd), noSuchElement + "  -- Signal = x sub = 8\n", 1},
        {"elementBeforeTheStart", misuse(elementBeforeTheStart), noSuchElement + "  -- Signal = x sub = -1\n", 1},
        {"elementOfEmptySignal", misuse(elementOfEmptySignal), noSuchElement + "  -- Signal = e sub = 0\n", 1},
        {"runOfLongOperand", misuse(runOfLongOperand), notSingleWires, 1},
        {"runWithEmptyOperand", misuse(runWithEmptyOperand), notSingleWires, 1},
        {"slicesOutOfRangeAreReportedAndEmpty", misuse(slicesOutOfRange),
         "Signal member sub(int,int)--bad range: 8,0\nSource length = 8\n"
         "Signal member sub(int,int)--bad range: 1,-1\nSource length = 8\n" + counts(0, 10), 0},
        {"assignmentIsRefusedAndChangesNothing", misuse(assignment),
         "Assignment from SignalName = x to Signal Name = y not implemented.\n"
         "  Try to use initialization instead -- or talk to the Prof.\n" + counts(2, 4) +
             probeLine(0, "y", "ab", "UNINITIALIZED") + probeLine(7, "y", "ab", "XXX") + probeLine(10, "y", "ab", "ONE"),
         0},
        {"repetitionBelowOneIsEmpty", misuse(repetitionBelowOne), counts(0, 10), 0},
        // Requests beyond what a circuit can hold.
        {"hugeRepetition", misuse(hugeRepetition), "Signal One: cannot hold 1073741823 elements.\n", 1},
        {"hugeConcatenation", misuse(hugeConcatenation), "Signal One,One: cannot hold 33554432 elements.\n", 1},
        {"hugeSignal", misuse(hugeSignal), tooManyWires("huge", "4000000000"), 1},
        {"signalPastTheWireLimit", misuse(signalPastTheWireLimit), tooManyWires("big", "16777215"), 1},
        {"hugeMaskConstant", misuse(hugeMaskConstant), tooManyWires("k", "4000000000"), 1},
        {"hugeUnnamedConstant", misuse(hugeUnnamedConstant), tooManyWires("Annon", "4000000000"), 1},
        // Construction functions given wrong lengths.
        {"countedLengthFaultsAreAllReported", misuse(countedLengthFaults),
         "I/O length error--Adder  at aa dataIn.length = 5 out.length = 2\n"
         "I/O length error--Mux sel at ab dataIn.length = 7 controlIn.length = 2 out.length = 2\n"
         "Error--RegisterFile  at ad: I/O length error\n"
         " dataIn.length = 8 should match: 8\n"
         " controlIn.length = 10 should match: 8\n"
         " out.length = 12 should match: 16\n"
         "I/O length error--Rom boot at ae in.length = 3 words = 4 out.length = 8 bitsPerWord = 16"
         " allocatedBytesPerWord = 2\n"
         "4 Fatal Diagnostic(s)--Can't Continue.\n", 1},
        {"smallScaleFaultEndsTheBuildBeforeTheCount", misuse(countedFaultsThenSmallScaleFault),
         "I/O length error--Adder  at aa dataIn.length = 5 out.length = 2\n"
         "ERROR -- Tsb (Tri-state-buffer) at ba length error:  control.length = 1 in.length = 2 out.length = 1\n", 1},
        {"smallScaleFaultsStopAtTheFirst", misuse(smallScaleFaultsStopAtTheFirst),
         "ERROR -- And (vector) with inputs not divisible over outputs at aa length error:  in.length = 6"
         " out.length = 4\n", 1},
        {"byteProbeOfThreeWires", misuse(byteProbeOfThreeWires), counts(1, 3) +
             "ERROR -- Probe8 at aa length error: cannot has more than 8 inputs ,you have 3 inputs \n", 1},
        {"partitionedProbeWithoutSizes", misuse(partitionedProbeWithoutSizes),
         "ERROR--Partitioned Probe at aa with no partitionSize list, in.length = 4 -- can't continue.\n", 1},
        {"probeRowTooLong", misuse(probeRowTooLong),
         "ERROR -- ProbeH at aa length error:  in.length = 77 is more than the 76 places one row can name\n"
         "1 Fatal Diagnostic(s)--Can't Continue.\n", 1},
        // A Stop without its input does nothing; a compare of one input requests XXX.
        {"componentsMissingTheirInputs", misuse(componentsMissingTheirInputs), counts(3, 3) +
             probeLine(0, "m", "ac", "UNINITIALIZED") + probeLine(7, "m", "ac", "XXX"), 0},
        // Phases below -4 count as -4: each edge is XXX at once and the value 5 later,
        // so time moves on and the stop time ends the run.
        {"clockWithNegativeTimesStillAdvances", misuse(clockWithNegativeTimes, {"-T", "30"}),
         counts(2, 3) + probeLine(0, "m", "ab", "UNINITIALIZED") + probeLine(7, "m", "ab", "XXX") +
             probeLine(10, "m", "ab", "ZERO") + probeLine(10, "m", "ab", "XXX") + probeLine(15, "m", "ab", "ONE") +
             probeLine(15, "m", "ab", "XXX") + probeLine(20, "m", "ab", "ZERO") + probeLine(20, "m", "ab", "XXX") +
             probeLine(25, "m", "ab", "ONE") + probeLine(25, "m", "ab", "XXX") + probeLine(30, "m", "ab", "ZERO") +
             probeLine(30, "m", "ab", "XXX"), 0},
        // Position strings.
        {"emptyPositions", misuse(emptyPositions), counts(2, 2) +
             repeated("Screen_cell string has zero length.\n", 2) + probeLine(0, "Zero", "", "ZERO") +
             probeLine(0, "One", "", "ONE"), 0},
        {"emptyFields", misuse(emptyFields), counts(3, 2) +
             "Length zero field in schematic cell designation: aa..ab\n"
             "Length zero field in schematic cell designation: .ba\n"
             "Length zero field in schematic cell designation: ca.\n" +
             zeroAtAa + probeLine(0, "One", ".ba", "ONE") + probeLine(0, "Zero", "ca.", "ZERO"), 0},
        {"malformedField", misuse(malformedField), counts(1, 2) +
             "Malformed schematic cell designation: abc (component 0, Zero); its tile is the whole schematic\n" +
             probeLine(0, "Zero", "abc", "ZERO"), 0},
        {"noComponents", misuse(noComponents), counts(0, 5), 0},
    });
}

// Each refused size names the memory's position and both sizes, and stops the build;
// the sizes at the limits are built and run.
void addMemorySizeRows(std::vector<Row>& rows)
{
    const std::string limits = " should be within: 1..16777216";
    for (int k = 0; k < int(std::size(memorySizeRows)); k++) {
        const MemorySizeRow& m = memorySizeRows[k];
        const std::string words = std::to_string(m.words), width = std::to_string(m.width);
        std::string err;
        if (m.accepted)
            err = counts(1, 2 + m.width);
        else if (m.kind == romKind)
            err = "Size error--Rom mem at aa words = " + words + limits + " bitsPerWord = " + width +
                  " should be within: 1..256\n1 Fatal Diagnostic(s)--Can't Continue.\n";
        else
            err = std::string("Error--") + (m.kind == ramKind ? "Ram" : "RegisterFile") +
                  " mem at aa: size error\n numberOfWords = " + words + limits + "\n bitWordWidth = " + width +
                  " should be within: 1..256\n1 Fatal Diagnostic(s)--Can't Continue.\n";
        rows.push_back({std::string("memorySize_") + m.name, misuse(memorySize, {"-u", "1", std::to_string(k)}),
                        err, m.accepted ? 0 : 1});
    }
}

std::vector<Row> allRows()
{
    std::vector<Row> rows;
    addCommandLineRows(rows);
    addMissingValueRows(rows);
    addMisuseRows(rows);
    addMemorySizeRows(rows);
    return rows;
}

// The row's name stands for it in test names and failure messages.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class BadInput : public testing::TestWithParam<Row> {};

}  // namespace

TEST_P(BadInput, writesItsLinesAndEndsWithItsCode)
{
    const Row& row = GetParam();
    const Outcome o = run(row.args);
    ASSERT_FALSE(o.timedOut) << "the run did not end within a minute";
    EXPECT_EQ(o.err, row.err);
    EXPECT_EQ(o.exitCode, row.exitCode);
    EXPECT_EQ(o.out, startupText());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BadInput, testing::ValuesIn(allRows()),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });
