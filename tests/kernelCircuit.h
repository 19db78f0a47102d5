// Helpers for the kernel tests: test components with every handler slot, the phases
// built the way Sim builds them (headless), and a text trace the components write.
#ifndef QUORIL_TESTS_KERNELCIRCUIT_H
#define QUORIL_TESTS_KERNELCIRCUIT_H

#include <sstream>
#include <string>

#include "circuitBuilding.h"
#include "Ph4.h"
#include "Ph5.h"
#include "cmdLine.h"

// What the test components did, one line each.
inline std::ostringstream trace;

inline const char* valueName(SignalValue v)
{
    static const char* const names[] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};
    return names[v];
}

struct Handlers {
    functionPointer evaluate = nullptr;
    functionPointer drawDynamic = nullptr;
    functionPointer xEventTriggered = nullptr;
    int outputOverloadable = 0;
    int selfActivating = 0;
};

inline void addTestComponent(const Handlers& h, const SD& sd, const Signal& in, const Signal& out)
{
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    addStandardComponent(h.evaluate, none, nullptr, h.drawDynamic, h.xEventTriggered, nullptr,
                         h.outputOverloadable, h.selfActivating, "Test", sd, in, noWires(), out, 0,
                         nullptr, 0, nullptr, 0, 0, 0);
}

// The component about to be registered answers to key.
inline void bindKey(const Signal& out, char key)
{
    phaseOne->switchList.add(out.serialNumber[0], key);
}

// Everything Sim builds after the circuit, with the display switched off and no
// connectivity warnings.
inline void buildPhases()
{
    useXDisplay = 0;
    elaborateCircuit(false);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
}

inline void tearDownPhases()
{
    delete phaseFive;
    phaseFive = nullptr;
    delete phaseFour;
    phaseFour = nullptr;
    delete phaseThree;
    phaseThree = nullptr;
    delete phaseTwo;
    phaseTwo = nullptr;
}

inline SignalValue valueOf(int s) { return phaseThree->currentSignals[s]; }

#endif
