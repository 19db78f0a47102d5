// addStandardComponent: turns one construction call into a ComponentNode (owned
// copies of the label, position, wires and parameters) and registers it with
// PhaseOne. visibleFlag decides whether the record keeps its icon.
#include "addStCmp.h"

#include <cstring>

#include "CompList.h"
#include "Ph1.h"
#include "Sim.h"

int visibleFlag = 1;

void addStandardComponent(void (*evaluate)(int), SecondaryEvaluatePointer secondaryEvaluate,
                          const int* iconArray, void (*drawDynamic)(int),
                          void (*xEventTriggered)(int), void (*heapQueueEventTriggered)(int),
                          int outputOverloadable, int selfActivating, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out, int numberOfIntegerParameters,
                          const int* integerParameters, int numberOfByteParameters,
                          const unsigned char* byteParameters, int numberOfInternal32BitVariables,
                          int numberOfInternal16BitVariables, int numberOfInternal8BitVariables)
{
    ComponentNode* node = new ComponentNode;
    node->ptr = nullptr;
    node->logicEvaluate = evaluate;
    node->secondaryEvaluate = secondaryEvaluate;
    node->iconArray = visibleFlag ? iconArray : nullptr;
    node->drawDynamic = drawDynamic;
    node->xEventTriggered = xEventTriggered;
    node->heapQueueEventTriggered = heapQueueEventTriggered;
    node->outputOverloadable = outputOverloadable;
    node->selfActivating = selfActivating;
    // The descriptor's label overrides the kind's; with neither the label is empty.
    node->decal = strdup(sd.decal ? sd.decal : decal ? decal : "");
    node->graphicPosition = strdup(sd.graphicPosition);
    node->graphicLevel = sd.graphicLevel;
    node->numberOfDataInputs = dataIn.length;
    node->dataInputs = copyOfArray(dataIn.serialNumber, dataIn.length);
    node->numberOfControlInputs = controlIn.length;
    node->controlInputs = copyOfArray(controlIn.serialNumber, controlIn.length);
    node->numberOfOutputs = out.length;
    node->outputs = copyOfArray(out.serialNumber, out.length);
    node->numberOfIntegerParameters = numberOfIntegerParameters;
    node->integerParameters = copyOfArray(integerParameters, numberOfIntegerParameters);
    node->numberOfByteParameters = numberOfByteParameters;
    node->byteParameters = copyOfArray(byteParameters, numberOfByteParameters);
    node->numberOfInternal32BitVariables = numberOfInternal32BitVariables;
    node->numberOfInternal16BitVariables = numberOfInternal16BitVariables;
    node->numberOfInternal8BitVariables = numberOfInternal8BitVariables;
    phaseOne->componentList.add(node);
}

void addStandardComponent(void (*evaluate)(int), const int* iconArray, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out)
{
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    addStandardComponent(evaluate, none, iconArray, nullptr, nullptr, nullptr, 0, 0, decal, sd,
                         dataIn, controlIn, out, 0, nullptr, 0, nullptr, 0, 0, 0);
}
