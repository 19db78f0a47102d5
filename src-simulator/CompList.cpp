// ComponentList: the component records registered while the circuit is built, in
// registration order; a record's position is its component index everywhere.
#include "CompList.h"

#include <iostream>
#include <new>

ComponentList::ComponentList() : numberOfComponents(0), start(nullptr), end(nullptr) {}

void ComponentList::add(ComponentNode* newComponent)
{
    newComponent->componentIndex = numberOfComponents;
    newComponent->ptr = nullptr;
    if (end)
        end->ptr = newComponent;
    else
        start = newComponent;
    end = newComponent;
    numberOfComponents++;
}

// A record and its copies are one allocation (addStandardComponent).
static void releaseRecord(ComponentNode* node)
{
    node->~ComponentNode();
    ::operator delete(node);
}

// The tables hold copies of everything the run needs, so the records go with the list.
ComponentList::~ComponentList()
{
    std::cerr << "There are " << numberOfComponents << " components." << std::endl;
    for (ComponentNode* node = start; node;) {
        ComponentNode* next = node->ptr;
        releaseRecord(node);
        node = next;
    }
}
