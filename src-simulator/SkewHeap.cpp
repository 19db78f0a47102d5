// SkewHeap: the event queue. merge() carries removeMin, and add runs the same rule
// specialised to one new node. Both run as loops down the right path, so no sequence
// of operations can exhaust the stack, and build the same tree as the recursive rule:
//   merge(h1, h2): the earlier root (h1 on equal times) stays on top; with a left
//   child, its new left is merge(its right, the other) and its old left becomes its
//   right; without one, the other tree becomes its left.
// The node arrays grow by doubling when no node is free and keep their size.
#include "SkewHeap.h"

#include <cstdlib>
#include <iostream>

#ifdef QUORIL_TRACE_QUEUE
#include <cstdio>
#endif

static const std::size_t firstCapacity = 1024;

SkewHeap::SkewHeap() : root(0), length(0), freeCount(0) {}

// The new half of the arrays goes onto the free stack, lowest on top. Links are 32-bit
// byte offsets: a queue of 2^28 events or more (some 7 GB) ends the program with a
// line and exit code 1, as the system raises no exceptions of its own.
void SkewHeap::grow()
{
    const std::size_t old = nodes.size();
    const std::size_t size = old ? 2 * old : firstCapacity;
    if ((size - 1) * sizeof(Node) > UINT32_MAX) {
        std::cerr << "The event queue is full (2^28 events pending); the program ends." << std::endl;
        std::exit(1);
    }
    nodes.resize(size);
    changes.resize(size);
    freeNodes.resize(size);
    const std::size_t first = old ? old : 1;   // the first node is never used
    for (std::size_t k = size - 1; k >= first; k--) freeNodes[freeCount++] = static_cast<NodeLink>(k * sizeof(Node));
}

// Each turn settles the root of one recursive call and leaves the slot where the
// result of the next (the merge of its old right subtree with the other tree) goes.
// Inside the loop h2 is never 0: it only ever takes the place of a non-empty h1.
SkewHeap::NodeLink SkewHeap::merge(NodeLink h1, NodeLink h2)
{
    if (!h1) return h2;
    if (!h2) return h1;
    Node* const base = nodes.data();
    NodeLink result;
    NodeLink* slot = &result;
    for (;;) {
        if (at(base, h2).time < at(base, h1).time) {
            const NodeLink t = h1;
            h1 = h2;
            h2 = t;
        }
        *slot = h1;
        Node& h = at(base, h1);
        const NodeLink lchild = h.left;
        if (!lchild) {
            h.left = h2;
            return result;
        }
        const NodeLink right = h.right;
        h.right = lchild;
        slot = &h.left;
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
