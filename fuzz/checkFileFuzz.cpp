// Fuzz target: the check-file parser (-A) on arbitrary text, and the run it drives. A
// small circuit without a clock (switches on a, b and w..z, gates, two signals named
// d) is built once, headless. Every input is parsed against it; the parsed arrays
// must stay inside the circuit's wires and the file's lines. An input without errors
// is then run as a check file: the circuit settles after every key, so every step is
// decided in a bounded number of passes, and the summary must count every step line
// once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "Check.h"
#include "Ph2.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Schmtc.h"
#include "Signal.h"
#include "Sim.h"
#include "cmdLine.h"
#include "ssiPh1.h"

namespace {

const std::size_t maxRunSteps = 400;   // longer inputs are parsed only, to keep runs quick

void buildCircuit()
{
    Signal a(1, "a"), b(1, "b"), v(4, "v"), c(1, "c"), d1(1, "d"), d2(1, "d");
    Switch(SD("aa", nullptr), a, 'a', Zero, "");
    Switch(SD("ab", nullptr), b, 'b', One, "");
    Switch(SD("ac", nullptr), v, 'w', Zero, "");
    And(SD("ba", nullptr), (a, b), c);
    Or(SD("bb", nullptr), v, d1);
    Not(SD("bc", nullptr), c, d2);
    Probe(SD("ca", nullptr), d2, "", 0, nullptr);
}

void elaborate()
{
    useXDisplay = 0;
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    buildCircuit();
    elaborateCircuit(true);
    std::cerr.rdbuf(err);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
}

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s\n--- check file:\n%s\n---\n", what, text.c_str());
    std::abort();
}

// Lines as the parser counts them: a last line without a line end counts too.
std::size_t linesOf(const std::string& text)
{
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); lines++) {
        const std::size_t end = text.find('\n', at);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

void checkArrays(const std::string& text)
{
    const std::size_t lines = linesOf(text);
    if (checkLineTexts.size() != lines || checkLineComments.size() != lines) fail("a line without its texts", text);
    for (const CheckPart& part : checkParts) {
        if (part.width < 1 || part.firstSerial < 2 || part.firstSerial + part.width > phaseTwo->numberOfSignals)
            fail("a part outside the circuit's wires", text);
        if (part.firstBit < 0 || std::size_t(part.firstBit + part.width) > checkExpectedBits.size())
            fail("a part outside the expected bits", text);
    }
    for (signed char v : checkExpectedBits)
        if (v != checkAnyValue && (v < ZERO || v > ONE)) fail("an expected bit that is no value", text);
    for (const CheckOp& o : checkOps) {
        if (o.line < 1 || std::size_t(o.line) > lines) fail("an operation outside the file's lines", text);
        if (o.firstPart < 0 || std::size_t(o.firstPart + o.numberOfParts) > checkParts.size())
            fail("an operation outside the parts", text);
        if ((o.kind == checkUntil || o.kind == checkExpect) && o.numberOfParts < 1)
            fail("a condition without parts", text);
    }
    if (!checkOps.empty() && !checkOps[0].startsLine) fail("the first operation does not start a line", text);
}

std::size_t stepLines()
{
    std::size_t n = 0;
    for (const CheckOp& o : checkOps) n += o.startsLine;
    return n;
}

// Runs the parsed steps as -A does and checks the summary's counts.
void runSteps(const std::string& text)
{
    std::ostringstream report;
    std::streambuf* out = std::cout.rdbuf(report.rdbuf());
    std::streambuf* err = std::cerr.rdbuf(nullptr);
    done = reStart = stallLevel = haltFlag = 0;
    checksPending = 1;
    phaseFour->run();
    finishChecks(phaseFour->time);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    const std::string summary = report.str().substr(report.str().rfind("fuzz.chk: "));
    unsigned long passed = 0, failed = 0;
    if (std::sscanf(summary.c_str(), "fuzz.chk: %lu passed, %lu failed", &passed, &failed) != 2)
        fail("no summary", text);
    if (passed + failed != stepLines()) fail("the summary does not count every step", text);
    if (checksPending) fail("steps left after the run", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool built = false;
    if (!built) {
        elaborate();
        checkFileName = "fuzz.chk";
        built = true;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ostringstream errors;
    const int numberOfErrors = parseChecks(text, "fuzz.chk", errors);
    checkArrays(text);
    if ((numberOfErrors == 0) != errors.str().empty()) fail("errors counted and written differ", text);
    if (numberOfErrors == 0 && checkOps.size() <= maxRunSteps) runSteps(text);
    return 0;
}
