#!/usr/bin/env bash
# Processor time a circuit program with a window uses while it is idle: once settled
# (the event queue empty, nothing activated) and once halted (cursor key Down, here
# through -K 3). Idle, the run loop sleeps on the X connection; polling would cost a
# whole core, about as many CPU seconds as seconds measured.
#
#   bench/idleCpu.sh [PROGRAM [SECONDS]]
#
# PROGRAM defaults to build/tests/windowCircuit (a switch and a probe: it settles at
# once), SECONDS to 60. Runs inside a private Xvfb (tests/display/xvfb-run.sh).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/tests/windowCircuit}
seconds=${2:-60}
[ -x "$program" ] || { echo "idleCpu.sh: no program $program (build the tests first)" >&2; exit 1; }

if [ -z "${QUORIL_IDLE_INSIDE_XVFB:-}" ]; then
    QUORIL_IDLE_INSIDE_XVFB=1 exec bash "$here/../tests/display/xvfb-run.sh" \
        bash "$0" "$program" "$seconds"
fi

ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpuTicks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# measure LABEL ARG...: starts the program, waits for its window, then counts.
measure() {
    local label=$1
    shift
    "$program" "$@" >/dev/null 2>&1 &
    local pid=$!
    local wid
    wid=$(timeout 10 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril v20200116$')
    sleep 1                                   # first picture and settling
    local before after
    before=$(cpuTicks "$pid")
    sleep "$seconds"
    after=$(cpuTicks "$pid")
    xdotool mousemove --window "$wid" 1 1 key F10
    wait "$pid" || true
    awk -v l="$label" -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
        'BEGIN { printf "%-8s %6.2f CPU seconds in %d idle seconds\n", l, t / hz, s }'
}

measure settled
measure halted -K 3
