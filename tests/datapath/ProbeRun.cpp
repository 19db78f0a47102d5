// Child-process runner and probe-line parser shared by the datapath tests.
#include "ProbeRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

// Runs a program as a child process and turns its standard error into lookups by decal.
// runHeadless starts the child, drains the pipe to its end, collects the exit status and then
// parses the text line by line into the maps that value and word read. keysFor works the other
// way, turning a number into the key presses to send.
std::string ProbeRun::value(const std::string& decal) const
{
    auto it = last.find(decal);
    return it == last.end() ? std::string() : it->second;
}

long ProbeRun::word(const std::string& name, int width) const
{
    long w = 0;
    // Starts at the top bit and shifts left, so ONE, ZERO, ONE builds 1, 2, 5.
    for (int i = width - 1; i >= 0; i--) {
        std::string v = value(name + "[" + std::to_string(i) + "]");
        if (v != "ONE" && v != "ZERO") return -1;
        w = (w << 1) | (v == "ONE" ? 1 : 0);
    }
    return w;
}

// "Time = 120  Probe for R0[3] at aa-ah.1w  Value = ONE"
static void parseProbeLine(const std::string& line, ProbeRun& run)
{
    static const std::string probeFor = "  Probe for ";
    static const std::string valueIs = "  Value = ";
    if (line.compare(0, 7, "Time = ") != 0) return;
    std::string::size_type p = line.find(probeFor);
    std::string::size_type v = line.rfind(valueIs);
    if (p == std::string::npos || v == std::string::npos || v < p) return;
    std::string place = line.substr(p + probeFor.size(), v - p - probeFor.size());
    // Splits "R0[3] at aa-ah.1w" into the decal R0[3] and the position aa-ah.1w.
    std::string::size_type at = place.rfind(" at ");
    if (at == std::string::npos) return;
    std::string decal = place.substr(0, at);
    // Lines arrive in the order written, so overwriting leaves the final value.
    run.last[decal] = line.substr(v + valueIs.size());
    run.place[decal] = place.substr(at + 4);
    run.lineCount[decal]++;
}

static std::string readAll(int fd)
{
    std::string text;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    return text;
}

// Standard output goes to /dev/null, standard error into the pipe.
static pid_t startChild(const std::vector<std::string>& words, int errPipe[2])
{
    pid_t pid = fork();
    // The parent returns here, also with -1 when fork fails; the child never returns from this
    // function.
    if (pid != 0) return pid;
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    std::FILE* devNull = std::fopen("/dev/null", "r+");
    if (devNull) {
        dup2(fileno(devNull), 0);
        dup2(fileno(devNull), 1);
    }
    dup2(errPipe[1], 2);
    close(errPipe[0]);
    close(errPipe[1]);
    // The alarm survives execv, and its signal ends a program that does not handle it.
    alarm(120);  // a hung run fails instead of blocking the suite
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffered output copied from
    // the test process.
    _exit(127);
}

ProbeRun runHeadless(const std::string& program, const std::string& keys,
                     const std::vector<std::string>& extra)
{
    std::vector<std::string> words{program, "-X", "-P", keys};
    words.insert(words.end(), extra.begin(), extra.end());
    ProbeRun run;
    int errPipe[2];
    if (pipe(errPipe) != 0) return run;
    pid_t pid = startChild(words, errPipe);
    // While the parent holds a write end, readAll would never see the end of the pipe.
    close(errPipe[1]);
    // Reading comes before waitpid because a child that fills the pipe blocks until someone reads.
    run.errText = readAll(errPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // exitCode keeps its -1 here, so a failed fork cannot pass for a normal exit.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream lines(run.errText);
    for (std::string line; std::getline(lines, line);) parseProbeLine(line, run);
    return run;
}

std::string keysFor(unsigned value, const std::string& keys)
{
    std::string typed;
    int width = int(keys.size());
    for (int i = width - 1; i >= 0; i--)
        if (value >> i & 1u) typed += keys[width - 1 - i];
    return typed;
}

std::string keysFor(unsigned value, char firstKey, int width)
{
    std::string keys;
    for (int i = 0; i < width; i++) keys += char(firstKey + i);
    return keysFor(value, keys);
}
