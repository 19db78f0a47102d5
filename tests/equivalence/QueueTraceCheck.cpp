// QueueTraceCheck: the event queue of a whole run against the merge rule. Reads the
// trace of every add and removeMin that a QUORIL_TRACE_QUEUE build of a circuit wrote,
// replays it on the reference skew heap, and checks that every removal took the
// event the reference holds first (time and wire). Exit 0 when all agree.
//
//   QueueTraceCheck TRACE    -> "adds=N removals=M: every removal agrees"
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "referenceSkewHeap.h"

struct QueueTraceRecord {   // as SkewHeap.cpp writes it
    std::uint64_t time;
    std::int32_t signalSerialNumber;
    std::int32_t adding;
};

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: QueueTraceCheck TRACE\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "QueueTraceCheck: cannot read %s\n", argv[1]);
        return 2;
    }
    std::vector<QueueTraceRecord> trace;
    QueueTraceRecord record;
    while (std::fread(&record, sizeof record, 1, file) == 1) trace.push_back(record);
    std::fclose(file);
    std::size_t adds = 0;
    for (const QueueTraceRecord& op : trace) adds += op.adding ? 1 : 0;
    RefHeap reference(adds);
    long removals = 0;
    for (std::size_t k = 0; k < trace.size(); k++) {
        const QueueTraceRecord& op = trace[k];
        if (op.adding) {
            reference.add(op.time, op.signalSerialNumber);
            continue;
        }
        const RefNode* first = reference.root;
        if (!first || first->time != op.time || first->id != op.signalSerialNumber) {
            std::fprintf(stderr, "operation %zu: the run took wire %d at %llu, the reference holds %s\n", k,
                         static_cast<int>(op.signalSerialNumber), static_cast<unsigned long long>(op.time),
                         first ? ("wire " + std::to_string(first->id) + " at " + std::to_string(first->time)).c_str()
                               : "nothing");
            return 1;
        }
        reference.removeMin();
        removals++;
    }
    if (removals == 0) {
        std::fprintf(stderr, "QueueTraceCheck: no removals in %s\n", argv[1]);
        return 1;
    }
    std::printf("adds=%zu removals=%ld: every removal agrees\n", adds, removals);
    return 0;
}
