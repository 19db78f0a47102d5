// PhaseThree: the per-wire run state (present value, last scheduled value and times,
// activation list) and the per-component activation marks. The activation lists are
// fixed after elaboration; the rest is reset at every run start and restart.
#ifndef QUORIL_PH3_H
#define QUORIL_PH3_H

#include <cstdint>

#include "Signal.h"

// One component's pins as its rows of the tables give them, in one record: an
// evaluation reads one line where the tables hold four.
struct ComponentPins {
    const int* dataInputs;
    const int* controlInputs;
    const int* outputs;
    int numberOfDataInputs;
    int numberOfControlInputs;
    int numberOfOutputs;
};

class PhaseThree {
public:
    // Per wire s (numberOfSignals entries).
    SignalValue* currentSignals;
    int* signalChangeMarks;            // allocated, unused
    int* lengthOfActivationList;
    int** activationList;              // ascending component indices
    // The lists one after the other in wire order: wire s's list is entries
    // activationStart[s] to activationStart[s + 1] - 1 (numberOfSignals + 1 starts).
    int* activationEntries;
    int* activationStart;
    // Per component c: the activation marks, one bit per component (bit c % 64 of
    // word c / 64), with two levels of summary so that a pass finds and clears the
    // marked components in ascending order without reading the others: bit w of
    // activatedWords is set while componentsActivated[w] is not 0, and bit v of
    // activatedTop while activatedWords[v] is not 0 (one top word per 262,144 components).
    std::uint64_t* componentsActivated;
    std::uint64_t* activatedWords;
    std::uint64_t* activatedTop;
    int numberOfTopWords;
    int numberActivated;               // marks set
    // Per component c: a copy of its pins from the tables (formComponentPins), read by
    // the evaluators of the gates and blocks; the tables stay as they are.
    ComponentPins* componentPins;
    // Per wire s: scheduling state.
    SignalValue* scheduledSignals;
    unsigned long* scheduledTimes;
    unsigned long* whenScheduled;

    PhaseThree();
    void checkConnectivity();          // warns about undriven inputs
    void formActivationLists();
    void formComponentPins();
    ~PhaseThree();

    // Marks component c for evaluation; a component already marked stays marked once.
    void activate(int c)
    {
        std::uint64_t& word = componentsActivated[c >> 6];
        const std::uint64_t bit = bitOf(c);
        if (word & bit) return;
        word |= bit;
        numberActivated++;
        activatedWords[c >> 12] |= bitOf(c >> 6);
        activatedTop[c >> 18] |= bitOf(c >> 12);
    }
    int isActivated(int c) const { return (componentsActivated[c >> 6] & bitOf(c)) != 0; }
    const ComponentPins& pinsOf(int c) const { return componentPins[c]; }
    // Calls visit(c) for every marked component c, in ascending order; visit must not
    // mark components.
    template <class Visit>
    void forEachActivated(Visit visit) const
    {
        forEachMarkedWord([&](int w) {
            for (std::uint64_t bits = componentsActivated[w]; bits; bits &= bits - 1) visit(w * 64 + lowestBit(bits));
        });
    }
    void clearActivations();           // every mark back to 0
    PhaseThree(const PhaseThree&) = delete;
    PhaseThree& operator=(const PhaseThree&) = delete;

private:
    static std::uint64_t bitOf(int k) { return std::uint64_t(1) << (k & 63); }
    static int lowestBit(std::uint64_t word) { return __builtin_ctzll(word); }
    // Calls visitWord(w) for every mark word w that is not 0, in ascending order; each
    // summary word is read before the words it covers are visited.
    template <class VisitWord>
    void forEachMarkedWord(VisitWord visitWord) const
    {
        for (int t = 0; t < numberOfTopWords; t++)
            for (std::uint64_t top = activatedTop[t]; top; top &= top - 1) {
                const int v = t * 64 + lowestBit(top);
                for (std::uint64_t words = activatedWords[v]; words; words &= words - 1)
                    visitWord(v * 64 + lowestBit(words));
            }
    }
};

#endif
