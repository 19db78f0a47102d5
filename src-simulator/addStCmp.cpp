// addStandardComponent: turns one construction call into a ComponentNode (owned
// copies of the label, position, wires and parameters) and registers it with
// PhaseOne. visibleFlag decides whether the record keeps its icon. A record and its
// copies are one allocation: the node, then its arrays, then its two texts.
#include "addStCmp.h"

#include <cstring>
#include <new>

#include "CompList.h"
#include "Ph1.h"
#include "Sim.h"

// Builds component records in two passes that must agree: the first adds up the size of each array
// and text, the second fills one block of exactly that size through three moving cursors. The
// short overload supplies nulls and zeros for a plain component and forwards to the long one, so
// the layout is decided in one place. The flag is read at each call, so a change affects only
// components added afterwards.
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
    const char* label = sd.decal ? sd.decal : decal ? decal : "";
    // One sum covers the four int arrays copied below; another int array in the record needs its
    // term here too, or the copies run into the bytes and texts.
    const std::size_t ints = arrayLength(dataIn.length) + arrayLength(controlIn.length) + arrayLength(out.length) +
                             arrayLength(numberOfIntegerParameters);
    const std::size_t bytes = arrayLength(numberOfByteParameters);
    // The + 1 counts the terminating zero, so an empty label still takes one byte. The position
    // has no fallback as the label does: it must be a non-null, terminated string.
    const std::size_t labelSize = std::strlen(label) + 1, positionSize = std::strlen(sd.graphicPosition) + 1;
    // The node, its ints, its bytes, its texts: each part stays aligned for its type.
    char* block = static_cast<char*>(::operator new(sizeof(ComponentNode) + sizeof(int) * ints + bytes + labelSize +
                                                    positionSize));
    ComponentNode* node = new (block) ComponentNode;
    // Ints come straight after the node, whose size is a multiple of its own alignment; bytes and
    // characters can start anywhere, so this order needs no padding. With ints = 7 and a 4-byte
    // int, the byte parameters begin 28 bytes past the node.
    int* nextInt = reinterpret_cast<int*>(block + sizeof(ComponentNode));
    unsigned char* nextByte = reinterpret_cast<unsigned char*>(nextInt + ints);
    char* nextChar = reinterpret_cast<char*>(nextByte + bytes);
    node->ptr = nullptr;
    node->logicEvaluate = evaluate;
    node->secondaryEvaluate = secondaryEvaluate;
    // Only the pointer is kept, unlike the wires and parameters, so the icon array must outlive
    // the node.
    node->iconArray = visibleFlag ? iconArray : nullptr;
    node->drawDynamic = drawDynamic;
    node->xEventTriggered = xEventTriggered;
    node->heapQueueEventTriggered = heapQueueEventTriggered;
    node->outputOverloadable = outputOverloadable;
    node->selfActivating = selfActivating;
    node->graphicLevel = sd.graphicLevel;
    node->numberOfDataInputs = dataIn.length;
    node->dataInputs = placeCopy(dataIn.serialNumber, dataIn.length, nextInt);
    node->numberOfControlInputs = controlIn.length;
    node->controlInputs = placeCopy(controlIn.serialNumber, controlIn.length, nextInt);
    node->numberOfOutputs = out.length;
    node->outputs = placeCopy(out.serialNumber, out.length, nextInt);
    node->numberOfIntegerParameters = numberOfIntegerParameters;
    node->integerParameters = placeCopy(integerParameters, numberOfIntegerParameters, nextInt);
    node->numberOfByteParameters = numberOfByteParameters;
    node->byteParameters = placeCopy(byteParameters, numberOfByteParameters, nextByte);
    // The descriptor's label overrides the kind's; with neither the label is empty.
    node->decal = placeCopy(label, static_cast<int>(labelSize), nextChar);
    node->graphicPosition = placeCopy(sd.graphicPosition, static_cast<int>(positionSize), nextChar);
    node->numberOfInternal32BitVariables = numberOfInternal32BitVariables;
    node->numberOfInternal16BitVariables = numberOfInternal16BitVariables;
    node->numberOfInternal8BitVariables = numberOfInternal8BitVariables;
    // Registered last, when every field above has been set.
    phaseOne->componentList.add(node);
}

void addStandardComponent(void (*evaluate)(int), const int* iconArray, const char* decal,
                          const SD& sd, const Signal& dataIn, const Signal& controlIn,
                          const Signal& out)
{
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    // The three nulls after the icon are the draw, window-event and heap-queue callbacks; the two
    // zeros are outputOverloadable and selfActivating.
    addStandardComponent(evaluate, none, iconArray, nullptr, nullptr, nullptr, 0, 0, decal, sd,
                         dataIn, controlIn, out, 0, nullptr, 0, nullptr, 0, 0, 0);
}
