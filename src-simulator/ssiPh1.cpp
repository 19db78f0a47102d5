// ssiPh1: construction functions of the small-scale library: gates, sources and
// control, probes. Each registers its components with addStandardComponent; length
// faults end the program at once with exit code 1 (ProbeH's row limit is counted).
#include "ssiPh1.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "Ph1.h"
#include "Sim.h"
#include "addStCmp.h"
#include "iconData.h"
#include "ssiRT.h"

// ---- helpers ----------------------------------------------------------------

static Signal noSignal() { return Signal(0, "UnNamed"); }

static SecondaryEvaluatePointer noBlockEvaluator()
{
    SecondaryEvaluatePointer p;
    p.s = nullptr;
    return p;
}

static bool isEmpty(const char* text) { return text == nullptr || *text == '\0'; }

static std::string position(const SD& sd) { return sd.graphicPosition ? sd.graphicPosition : ""; }

static std::string lengthText(const char* name, const Signal& s)
{
    return std::string(" ") + name + ".length = " + std::to_string(s.length);
}

// A small-scale length fault: one line on standard error, then the program ends.
[[noreturn]] static void endWithError(const std::string& line)
{
    std::cerr << line << std::endl;
    std::exit(1);
}

// The serial number of element 0 of init, whose present value a source takes as its
// initial value; an empty init counts as Zero (wire 0).
static int initWire(const Signal& init) { return init.length > 0 ? init.serialNumber[0] : 0; }

// ---- gates ------------------------------------------------------------------

// And and Or with one output: one gate; with n > 1 outputs: n gates of N = in / n
// inputs each, output element i over input elements i*N .. (i+1)*N-1, top first.
static void vectorGate(functionPointer evaluate, const int* icon, const char* kind, const SD& sd,
                       const Signal& in, const Signal& out)
{
    if (out.length == 1) {
        addStandardComponent(evaluate, icon, kind, sd, in, noSignal(), out);
        return;
    }
    if (out.length == 0)
        endWithError(std::string("ERROR -- ") + kind + " with out.length == 0 at " + position(sd) +
                     "  length error: " + lengthText("in", in) + lengthText("out", out));
    if (in.length % out.length != 0)
        endWithError(std::string("ERROR -- ") + kind + " (vector) with inputs not divisible over outputs at " +
                     position(sd) + " length error: " + lengthText("in", in) + lengthText("out", out));
    int n = in.length / out.length;
    for (int i = out.length - 1; i >= 0; i--) {
        // With no inputs at all every gate gets none (a slice of nothing does not exist).
        if (n == 0)
            vectorGate(evaluate, icon, kind, sd, in, out[i]);
        else
            vectorGate(evaluate, icon, kind, sd, in.sub(i * n, (i + 1) * n - 1), out[i]);
    }
}

// Element-wise two-input gates; a one-element operand is shared by every gate.
static void pairwiseGate(functionPointer evaluate, const int* icon, const char* kind, const SD& sd,
                         const Signal& in1, const Signal& in2, const Signal& out)
{
    bool fits = (in1.length == in2.length && out.length == in1.length) ||
                (in1.length == 1 && out.length == in2.length) ||
                (in2.length == 1 && out.length == in1.length);
    if (!fits)
        endWithError(std::string("ERROR -- ") + kind + " (vector) component at " + position(sd) +
                     " length error: " + lengthText("in1", in1) + lengthText("in2", in2) +
                     lengthText("out", out));
    for (int i = out.length - 1; i >= 0; i--) {
        Signal a = in1.length == 1 && in2.length != 1 ? in1 : in1[i];
        Signal b = in2.length == 1 && in1.length != 1 ? in2 : in2[i];
        vectorGate(evaluate, icon, kind, sd, (a, b), out[i]);
    }
}

void And(const SD& sd, const Signal& in, const Signal& out) { vectorGate(andGate, andIcon, "And", sd, in, out); }
void Or(const SD& sd, const Signal& in, const Signal& out) { vectorGate(orGate, orIcon, "Or", sd, in, out); }

void And(const SD& sd, const Signal& in1, const Signal& in2, const Signal& out)
{
    pairwiseGate(andGate, andIcon, "And", sd, in1, in2, out);
}

