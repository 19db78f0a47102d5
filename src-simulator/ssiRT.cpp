// ssiRT: evaluators of the small-scale gates, the source, stop and pane handlers,
// and the probe handlers. Stateless apart from each source's phaseTwo->state word;
// outputs go through the PhaseFour transition functions only.
#include "ssiRT.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Pane.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RTSigSup.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "cmdLine.h"

static const int quickTime = 7;
static const int lazyTime = 10;
static const float paneShrink = 0.25f;

// ---- pins -------------------------------------------------------------------

// The pins come from the component's record, a copy of its rows of the tables.
static int dataInputCount(int cind)
{
    return phaseThree->pinsOf(cind).numberOfDataInputs;
}

static SignalValue dataValue(int cind, int k)
{
    return phaseThree->currentSignals[phaseThree->pinsOf(cind).dataInputs[k]];
}

static SignalValue controlValue(int cind, int k)
{
    return phaseThree->currentSignals[phaseThree->pinsOf(cind).controlInputs[k]];
}

// Output 0 is the one wire every small-scale component drives; a component built
// with an empty output signal has none, reads it as UNINITIALIZED and requests nothing.
static SignalValue outputValue(int cind)
{
    if (phaseThree->pinsOf(cind).numberOfOutputs == 0) return UNINITIALIZED;
    return phaseThree->currentSignals[phaseThree->pinsOf(cind).outputs[0]];
}

static void request(int cind, SignalValue v)
{
    if (phaseThree->pinsOf(cind).numberOfOutputs == 0) return;
    phaseFour->signalTransition(phaseThree->pinsOf(cind).outputs[0], v, quickTime, lazyTime);
}

static void requestAfter(int cind, SignalValue v, int deltaTime)
{
    if (phaseThree->pinsOf(cind).numberOfOutputs == 0) return;
    phaseFour->altSignalTransition(phaseThree->pinsOf(cind).outputs[0], v, deltaTime);
}

// ---- gates ------------------------------------------------------------------

static SignalValue lower(SignalValue a, SignalValue b) { return b < a ? b : a; }
static SignalValue higher(SignalValue a, SignalValue b) { return b > a ? b : a; }

// ONE and ZERO exchanged; every other value becomes XXX.
static SignalValue binaryInverse(SignalValue v)
{
    if (v == ONE) return ZERO;
    if (v == ZERO) return ONE;
    return XXX;
}

static SignalValue lowestData(int cind)
{
    SignalValue v = ONE;
    for (int k = 0; k < dataInputCount(cind); k++) v = lower(v, dataValue(cind, k));
    return v;
}

static SignalValue highestData(int cind)
{
    SignalValue v = ZERO;
    for (int k = 0; k < dataInputCount(cind); k++) v = higher(v, dataValue(cind, k));
    return v;
}

static SignalValue parity(int cind)
{
    bool odd = false;
    for (int k = 0; k < dataInputCount(cind); k++) {
        SignalValue d = dataValue(cind, k);
        if (d != ZERO && d != ONE) return XXX;
        odd ^= (d == ONE);
    }
    return odd ? ONE : ZERO;
}

// Lowest of the control inputs as they are and the complemented data inputs.
static SignalValue iandValue(int cind)
{
    SignalValue v = ONE;
    for (int k = 0; k < phaseThree->pinsOf(cind).numberOfControlInputs; k++) v = lower(v, controlValue(cind, k));
    for (int k = 0; k < dataInputCount(cind); k++) v = lower(v, complement(dataValue(cind, k)));
    return v;
}

// Highest of the complemented data inputs and the control inputs as they are.
static SignalValue ciorValue(int cind)
{
    SignalValue v = ZERO;
    for (int k = 0; k < dataInputCount(cind); k++) v = higher(v, complement(dataValue(cind, k)));
    for (int k = 0; k < phaseThree->pinsOf(cind).numberOfControlInputs; k++) v = higher(v, controlValue(cind, k));
    return v;
}

void andGate(int cind) { request(cind, lowestData(cind)); }
void orGate(int cind) { request(cind, highestData(cind)); }
void notGate(int cind) { request(cind, binaryInverse(dataValue(cind, 0))); }
void nand(int cind) { request(cind, binaryInverse(lowestData(cind))); }
void nor(int cind) { request(cind, binaryInverse(highestData(cind))); }
void xorGate(int cind) { request(cind, parity(cind)); }
void xnor(int cind) { request(cind, binaryInverse(parity(cind))); }
void iand(int cind) { request(cind, iandValue(cind)); }
void inand(int cind) { request(cind, complement(iandValue(cind))); }
void cior(int cind) { request(cind, ciorValue(cind)); }
void cinor(int cind) { request(cind, complement(ciorValue(cind))); }

// With fewer than two inputs there is nothing to compare: the result is unknown.
void multiLevelCompare(int cind)
{
    if (phaseTwo->numberOfDataInputs[cind] < 2) {
        request(cind, XXX);
        return;
    }
    request(cind, dataValue(cind, 0) == dataValue(cind, 1) ? ONE : ZERO);
}

void tsb(int cind)
{
    SignalValue c = controlValue(cind, 0);
    SignalValue d = dataValue(cind, 0);
    SignalValue v = (c == ONE && (d == ONE || d == ZERO)) ? d : HIZ;
    phaseFour->tsbSignalTransition(cind, phaseTwo->outputs[cind][0], v, quickTime, lazyTime);
}

// ---- sources and control ----------------------------------------------------

// The initial value i: the present value of the wire whose serial number the source
// keeps as its integer parameter k (the wire of Zero or One, a constant).
static SignalValue initialValue(int cind, int k)
{
    return phaseThree->currentSignals[phaseTwo->integerParameters[cind][k]];
}

