// Helpers for tests that build a circuit in their own process: command-line words,
// a do-nothing evaluator, shorthand registrations and Sim's elaboration with a run ready.
#ifndef QUORIL_TESTS_CIRCUITBUILDING_H
#define QUORIL_TESTS_CIRCUITBUILDING_H

#include <string>
#include <vector>

#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Sim.h"
#include "addStCmp.h"

// Argument words with a writable argv, program name "quoril" first.
struct Words {
    std::vector<std::string> text;
    std::vector<char*> argv;
    Words(std::initializer_list<std::string> words) : Words(std::vector<std::string>(words)) {}
    explicit Words(const std::vector<std::string>& words) : text{"quoril"}
    {
        text.insert(text.end(), words.begin(), words.end());
        for (std::string& w : text) argv.push_back(&w[0]);
        argv.push_back(nullptr);
    }
    int argc() const { return int(text.size()); }
};

inline void noEvaluation(int) {}

inline Signal noWires() { return Signal(0, "UnNamed"); }

inline std::vector<int> wiresOf(const Signal& s)
{
    return std::vector<int>(s.serialNumber, s.serialNumber + s.length);
}

// A plain component (no handlers, not self-activating) at a top-level position.
inline void addGate(const char* position, const Signal& in, const Signal& control,
                    const Signal& out, const char* label = "Gate")
{
    addStandardComponent(noEvaluation, nullptr, label, SD(position, nullptr), in, control, out);
}

// A source whose own output changes activate it, as switches and clocks are.
inline void addSource(const char* position, const Signal& out, const char* label = "Source")
{
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    addStandardComponent(noEvaluation, none, nullptr, nullptr, nullptr, nullptr, 0, 1, label,
                         SD(position, nullptr), noWires(), noWires(), out, 0, nullptr, 0,
                         nullptr, 0, 0, 0);
}

// Tables, activation lists and a run object initialised at time 0, as Sim builds them
// before the run (no display, no connectivity warnings): evaluators can be called at once.
inline void elaborate()
{
    elaborateCircuit(false);
    phaseFour = new PhaseFour;
    phaseFour->runInitialize();
}

inline std::vector<int> activationsOf(int s)
{
    const int* list = phaseThree->activationList[s];
    return std::vector<int>(list, list + phaseThree->lengthOfActivationList[s]);
}

#endif
