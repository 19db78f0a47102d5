// SkewHeap: the queue of pending events, earliest first. Owned by PhaseFour.
// merge() fixes the exact tree, so events of equal time leave in the order the merge
// rule produces, which the run loop relies on. Nodes come from blocks the heap owns
// and go back to its free list; the destructor releases every block.
#ifndef QUORIL_SKEWHEAP_H
#define QUORIL_SKEWHEAP_H

#include "Event.h"

struct EventBlock;

class SkewHeap {
public:
    Event* root;   // earliest event, null when empty
    int length;

    SkewHeap();
    ~SkewHeap();                 // releases every queued event
    void add(Event qe);          // root = merge(root, new node)
    Event min() const { return *root; }   // queue must not be empty
    void removeMin();            // root = merge(root->rptr, root->lptr)
    int isEmpty() const { return root == nullptr; }
    int getLength() const { return length; }
    Event* merge(Event* h1, Event* h2);
    SkewHeap(const SkewHeap&) = delete;
    SkewHeap& operator=(const SkewHeap&) = delete;

private:
    Event* freeList;      // released nodes, linked through rptr
    EventBlock* blocks;   // every node block, newest first
    Event* newNode();
};

#endif
