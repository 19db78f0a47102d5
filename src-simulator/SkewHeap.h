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
    void refill();        // a new block onto the empty free list
};

#ifdef QUORIL_TRACE_QUEUE
// The benchmark build that records the queue's work (bench/perf/queueFloor.sh) writes
// every add and removeMin to the file named by QUORIL_QUEUE_TRACE (SkewHeap.cpp).
void traceQueueOperation(bool adding, const Event& ev);
#endif

// add and removeMin lie on the innermost path of the run and are defined here, so
// that the transition functions and the run loop inline them.

// merge(root, node) for the new node, whose links are null (every event is built by
// the four-argument constructor): the node goes down the right path past every event
// not later than it, each of which swaps its children on the way.
inline void SkewHeap::add(Event qe)
{
#ifdef QUORIL_TRACE_QUEUE
    traceQueueOperation(true, qe);
#endif
    if (!freeList) refill();
    Event* node = freeList;
    freeList = node->rptr;
    *node = qe;
    const unsigned long t = node->time;
    Event** slot = &root;
    for (Event* h = root;;) {
        if (!h) {
            *slot = node;
            break;
        }
        if (t < h->time) {
            node->lptr = h;
            *slot = node;
            break;
        }
        *slot = h;
        Event* lchild = h->lptr;
        if (!lchild) {
            h->lptr = node;
            break;
        }
        Event* right = h->rptr;
        h->rptr = lchild;
        slot = &h->lptr;
        h = right;
    }
    length++;
}

inline void SkewHeap::removeMin()
{
    Event* top = root;
#ifdef QUORIL_TRACE_QUEUE
    traceQueueOperation(false, *top);
#endif
    root = merge(top->rptr, top->lptr);
    top->rptr = freeList;
    freeList = top;
    length--;
}

#endif
