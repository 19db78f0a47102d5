// addStandardComponent: registers one component record with PhaseOne while the
// circuit is built. Every construction function of the library ends here.
#ifndef QUORIL_ADDSTCMP_H
#define QUORIL_ADDSTCMP_H

#include "Signal.h"
#include "Schmtc.h"

typedef void (*functionPointer)(int componentIndex);
typedef void (*signalBlockEvaluatePointer)(int&, int, const SignalValue*, int, SignalValue*);
typedef void (*logicBlockEvaluatePointer)(int&, int, const int*, int, int*);

// Block evaluator slot: always null in this system, carried into the tables.
union SecondaryEvaluatePointer {
    signalBlockEvaluatePointer s;
    logicBlockEvaluatePointer l;
};

// While 0, components are registered without an icon and so are never drawn.
extern int visibleFlag;

void addStandardComponent(void (*evaluate)(int), SecondaryEvaluatePointer secondaryEvaluate,
                          const int* iconArray, void (*drawDynamic)(int),
                          void (*xEventTriggered)(int), void (*heapQueueEventTriggered)(int),
                          int outputOverloadable, int selfActivating, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out, int numberOfIntegerParameters,
                          const int* integerParameters, int numberOfByteParameters,
                          const unsigned char* byteParameters, int numberOfInternal32BitVariables,
                          int numberOfInternal16BitVariables, int numberOfInternal8BitVariables);

// The same with no handlers, both flags 0, no parameters and no private state.
void addStandardComponent(void (*evaluate)(int), const int* iconArray, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out);

#endif
