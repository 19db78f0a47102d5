// Vcd: writes the Value Change Dump of option -V. Owns the open file, its output
// buffer and the per-variable tables built from PhaseTwo's signal groups at the first
// time-0 dump; the run loop reaches it only through the hooks declared in Vcd.h.
#include "Vcd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <vector>

#include "Ph2.h"
#include "Ph3.h"
#include "Sim.h"

const char* vcdFileName = nullptr;
int vcdDumping = 0;

// Blanks and control characters would end a reference name early.
static std::string referenceName(const char* name)
{
    std::string ref(name);
    for (char& c : ref)
        if ((unsigned char)c <= ' ' || c == 127) c = '_';
    return ref.empty() ? std::string("_") : ref;
}

std::vector<std::string> waveformNames()
{
    const PhaseTwo& p2 = *phaseTwo;
    std::vector<std::string> names(std::size_t(p2.numberOfSignalGroups));
    std::map<std::string, int> holders;
    for (int g = 0; g < p2.numberOfSignalGroups; g++) {
        if (p2.groupFirstSerial[g] <= 1) continue;  // Zero and One
        names[std::size_t(g)] = referenceName(p2.groupNames[g]);
        holders[names[std::size_t(g)]]++;
    }
    for (int g = 0; g < p2.numberOfSignalGroups; g++)
        if (!names[std::size_t(g)].empty() && holders[names[std::size_t(g)]] > 1) names[std::size_t(g)] += "_" + std::to_string(p2.groupFirstSerial[g]);
    return names;
}

namespace {

// ---- the file and its buffer ----

std::string fileName;        // the file being written (numbered after a restart)
std::string scopeName;       // the program's name
int fd = -1;
int restarts = 0;            // files begun after the first
char buffer[1 << 18];
std::size_t used = 0;

void reportFault(const char* what, const std::string& name)
{
    std::cerr << what << " waveform file " << name << ": " << std::strerror(errno) << std::endl;
}

void closeFile()
{
    if (fd >= 0) close(fd);
    fd = -1;
    vcdDumping = 0;
}

// A file that cannot take the data is reported once; the run goes on without a dump.
void writeOut()
{
    std::size_t done = 0;
    while (fd >= 0 && done < used) {
        const ssize_t n = write(fd, buffer + done, used - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n == 0 || errno != EINTR) {
            if (n == 0) errno = EIO;
            reportFault("Cannot write", fileName);
            closeFile();
        }
    }
    used = 0;
}

void put(char c)
{
    if (used == sizeof buffer) writeOut();
    buffer[used++] = c;
}

void put(const std::string& text)
{
    for (char c : text) put(c);
}

// v written in the given base with the digits zero, zero + 1, ...
void putDigits(unsigned long v, unsigned base, char zero)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char(zero + v % base);
        v /= base;
    } while (v > 0);
    while (n > 0) put(digits[--n]);
}

void putNumber(unsigned long v) { putDigits(v, 10, '0'); }

// Identifier codes: variable k in base 94 over the printable characters ! to ~.
void putId(int k) { putDigits(static_cast<unsigned long>(k), 94, '!'); }

int createFile(const std::string& name)
{
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return 0;
    fileName = name;
    vcdDumping = 1;
    return 1;
}

// ---- the variables ----

// Per variable k: its signal group and reference name. Per wire s: its variable
// (-1 for Zero and One) and the value character last written.
int variablesBuilt = 0;
std::vector<int> groupOfVariable;
std::vector<std::string> variableName;
std::vector<int> variableOfWire;
std::vector<char> written;
// Variables marked during the present time step, each once.
std::vector<char> dirty;
std::vector<int> dirtyVariables;
std::size_t numberOfDirty = 0;
unsigned long pendingTime = 0;   // the time of the marked changes
unsigned long writtenTime = 0;   // the time of the last #time line

char valueChar(SignalValue v)
{
    switch (v) {
    case ZERO: return '0';
    case ONE: return '1';
    case HIZ: return 'z';
    default: return 'x';  // XXX, UNINITIALIZED
    }
}

void buildVariables()
{
    const PhaseTwo& p2 = *phaseTwo;
    variableOfWire.assign(std::size_t(p2.numberOfSignals), -1);
    written.assign(std::size_t(p2.numberOfSignals), 'x');
    const std::vector<std::string> names = waveformNames();
    for (int g = 0; g < p2.numberOfSignalGroups; g++) {
        if (names[std::size_t(g)].empty()) continue;  // Zero and One
        const int k = int(groupOfVariable.size());
        groupOfVariable.push_back(g);
        variableName.push_back(names[std::size_t(g)]);
        for (int i = 0; i < p2.groupWidth[g]; i++) variableOfWire[std::size_t(p2.groupFirstSerial[g] + i)] = k;
    }
    dirty.assign(variableName.size(), 0);
    dirtyVariables.assign(variableName.size(), 0);
    variablesBuilt = 1;
}

