// ComponentList: the component records registered while the circuit is built, in
// registration order; a record's position is its component index everywhere.
#include "CompList.h"

#include <cstdlib>
#include <iostream>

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

static void releaseRecord(ComponentNode* node)
{
    std::free(node->graphicPosition);
    std::free(node->decal);
    delete[] node->dataInputs;
    delete[] node->controlInputs;
    delete[] node->outputs;
    delete[] node->integerParameters;
    delete[] node->byteParameters;
    delete node;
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
