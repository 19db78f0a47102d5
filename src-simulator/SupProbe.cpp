// SupProbe: the super probe list, filled while the first picture is drawn (one entry
// per connection tab) and kept until the display phase ends. Newest first.
#include "SupProbe.h"

SuperProbeList::SuperProbeList() : start(nullptr) {}

SuperProbeList::~SuperProbeList()
{
    while (start) {
        SuperProbe* next = start->link;
        delete start;
        start = next;
    }
}

void SuperProbeList::addSuperProbe(int signalIndex, int x, int y, int w, int h)
{
    start = new SuperProbe{start, signalIndex, x, y, w, h};
}
