// SkewHeap: the queue of pending events, earliest first. Owned by PhaseFour.
// merge() fixes the exact tree, so events of equal time leave in the order the merge
// rule produces, which the run loop relies on. Callers hand in and get back Event
// values; inside, a queued event is a 16-byte node (its time and two 32-bit links to
// its children) in one array the heap owns and, in a parallel array, its wire and
// value, which only the removal reads. A link is the child's byte offset in the node
// array, so that following it takes one addition to the array's base and no scaling;
// offset 0 (the unused first node) stands for no node. Released nodes go onto
// a stack of free offsets, so that taking one reads the stack's top rather than the
// node (a released node is seldom still in the cache); the arrays keep their peak size.
#ifndef QUORIL_SKEWHEAP_H
#define QUORIL_SKEWHEAP_H

#include <cstdint>
#include <vector>

#include "Event.h"

class SkewHeap {
public:
    typedef std::uint32_t NodeLink;
    struct Node {
        unsigned long time;   // the heap key
        NodeLink left;
        NodeLink right;
    };
    struct Change {
        int signalSerialNumber;
        SignalValue sigValue;
    };

    NodeLink root;   // earliest event, 0 when empty
    int length;

    SkewHeap();
    void add(Event qe);          // root = merge(root, new node)
    Event min() const   // a copy; the queue must not be empty
    {
        return Event(minTime(), signalChange, minChange().signalSerialNumber, minChange().sigValue);
    }
    void removeMin();            // root = merge(right of root, left of root)
    int isEmpty() const { return root == 0; }
    int getLength() const { return length; }
    NodeLink merge(NodeLink h1, NodeLink h2);

    // The first event's parts, read without building an Event (queue not empty).
    unsigned long minTime() const { return node(root).time; }
    const Change& minChange() const { return change(root); }
    // The tree as it stands, for the tests that compare it with the merge rule.
    const Node& node(NodeLink n) const { return nodes[n / sizeof(Node)]; }
    const Change& change(NodeLink n) const { return changes[n / sizeof(Node)]; }

private:
    std::vector<Node> nodes;       // the first is unused: its offset 0 means no node
    std::vector<Change> changes;   // parallel to nodes
    std::vector<NodeLink> freeNodes;   // offsets of the free nodes; the last is taken first
    std::size_t freeCount;
    void grow();                       // doubles the arrays onto the empty stack
    static Node& at(Node* base, NodeLink n) { return *reinterpret_cast<Node*>(reinterpret_cast<char*>(base) + n); }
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
// not later than it, each of which swaps its children on the way. One node is one
// load per step of the walk, four to a cache line.
inline void SkewHeap::add(Event qe)
{
#ifdef QUORIL_TRACE_QUEUE
    traceQueueOperation(true, qe);
#endif
    if (!freeCount) grow();
    Node* const base = nodes.data();
    const NodeLink n = freeNodes[--freeCount];
    Node& added = at(base, n);
    const unsigned long t = qe.time;
    added = Node{t, 0, 0};
    changes[n / sizeof(Node)] = Change{qe.signalSerialNumber, qe.sigValue};
    NodeLink* slot = &root;
    for (NodeLink h = root;;) {
        if (!h) {
            *slot = n;
            break;
        }
        Node& hn = at(base, h);
        if (t < hn.time) {
            added.left = h;
            *slot = n;
            break;
        }
        *slot = h;
        const NodeLink lchild = hn.left;
        if (!lchild) {
            hn.left = n;
            break;
        }
        const NodeLink right = hn.right;
        hn.right = lchild;
        slot = &hn.left;
        h = right;
    }
    length++;
}

inline void SkewHeap::removeMin()
{
    const NodeLink top = root;
#ifdef QUORIL_TRACE_QUEUE
    traceQueueOperation(false, min());
#endif
    const Node& topNode = at(nodes.data(), top);
    // The next first event is one of the two children: its change, which the caller
    // reads next, is fetched while the merge runs.
    __builtin_prefetch(&changes[topNode.left / sizeof(Node)]);
    __builtin_prefetch(&changes[topNode.right / sizeof(Node)]);
    root = merge(topNode.right, topNode.left);
    freeNodes[freeCount++] = top;
    length--;
}

#endif
