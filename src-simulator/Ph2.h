// PhaseTwo: the tables built once from PhaseOne's lists, indexed by component index
// (c), key binding (j) and wire serial number (s). Everything a component owns is at
// position c of the per-component arrays; each numberOf... array counts the one above.
#ifndef QUORIL_PH2_H
#define QUORIL_PH2_H

#include "Signal.h"
#include "addStCmp.h"
#include "ScrnTile.h"

struct ComponentNode;

class PhaseTwo {
public:
    int numberOfSignals;
    int numberOfComponents;
    int numberOfSwitches;
    int maxGraphicDisplayLevel;  // deepest level of any component, at least 1

    // Per component c.
    functionPointer* logicEvaluate;
    SecondaryEvaluatePointer* secondaryEvaluate;
    functionPointer* drawDynamic;
    functionPointer* xEventTriggered;
    functionPointer* heapQueueEventTriggered;
    const int** iconArrays;
    int* state;                  // mode word, 0 after every run (re)start
    ScreenTile* tile;
    int* outputOverloadable;
    int* selfActivating;
    int* graphicLevel;
    char** rcpos;                // position string (in one block for all)
    char** decal;                // label (in one block for all)
    int* numberOfDataInputs;
    int** dataInputs;            // the pins: null when there are none, else in one
    int* numberOfControlInputs;  // block for all, a component's three kinds side by side
    int** controlInputs;
    int* numberOfOutputs;
    int** outputs;
    int* numberOfPointerParameters;
    void*** pointerParameters;   // allocated, never filled
    int* numberOfNameParameters;
    char*** nameParameters;      // allocated, never filled
    int* numberOfIntegerParameters;
    int** integerParameters;
    int* numberOfByteParameters;
    unsigned char** byteParameters;
    int* numberOfInternal32BitVariables;
    unsigned int** internal32BitVariables;
    int* numberOfInternal16BitVariables;
    unsigned short** internal16BitVariables;
    int* numberOfInternal8BitVariables;
    unsigned char** internal8BitVariables;

    // Per key binding j: [0] key character, [1] component index, [2] wire serial.
    int (*activationsFromWindow)[3];

    // Per wire s.
    SignalValue* signalInitializations;
    char** signalNames;
    int* constSignals;

    // Per signal group g: the wires of one creating constructor, in construction order.
    int numberOfSignalGroups;
    int* groupFirstSerial;       // its element 0; the others follow consecutively
    int* groupWidth;
    char** groupNames;           // the creator's name, owned

    PhaseTwo();
    void listsToArrays();
    ~PhaseTwo();                 // releases every table
    PhaseTwo(const PhaseTwo&) = delete;
    PhaseTwo& operator=(const PhaseTwo&) = delete;

private:
    // The pins of every component (data inputs, control inputs, outputs, component by
    // component) and the position strings and labels lie in two blocks, so that a
    // component's pins share a cache line and elaboration allocates per circuit, not
    // per component.
    int* pinBlock;
    char* textBlock;
    void allocateComponentTables();
    void allocateBlocks();
    void copyComponent(int c, const ComponentNode& node, int*& nextPin, char*& nextText);
    void releaseComponent(int c);
    void copySignalGroups(const SignalList& list);
};

#endif
