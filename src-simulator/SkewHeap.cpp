// SkewHeap: the event queue. merge() carries removeMin, and add runs the same rule
// specialised to one new node. Both run as loops down the right path, so no sequence
// of operations can exhaust the stack, and build the same tree as the recursive rule:
//   merge(h1, h2): the earlier root (h1 on equal times) stays on top; with a left
//   child, its new left is merge(its right, the other) and its old left becomes its
//   right; without one, the other tree becomes its left.
// Nodes are carved from blocks owned by the heap; the pool keeps its peak size.
#include "SkewHeap.h"

#ifdef QUORIL_TRACE_QUEUE
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#endif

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

// An empty free list is refilled with a whole new block.
void SkewHeap::refill()
{
    EventBlock* block = new EventBlock;
    block->next = blocks;
    blocks = block;
    for (int k = 0; k < eventsPerBlock; k++) {
        block->events[k].rptr = freeList;
        freeList = &block->events[k];
    }
}

// Each turn settles the root of one recursive call and leaves the slot where the
// result of the next (the merge of its old right subtree with the other tree) goes.
// Inside the loop h2 is never null: it only ever takes the place of a non-null h1.
Event* SkewHeap::merge(Event* h1, Event* h2)
{
    if (!h1) return h2;
    if (!h2) return h1;
    Event* result;
    Event** slot = &result;
    for (;;) {
        if (h2->time < h1->time) {
            Event* t = h1;
            h1 = h2;
            h2 = t;
        }
        *slot = h1;
        Event* lchild = h1->lptr;
        if (!lchild) {
            h1->lptr = h2;
            return result;
        }
        Event* right = h1->rptr;
        h1->rptr = lchild;
        slot = &h1->lptr;
        h1 = right;
        if (!h1) {
            *slot = h2;
            return result;
        }
    }
}

#ifdef QUORIL_TRACE_QUEUE
// One record per operation, in the order of the run: the event's time and wire, and
// 1 for add, 0 for removeMin. The file is opened at the first operation and closed
// when the program ends.
struct QueueTraceRecord {
    std::uint64_t time;
    std::int32_t signalSerialNumber;
    std::int32_t adding;
};

struct QueueTrace {
    std::FILE* file = nullptr;
    QueueTrace()
    {
        if (const char* name = std::getenv("QUORIL_QUEUE_TRACE")) file = std::fopen(name, "wb");
    }
    ~QueueTrace()
    {
        if (file) std::fclose(file);
    }
};

void traceQueueOperation(bool adding, const Event& ev)
{
    static QueueTrace trace;
    if (!trace.file) return;
    const QueueTraceRecord record{ev.time, ev.signalSerialNumber, adding ? 1 : 0};
    std::fwrite(&record, sizeof record, 1, trace.file);
}
#endif
