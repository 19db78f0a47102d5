// ComponentNode and ComponentList: the registration records collected while the
// circuit is built, numbered in registration order (the component index).
#ifndef QUORIL_COMPLIST_H
#define QUORIL_COMPLIST_H

#include <cstddef>
#include <cstring>

#include "addStCmp.h"

struct ComponentNode {
    ComponentNode* ptr;                     // next record
    int componentIndex;                     // 0-based registration position
    void (*logicEvaluate)(int);             // evaluator, may be null
    SecondaryEvaluatePointer secondaryEvaluate;  // always null
    const int* iconArray;                   // null: not drawn
    void (*drawDynamic)(int);               // pane redraw, may be null
    void (*xEventTriggered)(int);           // run start and key handler, may be null
    void (*heapQueueEventTriggered)(int);   // always null
    int outputOverloadable;
    int selfActivating;
    int graphicLevel;
    char* graphicPosition;                  // owned, like the arrays, with the record
    char* decal;                            // owned
    int numberOfDataInputs;
    int* dataInputs;
    int numberOfControlInputs;
    int* controlInputs;
    int numberOfOutputs;
    int* outputs;
    int numberOfIntegerParameters;
    int* integerParameters;
    int numberOfByteParameters;
    unsigned char* byteParameters;
    int numberOfInternal32BitVariables;
    int numberOfInternal16BitVariables;
    int numberOfInternal8BitVariables;
};

// An owned copy of count values, null when count is 0 or less (the arrays of the
// records and of the tables follow this rule).
template <class T>
T* copyOfArray(const T* values, int count)
{
    if (count <= 0) return nullptr;
    T* copy = new T[count];
    for (int i = 0; i < count; i++) copy[i] = values[i];
    return copy;
}

// count, or 0 when it is negative: the number of values such an array holds.
inline std::size_t arrayLength(int count)
{
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// A copy of count values placed at next, in a block the caller owns; next moves past
// them. Null when count is 0 or less, as copyOfArray.
template <class T>
T* placeCopy(const T* values, int count, T*& next)
{
    if (count <= 0) return nullptr;
    T* place = next;
    std::memcpy(place, values, arrayLength(count) * sizeof(T));
    next += count;
    return place;
}

class ComponentList {
public:
    int numberOfComponents;
    ComponentNode* start;
    ComponentNode* end;
    ComponentList();
    void add(ComponentNode* newComponent);  // numbers and appends the record
    ~ComponentList();                       // writes "There are <n> components.", frees the records
};

#endif
