// SkewHeap: the leave order of equal times, the identity of the iterative merge with
// the recursive rule, and long runs that would exhaust a recursive merge's stack.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "SkewHeap.h"
#include "referenceSkewHeap.h"

// Events carry their insertion number in signalSerialNumber, so orders read e1, e2, ...
static Event eventAt(unsigned long time, int id)
{
    return Event(time, signalChange, id, ZERO);
}

static std::vector<int> drain(SkewHeap& heap)
{
    std::vector<int> order;
    while (!heap.isEmpty()) {
        order.push_back(heap.min().signalSerialNumber);
        heap.removeMin();
    }
    return order;
}

static std::vector<int> leaveOrder(const std::vector<unsigned long>& times)
{
    SkewHeap heap;
    for (std::size_t k = 0; k < times.size(); k++) heap.add(eventAt(times[k], int(k) + 1));
    return drain(heap);
}

TEST(SkewHeap, emptyQueueTakesAndGivesBackOneEvent)
{
    SkewHeap heap;
    EXPECT_EQ(heap.isEmpty(), 1);
    EXPECT_EQ(heap.getLength(), 0);
    heap.add(Event(42, signalChange, 7, ONE));
    EXPECT_EQ(heap.isEmpty(), 0);
    EXPECT_EQ(heap.getLength(), 1);
    Event e = heap.min();
    EXPECT_EQ(e.time, 42u);
    EXPECT_EQ(e.signalSerialNumber, 7);
    EXPECT_EQ(e.sigValue, ONE);
    EXPECT_EQ(e.eventType, signalChange);
    heap.removeMin();
    EXPECT_EQ(heap.isEmpty(), 1);
    EXPECT_EQ(heap.getLength(), 0);
}

TEST(SkewHeap, equalTimesLeaveInMergeOrder)
{
    struct Case {
        int count;
        std::vector<int> order;
    };
    const Case cases[] = {
        {3, {1, 2, 3}},
        {4, {1, 3, 2, 4}},
        {5, {1, 2, 4, 3, 5}},
        {6, {1, 3, 5, 2, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(leaveOrder(std::vector<unsigned long>(c.count, 50)), c.order);
    }
}

TEST(SkewHeap, mixedTimesLeaveEarliestFirstThenInMergeOrder)
{
    EXPECT_EQ(leaveOrder({10, 7, 10, 7}), (std::vector<int>{2, 4, 1, 3}));
}

TEST(SkewHeap, earlierEventBecomesRoot)
{
    SkewHeap heap;
    heap.add(eventAt(20, 1));
    heap.add(eventAt(30, 2));
    heap.add(eventAt(5, 3));
    EXPECT_EQ(heap.minChange().signalSerialNumber, 3);
    EXPECT_EQ(heap.getLength(), 3);
}

TEST(SkewHeap, minReturnsACopy)
{
    SkewHeap heap;
    heap.add(eventAt(20, 1));
    Event copy = heap.min();
    copy.time = 99;
    copy.sigValue = HIZ;
    EXPECT_NE(heap.min().time, copy.time);
    EXPECT_EQ(heap.min().time, 20u);
    EXPECT_EQ(heap.min().sigValue, ZERO);
}

TEST(SkewHeap, timesCompareUnsigned)
{
    EXPECT_EQ(leaveOrder({~0ul, 1ul << 63, 0}), (std::vector<int>{3, 2, 1}));
}

// Preorder (id, children) of both trees, with explicit stacks: the trees may be deep.
static bool sameTree(const SkewHeap& heap, const RefNode* b)
{
    std::vector<std::pair<SkewHeap::NodeLink, const RefNode*>> stack{{heap.root, b}};
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        if (!x || !y) {
            if (x || y) return false;
            continue;
        }
        if (heap.change(x).signalSerialNumber != y->id || heap.node(x).time != y->time) return false;
        stack.push_back({heap.node(x).right, y->r});
        stack.push_back({heap.node(x).left, y->l});
    }
    return true;
}

// Mirrors one random sequence of adds and removals on both heaps, comparing the trees
// every compareEvery operations. Patterns: many equal times, gate delays, spread
// times, a descending run.
static void mirrorRandomSequence(unsigned seed, int pattern, int operations, int compareEvery)
{
    std::mt19937 rng(seed);
    SkewHeap heap;
    RefHeap ref(operations);
    int nextId = 0;
    unsigned long now = 0;
    for (int k = 0; k < operations; k++) {
        bool remove = heap.getLength() > 0 && rng() % 100 < (pattern == 3 ? 20u : 45u);
        if (remove) {
            now = heap.min().time;
            heap.removeMin();
            ref.removeMin();
        } else {
            unsigned long t = pattern == 0 ? now + rng() % 4
                            : pattern == 1 ? now + 7 + 3 * (rng() % 2)
                            : pattern == 2 ? now + rng() % 1000
                                           : 1000000 - k;
            heap.add(eventAt(t, nextId));
            ref.add(t, nextId);
            nextId++;
        }
        if (k % compareEvery == 0 || k == operations - 1) {
            ASSERT_TRUE(sameTree(heap, ref.root)) << "after operation " << k;
        }
    }
}

TEST(SkewHeap, iterativeMergeBuildsTheRecursiveTree)
{
    for (int round = 0; round < 20; round++) {
        SCOPED_TRACE(round);
        mirrorRandomSequence(20200116 + round, round % 4, 2000, 1);
    }
}

TEST(SkewHeap, iterativeMergeBuildsTheRecursiveTreeOnLongSequences)
{
    for (int pattern = 0; pattern < 4; pattern++) {
        SCOPED_TRACE(pattern);
        mirrorRandomSequence(77 + pattern, pattern, 300000, 20000);
    }
}

// Descending pairs leave a right path as long as the queue; one later event then walks
// all of it, which a recursive merge could not do on a normal stack.
TEST(SkewHeap, longRightPathDoesNotExhaustTheStack)
{
    const long pairs = 1000000;
    const unsigned long top = 4 * pairs;
    SkewHeap heap;
    heap.add(eventAt(top, 0));
    for (long i = 1; i <= pairs; i++) {
        heap.add(eventAt(top - 2 * i, 1));
        heap.add(eventAt(top - 2 * i + 1, 1));
    }
    long rightPath = 0;
    for (SkewHeap::NodeLink n = heap.root; n; n = heap.node(n).right) rightPath++;
    EXPECT_GE(rightPath, pairs);
    heap.add(eventAt(top + 1, 2));
    EXPECT_EQ(heap.getLength(), 2 * pairs + 2);
    unsigned long last = 0;
    while (!heap.isEmpty()) {
        ASSERT_GE(heap.min().time, last);
        last = heap.min().time;
        heap.removeMin();
    }
    EXPECT_EQ(last, top + 1);
}

// Ten million events through a queue of a simulation's size; nodes are reused, and
// the heap is destroyed with events still queued (the leak check sees the rest).
TEST(SkewHeap, tenMillionEventsPassThrough)
{
    SkewHeap heap;
    std::mt19937 rng(7);
    for (int k = 0; k < 1000; k++) heap.add(eventAt(rng() % 20, k));
    unsigned long last = 0;
    for (long k = 0; k < 10000000; k++) {
        Event e = heap.min();
        ASSERT_GE(e.time, last);
        last = e.time;
        heap.removeMin();
        heap.add(eventAt(e.time + 7 + rng() % 4, e.signalSerialNumber));
    }
    EXPECT_EQ(heap.getLength(), 1000);
}
