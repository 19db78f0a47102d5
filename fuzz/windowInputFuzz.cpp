// Fuzz target: the window's input decisions, without a server. A small circuit (two
// switches, a pulser, a module with a gate inside and a probe two levels down) is built
// once, headless, and the window's arithmetic is set as a 1025 by 825 window has it.
// The input is a sequence of operations: a window event as checkEvent classifies it
// (any event type and key value, or a pointer event inside the window) acted on through
// actOnWindowEvent, or one character of the -F, -K or -P replays. Every input starts
// from the same state: the run initialised at time 0, the display flags, level, speed
// and view as at program start, and no pointer zone picked.
// After every operation the detail level must lie within 1..max, every flag be 0 or 1,
// the stall level within 0..30 and the view have a width and a height; every line
// written must be one of the reports of the key and event dispatch, for a code that
// has no action, or the kernel's report of a request that would overtake another. The build's sanitizers halt at any float cast out of range, division
// by zero or overflow in the view and sub-window arithmetic.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "FandCOp.h"
#include "Ph2.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Schmtc.h"
#include "Signal.h"
#include "Sim.h"
#include "Window.h"
#include "WindowIn.h"
#include "cmdLine.h"
#include "ssiPh1.h"

namespace {

const int windowWidth = 1025, windowHeight = 825;
const char boundKeys[] = "abp";   // the keys of the circuit's switches and pulser

void buildCircuit()
{
    Signal a(1, "a"), b(1, "b"), p(1, "p"), m(1, "m");
    Switch(SD("aa", nullptr), a, 'a', Zero, "");
    Switch(SD("ab", nullptr), b, 'b', One, "");
    Pulser(SD("ac", nullptr), p, 'p', 20, Zero);
    Probe(SD("ad", nullptr), p, "", 0, nullptr);
    SD box("ba", nullptr);
    Module(box, (a, b), m);
    And(SD(box, "aa", nullptr), (a, b), m);
    Probe(SD(SD(box, "ab", nullptr), "aa", nullptr), m, "", 0, nullptr);
}

// The phases as Sim creates them, without a display.
void elaborate()
{
    useXDisplay = 0;
    buildCircuit();
    elaborateCircuit(true);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
}

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s\n--- text written:\n%s---\n", what, text.c_str());
    std::abort();
}

// Program start, then time 0 of the run: the queue emptied, the sources' initial
// values requested, and the pointer state cleared through the dispatch itself (a
// corner at (0, 0) in two-click mode, then a button-1 release).
void startOver()
{
    PhaseFive& p = *phaseFive;
    p.superProbeSelect = 0;
    p.currentGraphicDisplayLevel = 1;
    p.interconnectFlag = p.labelGateFlag = p.drawComponentLeadsFlag = 1;
    p.labelLinesFlag = 0;
    displayTimeFlag = connectMuxOnlyFlag = 0;
    done = reStart = stallLevel = haltFlag = 0;
    Windex& w = *p.windexPointer;
    w.xPixels = windowWidth;
    w.yPixels = windowHeight;
    w.resetView();
    w.setSubWin();
    p.newWindowingMode = 0;
    actOnWindowEvent(8, packPointer(1, 0, 0));
    actOnWindowEvent(9, packPointer(1, 0, 0));
    p.newWindowingMode = 1;
    phaseFour->runInitialize();
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        if (phaseTwo->xEventTriggered[c]) phaseTwo->xEventTriggered[c](c);
}

bool isFlag(int v)
{
    return v == 0 || v == 1;
}

void checkState(const std::string& text)
{
    const PhaseFive& p = *phaseFive;
    const int level = p.currentGraphicDisplayLevel;
    if (level < 1 || level > phaseTwo->maxGraphicDisplayLevel) fail("detail level out of range", text);
    for (int flag : {p.superProbeSelect, p.newWindowingMode, p.interconnectFlag, p.labelGateFlag,
                     p.drawComponentLeadsFlag, p.labelLinesFlag, displayTimeFlag, connectMuxOnlyFlag,
                     done, reStart, haltFlag})
        if (!isFlag(flag)) fail("a flag is neither 0 nor 1", text);
    if (stallLevel < 0 || stallLevel > maxStallLevel) fail("stall level out of range", text);
    const Windex& w = *p.windexPointer;
    if (w.viewXs == w.viewXe || w.viewYs == w.viewYe) fail("the view has no width or no height", text);
    if (w.xPixels != windowWidth || w.yPixels != windowHeight) fail("the window size changed", text);
}

// A decimal int at t[at..], as the streams write it; its length, 0 when there is none.
size_t number(const std::string& t, size_t at, int& value)
{
    size_t end = at + (at < t.size() && t[at] == '-');
    while (end < t.size() && end - at < 12 && t[end] >= '0' && t[end] <= '9') end++;
    const std::string digits = t.substr(at, end - at);
    if (digits.empty() || digits == "-") return 0;
    const long long v = std::strtoll(digits.c_str(), nullptr, 10);
    if (v < INT32_MIN || v > INT32_MAX || std::to_string(v) != digits) return 0;
    value = static_cast<int>(v);
    return end - at;
}

