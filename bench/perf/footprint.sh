#!/usr/bin/env bash
# Bytes of peak resident memory per component and per wire, from the footprint
# circuit (footprint.cpp) built and stopped at time 1 (-X -T 1: the build, the
# tables, the activation lists, the tiling and the evaluation at time 0):
#   per wire:      (peak with 0 gates and W wires - peak with 0 gates and 1 wire) / W
#   per component: (peak with N gates and 1000 wires - peak with 0 gates and 1000 wires) / N
# Each component is a two-input Xor (three pins) in a cell of its own; N = W = 100,000.
#
#   bench/perf/footprint.sh [FOOTPRINT_PROGRAM]     (default build/bench/footprintCircuit)
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
program=${1:-$root/build/bench/footprintCircuit}
[ -x "$program" ] || { echo "footprint.sh: no program $program" >&2; exit 1; }
n=100000

out=$(mktemp)
trap 'rm -f "$out"' EXIT
# peak GATES WIRES: peak resident set in KB.
peak() {
    QUORIL_FOOTPRINT="$1 $2" /usr/bin/time -f %M -o "$out" "$program" -X -T 1 >/dev/null 2>&1 ||
        { echo "footprint.sh: the run failed" >&2; exit 1; }
    cat "$out"
}

none=$(peak 0 1)
wires=$(peak 0 $n)
fewWires=$(peak 0 1000)
gates=$(peak $n 1000)
awk -v n=$n -v none="$none" -v wires="$wires" -v few="$fewWires" -v gates="$gates" 'BEGIN {
    printf "per wire: %.0f bytes; per component (two-input gate): %.0f bytes\n", (wires - none) * 1024 / n, (gates - few) * 1024 / n
}'
