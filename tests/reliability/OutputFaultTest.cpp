// Results that cannot be written, and runs ended by a signal: circuit programs run in
// child processes with their standard streams and waveform file sent where a fault
// happens (a full device, a closed descriptor, a file-size limit, a reader that goes
// away), or stopped by a signal in the middle of a headless run. Each row states the
// exit status and the lines standard error must hold; a waveform that was written must
// still be a complete dump up to the time the run ended.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../vcd/VcdRead.h"

namespace fs = std::filesystem;

namespace {

// Where a standard stream of the child goes.
enum class Sink { pipe, devFull, closed };

// What the test does to the running child once it has written this much on
// standard error: nothing, send it a signal, or stop reading (and close) the pipe.
enum class Act { nothing, signal, closeErrPipe };

struct ChildSetup {
    std::vector<std::string> argv;
    Sink out = Sink::pipe;
    Sink err = Sink::pipe;
    long fileSizeLimit = -1;       // bytes, for ulimit -f; -1 none
    Act act = Act::nothing;
    int signal = 0;
    std::size_t actAfter = 0;      // bytes of standard error before acting
};

struct Outcome {
    std::string out, err;
    int exitCode = -1;             // 128 + n when ended by signal n
    bool timedOut = false;
};

void sendTo(int fd, Sink sink, int pipeEnd)
{
    if (sink == Sink::closed) {
        close(fd);
    } else if (sink == Sink::devFull) {
        const int f = open("/dev/full", O_WRONLY);
        dup2(f, fd);
        close(f);
    } else {
        dup2(pipeEnd, fd);
    }
}

[[noreturn]] void startChild(const ChildSetup& s, int outPipe[2], int errPipe[2])
{
    std::vector<char*> argv;
    for (const std::string& w : s.argv) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    sendTo(1, s.out, outPipe[1]);
    sendTo(2, s.err, errPipe[1]);
    for (int fd : {in, outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        if (fd > 2) close(fd);
    if (s.fileSizeLimit >= 0) {
        const rlimit limit = {rlim_t(s.fileSizeLimit), rlim_t(s.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    signal(SIGPIPE, SIG_DFL);
    execv(argv[0], argv.data());
    _exit(127);
}

// Reads both pipes until the child closes them (or the test closes standard error's),
// acting once, and kills the child at the deadline.
void drain(int fds[2], pid_t pid, const ChildSetup& s, Outcome& o)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string* texts[2] = {&o.out, &o.err};
    bool acted = s.act == Act::nothing;
    while (fds[0] >= 0 || fds[1] >= 0) {
        if (!acted && o.err.size() >= s.actAfter) {
            acted = true;
            if (s.act == Act::signal) kill(pid, s.signal);
            if (s.act == Act::closeErrPipe) {
                close(fds[1]);
                fds[1] = -1;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            o.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd p[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
        if (poll(p, 2, int(left)) <= 0) continue;
        for (int k = 0; k < 2; k++) {
            if (fds[k] < 0 || !(p[k].revents & (POLLIN | POLLHUP))) continue;
            char buffer[65536];
            const ssize_t n = read(fds[k], buffer, sizeof buffer);
            if (n > 0) {
                texts[k]->append(buffer, std::size_t(n));
            } else {
                close(fds[k]);
                fds[k] = -1;
            }
        }
    }
    for (int k = 0; k < 2; k++)
        if (fds[k] >= 0) close(fds[k]);
}

Outcome run(const ChildSetup& s)
{
    Outcome o;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return o;
    const pid_t pid = fork();
    if (pid == 0) startChild(s, outPipe, errPipe);
    close(outPipe[1]);
    close(errPipe[1]);
    int fds[2] = {outPipe[0], errPipe[0]};
    drain(fds, pid, s, o);
    int status = 0;
    waitpid(pid, &status, 0);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return o;
}

// A private directory for one test's files, removed with everything in it.
struct TempDir {
    fs::path path;
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "quoril-faults.XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

int linesEqualTo(const std::string& text, const std::string& line)
{
    std::istringstream lines(text);
    int n = 0;
    for (std::string l; std::getline(lines, l);) n += l == line;
    return n;
}

std::string faultsOf(const VcdFile& f)
{
    std::string text;
    for (const std::string& s : f.faults) text += s + "\n";
    return text;
}

// The time of the last probe line ("Time = t  Probe for ...") on standard error.
unsigned long lastProbeTime(const std::string& err)
{
    unsigned long t = 0;
    std::istringstream lines(err);
    for (std::string l; std::getline(lines, l);)
        if (l.compare(0, 7, "Time = ") == 0) t = std::strtoul(l.c_str() + 7, nullptr, 10);
    return t;
}

// ---- results that cannot be written ----

const std::string datapathKeys = "'////////";

struct FaultRow {
    const char* name;
    Sink out, err;
    bool waveform;              // -V into the test's file
    const char* waveformFile;   // instead of the test's file
    long fileSizeLimit;
    int exitCode;
    const char* line;           // on standard error exactly once; null: nothing but the run's lines
};

const FaultRow faultRows[] = {
    {"soundRunEndsWithZero", Sink::pipe, Sink::pipe, true, nullptr, -1, 0, nullptr},
    {"waveformOnFullDevice", Sink::pipe, Sink::pipe, false, "/dev/full", -1, 1,
     "Cannot write waveform file /dev/full: No space left on device"},
    {"waveformCutByFileSizeLimit", Sink::pipe, Sink::pipe, true, nullptr, 5000, 1,
     "Cannot write waveform file @: File too large"},
    {"standardOutputOnFullDevice", Sink::devFull, Sink::pipe, false, nullptr, -1, 1,
     "Cannot write standard output: No space left on device"},
    {"standardOutputClosed", Sink::closed, Sink::pipe, false, nullptr, -1, 1,
     "Cannot write standard output: Bad file descriptor"},
    {"standardOutputClosedWithWaveform", Sink::closed, Sink::pipe, true, nullptr, -1, 1,
     "Cannot write standard output: Bad file descriptor"},
    {"standardErrorOnFullDevice", Sink::pipe, Sink::devFull, false, nullptr, -1, 1, nullptr},
    {"standardErrorClosed", Sink::pipe, Sink::closed, false, nullptr, -1, 1, nullptr},
    {"standardErrorClosedWithWaveform", Sink::pipe, Sink::closed, true, nullptr, -1, 1, nullptr},
};

void PrintTo(const FaultRow& row, std::ostream* os) { *os << row.name; }

class OutputFault : public testing::TestWithParam<FaultRow> {};

// The row's waveform, when it went to the test's file and was not cut, is a complete
// dump of the run, untouched by anything meant for the standard streams.
TEST_P(OutputFault, isReportedOnceAndEndsWithItsStatus)
{
    const FaultRow& row = GetParam();
    TempDir dir;
    const std::string wave = dir.file("wave.vcd");
    ChildSetup s;
    s.argv = {DATAPATH_PROGRAM, "-X", "-P", datapathKeys};
    if (row.waveform || row.waveformFile)
        s.argv.insert(s.argv.end(), {"-V", row.waveformFile ? row.waveformFile : wave});
    s.out = row.out;
    s.err = row.err;
    s.fileSizeLimit = row.fileSizeLimit;
    const Outcome o = run(s);
    ASSERT_FALSE(o.timedOut);
    EXPECT_EQ(o.exitCode, row.exitCode) << o.err;
    if (row.line) {
        std::string line = row.line;
        if (line.find('@') != std::string::npos) line.replace(line.find('@'), 1, wave);
        EXPECT_EQ(linesEqualTo(o.err, line), 1) << o.err;
    } else if (row.err == Sink::pipe) {
        EXPECT_EQ(o.err.find("Cannot"), std::string::npos) << o.err;
    }
    if (row.err == Sink::pipe) {
        EXPECT_NE(o.err.find("Value = "), std::string::npos) << "no probe lines";
    }
    if (row.out == Sink::pipe) {
        EXPECT_NE(o.out.find("F10 Exit"), std::string::npos) << "no startup text";
    }
    if (row.waveform && row.fileSizeLimit < 0) {
        const std::string text = readTextFile(wave);
        const VcdFile dump = readVcd(text);
        EXPECT_EQ(faultsOf(dump), "");
        EXPECT_EQ(text.find("There are"), std::string::npos) << "standard error went into the file";
        EXPECT_GT(dump.lastTime, 600u);
    }
    if (row.fileSizeLimit >= 0) {
        EXPECT_EQ(fs::file_size(wave), std::uintmax_t(row.fileSizeLimit));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OutputFault, testing::ValuesIn(faultRows),
                         [](const testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.name); });

// The help is the result of -h: lost on a full standard error, it ends with 1.
TEST(OutputFaultOfHelp, helpOnFullStandardErrorEndsWithOne)
{
    for (Sink err : {Sink::pipe, Sink::devFull}) {
        ChildSetup s;
        s.argv = {DATAPATH_PROGRAM, "-h"};
        s.err = err;
        const Outcome o = run(s);
        ASSERT_FALSE(o.timedOut);
        EXPECT_EQ(o.exitCode, err == Sink::pipe ? 0 : 1) << o.err;
    }
}

// ---- runs ended by a signal ----

struct SignalRow {
    const char* name;
    int signal;
    Act act;
    const char* line;   // the last line on standard error; null when it is gone
};

const SignalRow signalRows[] = {
    {"interrupt", SIGINT, Act::signal, "Signal SIGINT received; the run ends."},
    {"terminate", SIGTERM, Act::signal, "Signal SIGTERM received; the run ends."},
    {"hangUp", SIGHUP, Act::signal, "Signal SIGHUP received; the run ends."},
    {"readerOfStandardErrorGone", SIGPIPE, Act::closeErrPipe, nullptr},
};

void PrintTo(const SignalRow& row, std::ostream* os) { *os << row.name; }

class EndingSignal : public testing::TestWithParam<SignalRow> {};

// The blinker's clock never lets a headless run settle: the signal ends it. The dump
// is complete up to the time the run ended, which is at least the last probe line's.
TEST_P(EndingSignal, completesTheWaveformAndEndsWith128PlusN)
{
    const SignalRow& row = GetParam();
    TempDir dir;
    const std::string wave = dir.file("wave.vcd");
    ChildSetup s;
    s.argv = {BLINKER_PROGRAM, "-X", "-V", wave};
    s.act = row.act;
    s.signal = row.signal;
    s.actAfter = 200000;
    const Outcome o = run(s);
    ASSERT_FALSE(o.timedOut);
    EXPECT_EQ(o.exitCode, 128 + row.signal) << o.err.substr(o.err.size() > 500 ? o.err.size() - 500 : 0);
    if (row.line) {
        ASSERT_FALSE(o.err.empty());
        const std::string last = o.err.substr(o.err.rfind('\n', o.err.size() - 2) + 1);
        EXPECT_EQ(last, std::string(row.line) + "\n");
    }
    const std::string text = readTextFile(wave);
    VcdFile dump = readVcd(text);
    EXPECT_EQ(faultsOf(dump), "");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_GE(dump.lastTime, lastProbeTime(o.err));
    EXPECT_GT(dump.lastTime, 1000u);
    EXPECT_GT(dump.changes["clk"].size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Table, EndingSignal, testing::ValuesIn(signalRows),
                         [](const testing::TestParamInfo<SignalRow>& info) { return std::string(info.param.name); });

}  // namespace