// A fixed text at t[at..]; its length, 0 when it is not there.
size_t literal(const std::string& t, size_t at, const char* s)
{
    const size_t n = std::strlen(s);
    return t.compare(at, n, s) == 0 ? n : 0;
}

// "<head><number><tail>" at t[at..]; its length, 0 when it is not there.
size_t numbered(const std::string& t, size_t at, const char* head, int& n, const char* tail)
{
    size_t k = literal(t, at, head);
    if (k == 0) return 0;
    const size_t d = number(t, at + k, n);
    if (d == 0) return 0;
    k += d;
    const size_t e = literal(t, at + k, tail);
    return e == 0 ? 0 : k + e;
}

bool functionKeyUsed(int code)
{
    for (int used : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 24, 27, 29, 31, 33, 35, 37})
        if (code == used) return true;
    return false;
}

// The kernel's three-line report when a key's request would overtake an event already
// scheduled for the source's wire (keys typed at one time, the time standing at 0 here).
size_t timeWarpLength(const std::string& t, size_t at)
{
    static const std::regex report(
        "TIME WARP  sigNr = [0-9]+ sigName = [abp]\\[0\\]\n"
        " already sked to become (ZERO|UNINITIALIZED|XXX|HIZ|ONE) at time = [0-9]+, which was queued at time = 0\n"
        "  Now scheduling to become (ZERO|UNINITIALIZED|XXX|HIZ|ONE) at time = [0-9]+\\.  Now Queueing-time = 0\n");
    std::smatch m;
    const std::string rest = t.substr(at, 400);
    return std::regex_search(rest, m, report, std::regex_constants::match_continuous) ? size_t(m.length(0)) : 0;
}

// The length of the report at t[at..], 0 when none begins there. The character
// report carries the byte of its code itself, which may be any byte, a line end too.
size_t reportLength(const std::string& t, size_t at)
{
    if (t.compare(at, 9, "TIME WARP") == 0) return timeWarpLength(t, at);
    int n = 0, k = 0;
    size_t len = numbered(t, at, "Unused Function key F", n, "\n");
    if (len) return functionKeyUsed(n) ? 0 : len;
    len = numbered(t, at, "Unused Cursor key = ", n, "\n");
    if (len) return n >= 0 && n <= 3 ? 0 : len;
    len = numbered(t, at, "Keyboard input:  Control character (int=", n, ") unmapped.\n");
    if (len) return n > 31 || n == 1 || n == 12 || n == 13 || n == 14 || n == 26 ? 0 : len;
    len = numbered(t, at, "Unused EventType = ", n, " keyChar = ");
    if (len) {
        const size_t digits = number(t, at + len, k);
        const bool used = n == 0 || n == 1 || n == 2 || n == 3 || n == 8 || n == 9 || n == 10;
        if (digits == 0 || used || literal(t, at + len + digits, "\n") == 0) return 0;
        return len + digits + 1;
    }
    static const char head[] = "Keyboard input:  Character (char=";
    len = literal(t, at, head);
    if (len == 0 || at + len >= t.size()) return 0;
    const char shown = t[at + len];
    const size_t rest = numbered(t, at + len + 1, ",int=", n,
                                 ") with no corresponding component activation defined.\n");
    if (rest == 0 || n <= 31 || shown != static_cast<char>(n)) return 0;
    for (const char* key = boundKeys; *key; key++)
        if (n == *key) return 0;   // a bound key operates its component
    return len + 1 + rest;
}

void checkLines(const std::string& t)
{
    for (size_t at = 0; at < t.size();) {
        const size_t n = reportLength(t, at);
        if (n == 0) fail("a line that is no report of the key and event dispatch", t);
        at += n;
    }
}

// One operation of the input.
void operate(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {   // any pair, the event type mostly one that exists
        const int type = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 11) : in.ConsumeIntegral<int>();
        actOnWindowEvent(type, in.ConsumeIntegral<int>());
        break;
    }
    case 1: {   // a press, release or drag inside the window, buttons 0..5
        static const int types[3] = {8, 9, 10};
        const int type = types[in.ConsumeIntegralInRange(0, 2)];
        const int button = in.ConsumeIntegralInRange(0, 5);
        const int x = in.ConsumeIntegralInRange(0, windowWidth - 1);
        const int y = in.ConsumeIntegralInRange(0, windowHeight - 1);
        actOnWindowEvent(type, packPointer(type == 10 ? 0 : button, x, y));
        break;
    }
    case 2: FunctionKeyOperate(in.ConsumeIntegral<char>() - '0'); break;   // -F
    case 3: CursorKeyOperate(in.ConsumeIntegral<char>() - '0'); break;     // -K
    case 4: typeCharacter(in.ConsumeIntegral<signed char>()); break;       // -P
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    elaborate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    startOver();
    std::ostringstream text;
    std::streambuf* errors = std::cerr.rdbuf(text.rdbuf());
    while (in.remaining_bytes() > 0) {
        operate(in);
        const std::string t = text.str();
        checkLines(t);
        checkState(t);
        text.str("");
    }
    std::cerr.rdbuf(errors);
    return 0;
}
