#!/usr/bin/env bash
# The event queue's share of a run: each benchmark circuit runs once in a build that
# records every queue operation (QUORIL_TRACE_QUEUE) and once in the counting build of
# run-circuits.sh; queueReplay then replays the recorded operations against the queue
# alone. One table row per circuit: the events, the queue's mean and peak length, the
# nanoseconds per event of the queue alone and of the whole run loop, and their ratio.
#
#   bench/perf/queueFloor.sh [--sizes "1k 10k 100k"] [--families "acc xor"]
#
# The stop times keep every trace near 8 million events (about 250 MB, deleted after
# its replay): 10^6 for 1k, 2*10^5 for 10k, 2*10^4 for 100k gates.
set -euo pipefail
cd "$(dirname "$0")/../.."

sizes="1k 10k 100k"
families="acc xor"
while [ $# -gt 0 ]; do
    case "$1" in
        --sizes) sizes="$2"; shift ;;
        --families) families="$2"; shift ;;
        *) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
    esac
    shift
done

counting="$(pwd)/build-bench"
tracing="$(pwd)/build-bench-trace"
configure() {
    mkdir -p "$1"
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DQUORIL_TESTS=OFF "${@:2}" > "$1/configure.log" 2>&1 ||
        { cat "$1/configure.log" >&2; exit 1; }
}
configure "$counting" -DQUORIL_COUNT_EVENTS=ON
configure "$tracing" -DQUORIL_TRACE_QUEUE=ON
cmake --build "$counting" -j 6 --target queueReplay > /dev/null
trace="$tracing/queue.trace"
trap 'rm -f "$trace"' EXIT

stopFor() { case "$1" in *100k) echo 20000 ;; *10k) echo 200000 ;; *) echo 1000000 ;; esac; }
field() { sed -n "s/.*$1=\([0-9.e+-]*\).*/\1/p" | head -1; }

echo "| circuit | stop time | events | queue mean | queue peak | queue ns/event | run loop ns/event | queue share |"
echo "|---|---:|---:|---:|---:|---:|---:|---:|"
for family in $families; do
    for size in $sizes; do
        name="$family$size"
        stop=$(stopFor "$size")
        cmake --build "$counting" -j 6 --target "${name}Circuit" > /dev/null
        cmake --build "$tracing" -j 6 --target "${name}Circuit" > /dev/null
        counters=$("$counting/bench/circuits/${name}Circuit" -X -T "$stop" 2>&1 >/dev/null | grep '^Counters:')
        QUORIL_QUEUE_TRACE="$trace" "$tracing/bench/circuits/${name}Circuit" -X -T "$stop" > /dev/null 2>&1
        replay=$("$counting/bench/queueReplay" "$trace")
        rm -f "$trace"
        awk -v name="$name" -v stop="$stop" -v events="$(echo "$replay" | field events)" \
            -v mean="$(echo "$replay" | field queue_mean)" -v peak="$(echo "$replay" | field queue_peak)" \
            -v queue="$(echo "$replay" | field ns_per_event)" \
            -v runEvents="$(echo "$counters" | field events)" -v seconds="$(echo "$counters" | field seconds)" 'BEGIN {
            loop = seconds * 1e9 / runEvents
            printf "| %s | %d | %d | %d | %d | %.0f | %.0f | %.0f %% |\n", name, stop, events, mean, peak, queue, loop, 100 * queue / loop
        }'
    done
done