static int parameter(int cind, int k) { return phaseTwo->integerParameters[cind][k]; }

// A clock phase below -4 would place both events of an edge before the present time:
// the clock would then toggle forever at one time and no stop time could end the run.
// Such a phase counts as -4 (XXX at the present time, the new value 5 units later).
static const long long shortestClockPhase = -4;

static int clockPhase(long long d)
{
    return static_cast<int>(std::clamp<long long>(d, shortestClockPhase, INT_MAX));
}

// Switch parameters: [0] init wire.
void toggleSwitch(int cind)
{
    SignalValue i = initialValue(cind, 0);
    int& state = phaseTwo->state[cind];
    request(cind, state == 0 ? i : complement(i));
    state = state == 0 ? 1 : 0;
}

// Pulser parameters: [0] duration, [1] init wire.
void togglePulser(int cind)
{
    SignalValue i = initialValue(cind, 1);
    int& state = phaseTwo->state[cind];
    if (state == 0) {
        request(cind, i);
        state = 1;
        return;
    }
    request(cind, complement(i));
    requestAfter(cind, i, parameter(cind, 0));
}

// PowerOn parameters: [0] time, [1] init wire.
void powerOn(int cind)
{
    if (phaseTwo->state[cind] != 0) return;
    SignalValue i = initialValue(cind, 1);
    request(cind, i);
    requestAfter(cind, complement(i), parameter(cind, 0));
    phaseTwo->state[cind] = 1;
}

// Clock parameters: [0] duration, [1] offset, [2] period, [3] init wire.
void clock(int cind)
{
    SignalValue i = initialValue(cind, 3);
    SignalValue v = outputValue(cind);
    int& state = phaseTwo->state[cind];
    if (state == 0) {
        request(cind, i);
        state = 1;
    }
    if (state == 1 && v == i) {
        requestAfter(cind, complement(i), clockPhase(parameter(cind, 1)));
        state = 2;
    } else if (state == 2 && v == complement(i)) {
        requestAfter(cind, i, clockPhase(parameter(cind, 0)));
        state = 3;
    } else if (state == 3 && v == i) {
        const long long lowPhase = static_cast<long long>(parameter(cind, 2)) - parameter(cind, 0);
        requestAfter(cind, complement(i), clockPhase(lowPhase));
        state = 2;
    }
}

void stop(int cind)
{
    if (phaseTwo->numberOfDataInputs[cind] > 0 && dataValue(cind, 0) == ONE) done = 1;
}

void switchPane(int cind)
{
    const ScreenTile& t = phaseTwo->tile[cind];
    drawPane(t.x, t.y, t.w, t.h, outputValue(cind), false, paneShrink);
}

// ---- probes -----------------------------------------------------------------

// The names saySignalValue writes.
static const char* valueName(SignalValue v)
{
    static const char* const names[] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};
    return static_cast<unsigned>(v) <= ONE ? names[v] : "NOT A SIGNAL";
}

// Writes all of text to standard error, resuming after an interrupted or partial write.
static void writeToStandardError(const char* text, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

// "Time = <t>  Probe for <decal> at <position>  Value = <value>" and a line end, as
// one write: a run killed at any moment leaves whole lines, and nothing waits in a
// buffer. The line is built in a buffer kept from one line to the next, which grows
// only for a longer decal or position than any before. Standard error is unbuffered,
// so no earlier text of std::cerr is still held back.
static void writeProbeLine(unsigned long time, const char* decal, const char* position, SignalValue v)
{
    static std::string line;
    char number[24];
    const char* numberEnd = std::to_chars(number, number + sizeof number, time).ptr;
    line.clear();
    line.append("Time = ").append(number, static_cast<std::size_t>(numberEnd - number)).append("  Probe for ");
    line.append(decal);
    line.append(" at ").append(position).append("  Value = ").append(valueName(v)).append("\n");
    writeToStandardError(line.data(), line.size());
}

// Headless, the probe writes its line, except into a picture being made, which shows
// its pane as the window would.
void probe(int cind)
{
    SignalValue v = dataValue(cind, 0);
    if (useXDisplay || (phaseFive && phaseFive->windexPointer->drawingPicture)) {
        const ScreenTile& t = phaseTwo->tile[cind];
        drawPane(t.x, t.y, t.w, t.h, v, true, paneShrink);
        return;
    }
    writeProbeLine(phaseFour->time, phaseTwo->decal[cind], phaseTwo->rcpos[cind], v);
}

// The eight values, most significant input first; ends the program unless there
// are exactly eight inputs.
static void byteValues(int cind, SignalValue* sv)
{
    int n = phaseTwo->numberOfDataInputs[cind];
    if (n != 8) {
        std::cerr << "ERROR -- Probe8 at " << phaseTwo->rcpos[cind]
                  << " length error: cannot has more than 8 inputs" << " ,you have " << n
                  << " inputs " << std::endl;
        std::exit(1);
    }
    for (int j = 0; j < 8; j++) sv[j] = dataValue(cind, 7 - j);
}

void probebyte(int cind)
{
    SignalValue sv[8];
    byteValues(cind, sv);
    const ScreenTile& t = phaseTwo->tile[cind];
    drawPane_byte(t.x, t.y, t.w, t.h, sv, true, paneShrink);
}

void probebyteh(int cind)
{
    SignalValue sv[8];
    byteValues(cind, sv);
    const ScreenTile& t = phaseTwo->tile[cind];
    drawPane_byte_h(t.x, t.y, t.w, t.h, sv, true, paneShrink);
}
