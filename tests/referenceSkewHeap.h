// The skew heap's merge rule exactly as it is stated, recursive, on nodes of its own:
// the reference the event queue is checked against (SkewHeapTest, QueueTraceCheck).
#ifndef QUORIL_REFERENCE_SKEWHEAP_H
#define QUORIL_REFERENCE_SKEWHEAP_H

#include <cstddef>
#include <vector>

struct RefNode {
    unsigned long time;
    int id;
    RefNode* l = nullptr;
    RefNode* r = nullptr;
};

inline RefNode* refMerge(RefNode* h1, RefNode* h2)
{
    if (!h1) return h2;
    if (!h2) return h1;
    if (h2->time < h1->time) return refMerge(h2, h1);
    RefNode* lchild = h1->l;
    if (lchild) {
        h1->l = refMerge(h1->r, h2);
        h1->r = lchild;
    } else {
        h1->l = h2;
    }
    return h1;
}

struct RefHeap {
    std::vector<RefNode> nodes;   // reserved up front for every add: no reallocation moves a node
    RefNode* root = nullptr;
    explicit RefHeap(std::size_t capacity) { nodes.reserve(capacity); }
    void add(unsigned long time, int id)
    {
        nodes.push_back(RefNode{time, id});
        root = refMerge(root, &nodes.back());
    }
    void removeMin() { root = refMerge(root->r, root->l); }
};

#endif
