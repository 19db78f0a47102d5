#!/usr/bin/env bash
# Time of one full redraw of the datapath at its deepest level with lines and line
# names on, under Xvfb: the program is started halted (-F Q5: most detail, line
# names on; -K 3: halt), then sent Control-l (redraw) N times. The processor time the
# program and the X server spend on them, less that of N keys that draw nothing
# (F11), divided by N, is the time of one redraw, both sides of the connection
# counted; software rendering on Xvfb stands in for the display hardware.
#
#   bench/perf/redraw.sh [DATAPATH_PROGRAM] [N]     (default build/datapath/datapath, 50)
#
# REDRAW_KEYS replaces the start-up keys Q5 (for example H for the top level).
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=${1:-$root/build/datapath/datapath}
count=${2:-50}
[ -x "$program" ] || { echo "redraw.sh: no program $program" >&2; exit 1; }

if [ -z "${REDRAW_UNDER_XVFB:-}" ]; then
    REDRAW_UNDER_XVFB=1 exec "$root/tests/display/xvfb-run.sh" "$0" "$program" "$count"
fi

command -v xdotool >/dev/null || { echo "redraw.sh: xdotool is missing (scripts/setup.sh)" >&2; exit 1; }
hz=$(getconf CLK_TCK)
"$program" -F "${REDRAW_KEYS:-Q5}" -K 3 >/dev/null 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
wid=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril') || {
    echo "redraw.sh: no window" >&2; exit 1; }
xdotool mousemove --window "$wid" 1 1

# Processor ticks (user + system) of a process.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
both() { echo $(( $(ticks $pid) + $(ticks "$XVFB_PID") )); }
# Waits until neither process has used the processor for half a second.
settle() {
    local last now
    last=$(both)
    while sleep 0.5; now=$(both); [ "$now" != "$last" ]; do last=$now; done
}
# press KEY: N presses; prints the ticks of the program and of the server they took.
press() {
    settle
    local p0 x0
    p0=$(ticks $pid); x0=$(ticks "$XVFB_PID")
    xdotool key --delay 20 --repeat "$count" "$1" 2>/dev/null
    settle
    echo "$(( $(ticks $pid) - p0 )) $(( $(ticks "$XVFB_PID") - x0 ))"
}

read -r basePrg baseSrv < <(press F11)
read -r prg srv < <(press ctrl+l)
awk -v keys="${REDRAW_KEYS:-Q5}" -v n="$count" -v hz="$hz" -v p="$prg" -v s="$srv" -v bp="$basePrg" -v bs="$baseSrv" 'BEGIN {
    cp = (p - bp) * 1000 / hz / n; cs = (s - bs) * 1000 / hz / n
    printf "redraw after -F %s: %.1f ms (program %.1f ms, X server %.1f ms), mean of %d\n", keys, cp + cs, cp, cs, n
}'