void Or(const SD& sd, const Signal& in1, const Signal& in2, const Signal& out)
{
    pairwiseGate(orGate, orIcon, "Or", sd, in1, in2, out);
}

void Not(const SD& sd, const Signal& in, const Signal& out)
{
    if (in.length == 1 && out.length == 1) {
        addStandardComponent(notGate, notIcon, "Not", sd, in, noSignal(), out);
        return;
    }
    if (out.length < 2 || in.length != out.length)
        endWithError("ERROR -- Not (vector) at " + position(sd) + " length error: " + lengthText("in", in) +
                     lengthText("out", out));
    for (int i = out.length - 1; i >= 0; i--) Not(sd, in[i], out[i]);
}

void Nand(const SD& sd, const Signal& in, const Signal& out)
{
    addStandardComponent(nand, nandIcon, "Nand", sd, in, noSignal(), out);
}

void Nor(const SD& sd, const Signal& in, const Signal& out)
{
    addStandardComponent(nor, norIcon, "Nor", sd, in, noSignal(), out);
}

void Xor(const SD& sd, const Signal& in, const Signal& out)
{
    addStandardComponent(xorGate, xorIcon, "Xor", sd, in, noSignal(), out);
}

void Xnor(const SD& sd, const Signal& in, const Signal& out)
{
    addStandardComponent(xnor, xnorIcon, "Xnor", sd, in, noSignal(), out);
}

void MultiLevelCompare(const SD& sd, const Signal& in, const Signal& out)
{
    addStandardComponent(multiLevelCompare, rectIcon, "mLevCmp", sd, in, noSignal(), out);
}

// The complemented group is the data input, the true group the control input.
void Iand(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out)
{
    addStandardComponent(iand, iAndIcon, "Iand", sd, inComplement, inTrue, out);
}

void Inand(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out)
{
    addStandardComponent(inand, iNandIcon, "Inand", sd, inComplement, inTrue, out);
}

void CiOr(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out)
{
    addStandardComponent(cior, CiOrIcon, "CiOr", sd, inComplement, inTrue, out);
}

void CiNor(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out)
{
    addStandardComponent(cinor, CiNorIcon, "CiNor", sd, inComplement, inTrue, out);
}

void Tsb(const SD& sd, const Signal& in, const Signal& control, const Signal& out)
{
    if (control.length != 1 || in.length != 1 || out.length != 1)
        endWithError("ERROR -- Tsb (Tri-state-buffer) at " + position(sd) + " length error: " +
                     lengthText("control", control) + lengthText("in", in) + lengthText("out", out));
    addStandardComponent(tsb, noBlockEvaluator(), tsbIcon, nullptr, nullptr, nullptr, 1, 0, "Tsb", sd, in,
                         control, out, 0, nullptr, 0, nullptr, 0, 0, 0);
}

// ---- sources and control ----------------------------------------------------

// A self-activating source with a symbol pane and no inputs.
static void source(functionPointer evaluate, functionPointer keyHandler, const char* decal, const SD& sd,
                   const Signal& out, int numberOfParameters, const int* parameters)
{
    Signal none = noSignal();
    addStandardComponent(evaluate, noBlockEvaluator(), rectIcon, switchPane, keyHandler, nullptr, 0, 1, decal,
                         sd, none, none, out, numberOfParameters, parameters, 0, nullptr, 0, 0, 0);
}

// One component per element, top element on keyChar, each lower one on the next key.
void Switch(const SD& sd, const Signal& out, char keyChar, const Signal& init, const char* label)
{
    if (out.length == 0) return;  // nothing to switch
    std::string keyLabel = std::string(1, keyChar) + ":" + (isEmpty(label) ? out[0].nameTag : label);
    int parameters[] = {initWire(init)};
    for (int b = out.length - 1; b >= 0; b--) {
        phaseOne->switchList.add(out.serialNumber[b], static_cast<char>(keyChar + (out.length - 1 - b)));
        source(nullptr, toggleSwitch, keyLabel.c_str(), sd, out[b], 1, parameters);
    }
}

void Pulser(const SD& sd, const Signal& out, char keyChar, int duration, const Signal& init)
{
    int parameters[] = {duration, initWire(init)};
    if (out.length > 0) phaseOne->switchList.add(out.serialNumber[0], keyChar);  // no wire, no key
    source(nullptr, togglePulser, std::string(1, keyChar).c_str(), sd, out, 2, parameters);
}