// Takes the variable's present values; 1 when one differs from the last written.
int takeValues(int k)
{
    const int g = groupOfVariable[std::size_t(k)];
    const int first = phaseTwo->groupFirstSerial[g];
    int changed = 0;
    for (int s = first; s < first + phaseTwo->groupWidth[g]; s++) {
        const char c = valueChar(phaseThree->currentSignals[s]);
        if (c != written[std::size_t(s)]) {
            written[std::size_t(s)] = c;
            changed = 1;
        }
    }
    return changed;
}

// "1!" for one bit, "b0101 !" for a vector, highest element first.
void putValue(int k)
{
    const int g = groupOfVariable[std::size_t(k)];
    const int first = phaseTwo->groupFirstSerial[g];
    const int width = phaseTwo->groupWidth[g];
    if (width == 1) {
        put(written[std::size_t(first)]);
    } else {
        put('b');
        for (int s = first + width - 1; s >= first; s--) put(written[std::size_t(s)]);
        put(' ');
    }
    putId(k);
    put('\n');
}

void putTime(unsigned long t)
{
    put('#');
    putNumber(t);
    put('\n');
    writtenTime = t;
}

// The marked variables whose values differ from the last written, under the time
// of their changes.
void writePending()
{
    for (std::size_t i = 0; i < numberOfDirty; i++) {
        const int k = dirtyVariables[i];
        dirty[std::size_t(k)] = 0;
        if (!takeValues(k)) continue;
        if (writtenTime != pendingTime) putTime(pendingTime);
        putValue(k);
    }
    numberOfDirty = 0;
}

void putDeclarations()
{
    for (std::size_t k = 0; k < variableName.size(); k++) {
        const int width = phaseTwo->groupWidth[groupOfVariable[k]];
        put("$var wire " + std::to_string(width) + " ");
        putId(int(k));
        put(" " + variableName[k]);
        if (width > 1) put(" [" + std::to_string(width - 1) + ":0]");
        put(" $end\n");
    }
}

void putHeader()
{
    put("$comment\n  Quoril waveform of " + scopeName);
    if (restarts > 0) put(", after restart " + std::to_string(restarts));
    put(".\n  Values: 0 ZERO, 1 ONE, z HIZ, x both XXX and UNINITIALIZED.\n"
        "  One simulated time unit is written as 1 ns.\n$end\n"
        "$timescale 1 ns $end\n");
    put("$scope module " + scopeName + " $end\n");
    putDeclarations();
    put("$upscope $end\n$enddefinitions $end\n");
}

// Whatever was dumped before an early exit stays in the file.
void flushAtExit()
{
    if (vcdDumping) vcdFlush();
}

}  // namespace

void vcdCreate(const char* programPath)
{
    const char* slash = std::strrchr(programPath, '/');
    static int exitHandlerSet = 0;
    scopeName = referenceName(slash ? slash + 1 : programPath);
    closeFile();
    if (!createFile(vcdFileName)) {
        reportFault("Cannot create", vcdFileName);
        std::exit(1);
    }
    if (!exitHandlerSet) std::atexit(flushAtExit);
    exitHandlerSet = 1;
}

void vcdBeginFile()
{
    if (!variablesBuilt) buildVariables();
    putHeader();
    putTime(0);
    put("$dumpvars\n");
    for (std::size_t k = 0; k < variableName.size(); k++) {
        takeValues(int(k));
        putValue(int(k));
    }
    put("$end\n");
    pendingTime = 0;
}

void vcdChange(int s, unsigned long t)
{
    if (t > pendingTime) {  // time never goes back within one file
        writePending();
        pendingTime = t;
    }
    const int k = variableOfWire[std::size_t(s)];
    if (k < 0 || dirty[std::size_t(k)]) return;
    dirty[std::size_t(k)] = 1;
    dirtyVariables[numberOfDirty++] = k;
}

void vcdFlush()
{
    writePending();
    writeOut();
}

void vcdEndFile(unsigned long t)
{
    writePending();
    if (t > writtenTime) putTime(t);
    writeOut();
    closeFile();
}

void vcdNextFile(unsigned long t)
{
    vcdEndFile(t);
    restarts++;
    const std::string next = vcdNumberedFileName(vcdFileName, restarts);
    if (!createFile(next)) reportFault("Cannot create", next);
}

std::string vcdNumberedFileName(const std::string& name, int n)
{
    const std::string::size_type slash = name.rfind('/');
    const std::string::size_type base = slash == std::string::npos ? 0 : slash + 1;
    std::string::size_type dot = name.rfind('.');
    // A dot that begins the last part (".vcd") starts no extension.
    if (dot == std::string::npos || dot <= base) dot = name.size();
    return name.substr(0, dot) + "." + std::to_string(n) + name.substr(dot);
}
