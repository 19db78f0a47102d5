// SkewHeap: the event queue. merge() is the one operation the others are built on;
// it runs as a loop down the right path, so no sequence of operations can exhaust the
// stack, and it builds the same tree as the recursive rule:
//   merge(h1, h2): the earlier root (h1 on equal times) stays on top; with a left
//   child, its new left is merge(its right, the other) and its old left becomes its
//   right; without one, the other tree becomes its left.
// Nodes are carved from blocks owned by the heap; the pool keeps its peak size.
#include "SkewHeap.h"

static const int eventsPerBlock = 1024;

struct EventBlock {
    EventBlock* next;
    Event events[eventsPerBlock];
};

SkewHeap::SkewHeap() : root(nullptr), length(0), freeList(nullptr), blocks(nullptr) {}

SkewHeap::~SkewHeap()
{
    while (blocks) {
        EventBlock* next = blocks->next;
        delete blocks;
        blocks = next;
    }
}

// A node from the free list; an empty list is refilled with a whole new block.
Event* SkewHeap::newNode()
{
    if (!freeList) {
        EventBlock* block = new EventBlock;
        block->next = blocks;
        blocks = block;
        for (int k = 0; k < eventsPerBlock; k++) {
            block->events[k].rptr = freeList;
            freeList = &block->events[k];
        }
    }
    Event* node = freeList;
    freeList = node->rptr;
    return node;
}

void SkewHeap::add(Event qe)
{
    Event* node = newNode();
    *node = qe;
    root = merge(root, node);
    length++;
}

void SkewHeap::removeMin()
{
    Event* top = root;
    root = merge(top->rptr, top->lptr);
    top->rptr = freeList;
    freeList = top;
    length--;
}

// Each turn settles the root of one recursive call and leaves the slot where the
// result of the next (the merge of its old right subtree with the other tree) goes.
Event* SkewHeap::merge(Event* h1, Event* h2)
{
    Event* result = nullptr;
    Event** slot = &result;
    for (;;) {
        if (!h1) { *slot = h2; break; }
        if (!h2) { *slot = h1; break; }
        if (h2->time < h1->time) { Event* t = h1; h1 = h2; h2 = t; }
        *slot = h1;
        Event* lchild = h1->lptr;
        if (!lchild) { h1->lptr = h2; break; }
        Event* right = h1->rptr;
        h1->rptr = lchild;
        slot = &h1->lptr;
        h1 = right;
    }
    return result;
}
