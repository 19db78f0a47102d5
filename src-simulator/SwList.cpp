// SwitchList: the key bindings of switches and pulsers, collected in PhaseOne while
// the circuit is built; each names the component registered right after it.
#include "SwList.h"

#include "Ph1.h"
#include "Sim.h"

SwitchList::SwitchList() : numberOfSwitches(0), start(nullptr), end(nullptr) {}

void SwitchList::add(int serialNumber, char keyChar)
{
    SwitchNode* node = new SwitchNode{nullptr, phaseOne->componentList.numberOfComponents,
                                      serialNumber, 0, keyChar};
    if (end)
        end->ptr = node;
    else
        start = node;
    end = node;
    numberOfSwitches++;
}

// The key table holds copies, so the nodes go with the list.
SwitchList::~SwitchList()
{
    for (SwitchNode* node = start; node;) {
        SwitchNode* next = node->ptr;
        delete node;
        node = next;
    }
}
