#!/usr/bin/env bash
# The kernel's load checks (bench/soak/soak.cpp), in a Release build of their own
# (build-soak/, or BUILD_DIR), each with its figures; fails when one misses its bound.
#   bench/soak/soak.sh              10^8 events, 10^6 pending at teardown, a 2*10^5 spine
#   bench/soak/soak.sh 1000000000   10^9 events instead
# The teardown also runs under valgrind when it is installed (no error, nothing lost).
set -euo pipefail
cd "$(dirname "$0")/../.."
events="${1:-100000000}"
dir="${BUILD_DIR:-build-soak}"

scripts/setup.sh bench
mkdir -p "$dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUORIL_TESTS=OFF > "$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log"; exit 1; }
cmake --build "$dir" -j "$(nproc)" --target soak > /dev/null
soak="$dir/bench/soak"

echo "== $events events through the run loop"
"$soak" events "$events" 2> /dev/null
echo "== teardown with 10^6 events pending, and with none"
"$soak" teardown 1000000 2> /dev/null
"$soak" teardown 0 2> /dev/null
if command -v valgrind > /dev/null; then
    valgrind -q --leak-check=full --errors-for-leak-kinds=definite,indirect,possible --error-exitcode=99 \
        "$soak" teardown 1000000 > /dev/null 2> "$dir/teardown.memcheck.txt" ||
        { grep -v '^There are' "$dir/teardown.memcheck.txt"; exit 1; }
    echo "valgrind: no error, nothing lost"
fi
echo "== a crafted right spine of 2*10^5"
"$soak" deepHeap 200000
