// PhaseThree: the per-wire run state and activation lists, the per-component
// activation marks; checkConnectivity warns about undriven inputs and
// formActivationLists fills the lists once, in time linear in the circuit's size.
#include "Ph3.h"

#include <iostream>
#include <vector>

#include "Ph2.h"
#include "Sim.h"

// Run initialisation sets the state before every run; until then (the first picture
// is drawn before it) every wire reads UNINITIALIZED rather than whatever memory held.
PhaseThree::PhaseThree()
{
    const int ns = phaseTwo->numberOfSignals;
    currentSignals = new SignalValue[ns];
    signalChangeMarks = new int[ns]();
    lengthOfActivationList = new int[ns]();
    activationList = new int*[ns]();
    componentsActivated = new int[phaseTwo->numberOfComponents]();
    scheduledSignals = new SignalValue[ns];
    scheduledTimes = new unsigned long[ns]();
    whenScheduled = new unsigned long[ns]();
    for (int s = 0; s < ns; s++) currentSignals[s] = scheduledSignals[s] = UNINITIALIZED;
}

PhaseThree::~PhaseThree()
{
    for (int s = 0; s < phaseTwo->numberOfSignals; s++) delete[] activationList[s];
    delete[] currentSignals;
    delete[] signalChangeMarks;
    delete[] lengthOfActivationList;
    delete[] activationList;
    delete[] componentsActivated;
    delete[] scheduledSignals;
    delete[] scheduledTimes;
    delete[] whenScheduled;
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

// One pass counts each wire's list, a second fills it; an empty list stays null.
void PhaseThree::formActivationLists()
{
    const int ns = phaseTwo->numberOfSignals;
    std::vector<int> lastVisitor;
    for (int s = 0; s < ns; s++) lengthOfActivationList[s] = 0;
    forEachActivation(lastVisitor, [&](int s, int) { lengthOfActivationList[s]++; });
    std::vector<int> filled(ns, 0);
    for (int s = 0; s < ns; s++) {
        delete[] activationList[s];
        activationList[s] = lengthOfActivationList[s] > 0 ? new int[lengthOfActivationList[s]] : nullptr;
    }
    forEachActivation(lastVisitor, [&](int s, int c) { activationList[s][filled[s]++] = c; });
}
