// Tab: the lists of connection points (lead tabs) that drawSchematic fills and
// connect consumes. New tabs go to the front, so a list reads newest first.
#include "Tab.h"

TabList::TabList() : start(nullptr) {}

TabList::~TabList()
{
    clear();
}

void TabList::clear()
{
    while (start) {
        Tab* next = start->link;
        delete start;
        start = next;
    }
}

void TabList::addTab(int cmp, int signalIndex, int xc, int yc)
{
    start = new Tab{start, cmp, signalIndex, xc, yc};
}
