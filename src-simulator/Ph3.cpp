// PhaseThree: the per-wire run state and activation lists, the per-component
// activation marks with their index and pin records; checkConnectivity warns about
// undriven inputs, formActivationLists fills the lists once, in time linear in the
// circuit's size, and formComponentPins copies every component's pins into its record.
#include "Ph3.h"

#include <iostream>
#include <vector>

#include "Ph2.h"
#include "Sim.h"

// Words of 64 bits that hold n bits.
static int wordsFor(long long n)
{
    return static_cast<int>((n + 63) / 64);
}

// Run initialisation sets the state before every run; until then (the first picture
// is drawn before it) every wire reads UNINITIALIZED rather than whatever memory held.
PhaseThree::PhaseThree()
{
    const int ns = phaseTwo->numberOfSignals;
    const int nc = phaseTwo->numberOfComponents;
    currentSignals = new SignalValue[ns];
    signalChangeMarks = new int[ns]();
    lengthOfActivationList = new int[ns]();
    activationList = new int*[ns]();
    activationEntries = nullptr;
    activationStart = new int[ns + 1]();
    const int markWords = wordsFor(nc);
    const int summaryWords = wordsFor(markWords);
    numberOfTopWords = wordsFor(summaryWords);
    componentsActivated = new std::uint64_t[markWords]();
    activatedWords = new std::uint64_t[summaryWords]();
    activatedTop = new std::uint64_t[numberOfTopWords]();
    numberActivated = 0;
    componentPins = new ComponentPins[nc]();
    scheduledSignals = new SignalValue[ns];
    scheduledTimes = new unsigned long[ns]();
    whenScheduled = new unsigned long[ns]();
    for (int s = 0; s < ns; s++) currentSignals[s] = scheduledSignals[s] = UNINITIALIZED;
}

PhaseThree::~PhaseThree()
{
    delete[] activationEntries;
    delete[] currentSignals;
    delete[] signalChangeMarks;
    delete[] lengthOfActivationList;
    delete[] activationList;
    delete[] componentsActivated;
    delete[] activatedWords;
    delete[] activatedTop;
    delete[] activationStart;
    delete[] componentPins;
    delete[] scheduledSignals;
    delete[] scheduledTimes;
    delete[] whenScheduled;
}

// Only the words that are not 0 are written, each summary after the words it covers.
void PhaseThree::clearActivations()
{
    for (int t = 0; t < numberOfTopWords; t++) {
        for (std::uint64_t top = activatedTop[t]; top; top &= top - 1) {
            const int v = t * 64 + lowestBit(top);
            for (std::uint64_t words = activatedWords[v]; words; words &= words - 1)
                componentsActivated[v * 64 + lowestBit(words)] = 0;
            activatedWords[v] = 0;
        }
        activatedTop[t] = 0;
    }
    numberActivated = 0;
}

// A wire is driven when it is constant or some component outputs it.
static std::vector<char> drivenWires()
{
    std::vector<char> driven(phaseTwo->numberOfSignals);
    for (int s = 0; s < phaseTwo->numberOfSignals; s++) driven[s] = phaseTwo->constSignals[s] != 0;
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        for (int k = 0; k < phaseTwo->numberOfOutputs[c]; k++) driven[phaseTwo->outputs[c][k]] = 1;
    return driven;
}

// The warning's tail: " has no driver, cmp = <c> <label> at <position> has unconnected ".
static std::ostream& warningTail(int c)
{
    return std::cerr << " has no driver, cmp = " << c << " " << phaseTwo->decal[c] << " at "
                     << phaseTwo->rcpos[c] << " has unconnected ";
}

// Wires 0 and 1 (Zero and One) are never reported.
void PhaseThree::checkConnectivity()
{
    const std::vector<char> driven = drivenWires();
    int warnings = 0;
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) {
        for (int k = 0; k < phaseTwo->numberOfDataInputs[c]; k++) {
            const int w = phaseTwo->dataInputs[c][k];
            if (w <= 1 || driven[w]) continue;
            std::cerr << "Warning -- signal[" << w << "] " << phaseTwo->signalNames[w];
            warningTail(c) << "DATA input, position = " << k << std::endl;
            warnings++;
        }
        for (int k = 0; k < phaseTwo->numberOfControlInputs[c]; k++) {
            const int w = phaseTwo->controlInputs[c][k];
            if (w <= 1 || driven[w]) continue;
            std::cerr << "Warning -- signal[" << w << "]";
            warningTail(c) << "CONTROL input, position = " << k << std::endl;
            warnings++;
        }
    }
    if (warnings > 0) std::cerr << "There are " << warnings << " inputUnconnectedWarnings" << std::endl;
}

// Calls visit(s, c) once for every wire s that activates component c, with c
// ascending: its data and control inputs, and its outputs when it is self-activating.
// lastVisitor keeps c from being visited twice for one wire.
template <class Visit>
static void forEachActivation(std::vector<int>& lastVisitor, Visit visit)
{
    lastVisitor.assign(phaseTwo->numberOfSignals, -1);
    auto pins = [&](int c, int count, const int* wires) {
        for (int k = 0; k < count; k++) {
            const int s = wires[k];
            if (lastVisitor[s] == c) continue;
            lastVisitor[s] = c;
            visit(s, c);
        }
    };
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) {
        pins(c, phaseTwo->numberOfDataInputs[c], phaseTwo->dataInputs[c]);
        pins(c, phaseTwo->numberOfControlInputs[c], phaseTwo->controlInputs[c]);
        if (phaseTwo->selfActivating[c]) pins(c, phaseTwo->numberOfOutputs[c], phaseTwo->outputs[c]);
    }
}

// One pass counts each wire's list, a second fills it. The lists lie one after the
// other in wire order in one block (activationEntries); an empty list stays null.
// There is at most one entry per pin, so the starts fit an int.
void PhaseThree::formActivationLists()
{
    const int ns = phaseTwo->numberOfSignals;
    std::vector<int> lastVisitor;
    for (int s = 0; s < ns; s++) lengthOfActivationList[s] = 0;
    forEachActivation(lastVisitor, [&](int s, int) { lengthOfActivationList[s]++; });
    std::size_t entries = 0;
    for (int s = 0; s < ns; s++) entries += static_cast<std::size_t>(lengthOfActivationList[s]);
    delete[] activationEntries;
    activationEntries = new int[entries];
    std::vector<int> filled(ns, 0);
    activationStart[0] = 0;
    for (int s = 0; s < ns; s++) {
        activationList[s] = lengthOfActivationList[s] > 0 ? activationEntries + activationStart[s] : nullptr;
        activationStart[s + 1] = activationStart[s] + lengthOfActivationList[s];
    }
    forEachActivation(lastVisitor, [&](int s, int c) { activationList[s][filled[s]++] = c; });
}

void PhaseThree::formComponentPins()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        componentPins[c] = {phaseTwo->dataInputs[c], phaseTwo->controlInputs[c], phaseTwo->outputs[c],
                            phaseTwo->numberOfDataInputs[c], phaseTwo->numberOfControlInputs[c],
                            phaseTwo->numberOfOutputs[c]};
}