void PowerOn(const SD& sd, const Signal& out, int time, const Signal& init)
{
    int parameters[] = {time, initWire(init)};
    source(powerOn, nullptr, "PowerOn", sd, out, 2, parameters);
}

void Clock(const SD& sd, const Signal& out, int duration, int offset, int period, const Signal& init)
{
    int parameters[] = {duration, offset, period, initWire(init)};
    source(clock, nullptr, "Clock", sd, out, 4, parameters);
}

void Stop(const SD& sd, const Signal& in)
{
    addStandardComponent(stop, rectIcon, "Stop", sd, in, noSignal(), noSignal());
}

// A box standing for a sub-circuit: shown only at its own level, no behaviour.
static void moduleBox(const char* decal, const SD& sd, const Signal& in, const Signal& out)
{
    Signal none = noSignal();
    addStandardComponent(nullptr, noBlockEvaluator(), rectIcon, nullptr, nullptr, nullptr, 1, 0, decal, sd, in,
                         none, out, 0, nullptr, 0, nullptr, 0, 0, 0);
}

void Module(const SD& sd, const Signal& in, const Signal& out) { moduleBox("Module", sd, in, out); }
void Module(const SD& sd, const char* tag, const Signal& in, const Signal& out)
{
    moduleBox(tag ? tag : "", sd, in, out);
}

void Space(const SD& sd)
{
    addStandardComponent(nullptr, spaceIcon, "", sd, noSignal(), noSignal(), noSignal());
}

// ---- probes -----------------------------------------------------------------

static void probeComponent(functionPointer handler, const char* decal, const SD& sd, const Signal& in)
{
    Signal none = noSignal();
    addStandardComponent(nullptr, noBlockEvaluator(), circleIcon, handler, nullptr, nullptr, 0, 0, decal, sd, in,
                         none, none, 0, nullptr, 0, nullptr, 0, 0, 0);
}

// One probe per element, top element first, all at the place of sd; with partitions
// a spacer goes before each group once the previous one is full.
void Probe(const SD& sd, const Signal& in, const char* label, int numberOfPartitions, const int* partitionSize)
{
    if (numberOfPartitions > 0 && partitionSize == nullptr)
        endWithError("ERROR--Partitioned Probe at " + position(sd) + " with no partitionSize list," +
                     lengthText("in", in) + " -- can't continue.");
    int group = 0;
    int countInGroup = 0;
    for (int b = in.length - 1; b >= 0; b--) {
        if (numberOfPartitions > 0) {
            int size = partitionSize[group < numberOfPartitions ? group : numberOfPartitions - 1];
            if (countInGroup == size) {
                Space(sd);
                group++;
                countInGroup = 0;
            }
        }
        Signal element = in[b];
        probeComponent(probe, isEmpty(label) ? element.nameTag : label, sd, element);
        countInGroup++;
    }
}

// Element b sits at sub-position "1" followed by the letter 'z' - b. Letters stay
// above '.' and '-', which the position syntax uses, for 76 elements at most.
static const int maxProbeHElements = 'z' - '.';

void ProbeH(const SD& sd, const Signal& in, const char* label)
{
    if (in.length > maxProbeHElements) {
        reportFatalDiagnostic(("ERROR -- ProbeH at " + position(sd) + " length error: " + lengthText("in", in) +
                               " is more than the " + std::to_string(maxProbeHElements) +
                               " places one row can name")
                                  .c_str());
        return;
    }
    SD local(sd, "1z", nullptr);
    local.graphicLevel--;
    char& column = local.graphicPosition[std::strlen(local.graphicPosition) - 1];
    for (int b = 0; b < in.length; b++) {
        if (isEmpty(label) || in.length == 1)
            Probe(local, in[b], label, 0, nullptr);
        else
            Probe(local, in[b], (std::string(label) + "[" + std::to_string(b) + "]").c_str(), 0, nullptr);
        column--;
    }
}

void ProbeByte(const SD& sd, const Signal& in, const char* label)
{
    probeComponent(probebyte, isEmpty(label) ? in.nameTag : label, sd, in);
}

void ProbeByteH(const SD& sd, const Signal& in, const char* label)
{
    probeComponent(probebyteh, isEmpty(label) ? in.nameTag : label, sd, in);
}
