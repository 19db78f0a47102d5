// queueReplay: the event queue alone on the work of a real run. Replays a trace of
// a run's adds and removeMins (written by a QUORIL_TRACE_QUEUE build) against the
// SkewHeap, checks that every removeMin takes the event the run took, and reports the
// time per event (one add and one removeMin) of the fastest of a few rounds.
//
//   queueReplay TRACE [ROUNDS]     (ROUNDS default 5)
//   -> events=N queue_mean=M queue_peak=P ns_per_event=T
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SkewHeap.h"

struct QueueTraceRecord {   // as SkewHeap.cpp writes it
    std::uint64_t time;
    std::int32_t signalSerialNumber;
    std::int32_t adding;
};

static std::vector<QueueTraceRecord> readTrace(const char* name)
{
    std::vector<QueueTraceRecord> trace;
    std::FILE* file = std::fopen(name, "rb");
    if (!file) return trace;
    QueueTraceRecord record;
    while (std::fread(&record, sizeof record, 1, file) == 1) trace.push_back(record);
    std::fclose(file);
    return trace;
}

struct Replay {
    double seconds = 0;
    long mismatches = 0;   // removeMins that took another event than the run did
    long lengthSum = 0;    // queue length summed over the removeMins
    int lengthPeak = 0;
};

static Replay replay(const std::vector<QueueTraceRecord>& trace)
{
    Replay r;
    SkewHeap heap;
    const auto start = std::chrono::steady_clock::now();
    for (const QueueTraceRecord& op : trace) {
        if (op.adding) {
            heap.add(Event(op.time, signalChange, op.signalSerialNumber, ZERO));
            continue;
        }
        if (heap.isEmpty() || heap.minTime() != op.time || heap.minChange().signalSerialNumber != op.signalSerialNumber) {
            r.mismatches++;
            if (heap.isEmpty()) continue;
        }
        r.lengthSum += heap.getLength();
        r.lengthPeak = std::max(r.lengthPeak, heap.getLength());
        heap.removeMin();
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: queueReplay TRACE [ROUNDS]\n");
        return 2;
    }
    const std::vector<QueueTraceRecord> trace = readTrace(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const long events = std::count_if(trace.begin(), trace.end(), [](const QueueTraceRecord& op) { return op.adding; });
    const long removals = static_cast<long>(trace.size()) - events;
    if (events == 0 || removals == 0) {
        std::fprintf(stderr, "queueReplay: no events in %s\n", argv[1]);
        return 1;
    }
    Replay best = replay(trace);
    for (int k = 1; k < rounds; k++) {
        const Replay r = replay(trace);
        if (r.seconds < best.seconds) best = r;
    }
    if (best.mismatches) {
        std::fprintf(stderr, "queueReplay: %ld removals differ from the run's\n", best.mismatches);
        return 1;
    }
    std::printf("events=%ld queue_mean=%ld queue_peak=%d ns_per_event=%.1f\n", events, best.lengthSum / removals,
                best.lengthPeak, best.seconds * 1e9 / static_cast<double>(events));
    return 0;
}
