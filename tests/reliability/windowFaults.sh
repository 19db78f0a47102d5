#!/usr/bin/env bash
# The window fault tests: one case per call, run inside a private X server (xvfb-run.sh),
# with the start-up of ../display/windowCase.sh.
#
#   windowFaults.sh CASE FAULT_CIRCUIT WINDOW_CIRCUIT DESTROY_WINDOW VCD_CHECK BIG_CIRCUIT
#
# FAULT_CIRCUIT is faultCircuit (a free-running clock: the run never settles and the
# window is redrawn all the time), WINDOW_CIRCUIT is windowCircuit (a switch and a
# probe: the run settles and waits for input), DESTROY_WINDOW the helper that destroys
# another client's window (or holds the map requests), VCD_CHECK the waveform reader,
# BIG_CIRCUIT bigCircuit (100,000 switches and probes). A fault (the server killed, the client killed, the window
# destroyed) must end the program within a second, with its line and no sanitizer
# report. Random input (2,000 keys, clicks and drags, the seed from QUORIL_FAULT_SEED
# or the clock, written on failure) must leave the program answering keys, with its
# resident memory flat, and F10 must still end it with 0. Under a real window manager
# (openbox) the close button ends the run like a destroyed window; a manager that holds
# the map request does not hold the program. Every wait has a deadline.
set -u

testCase=$1
faultCircuit=$2
windowCircuit=$3
destroyWindow=$4
vcdCheck=$5
bigCircuit=$6
# shellcheck source=../display/windowCase.sh source-path=SCRIPTDIR
. "$(dirname "${BASH_SOURCE[0]}")/../display/windowCase.sh" faults

# The sanitizers keep freed blocks from reuse for a while, which would read as growth
# in the memory check; every other check is as in any run.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0"

# start PROGRAM [ARG]...: runs the program and waits for its window. No timeout in
# between: pid is the program's own, for its exit code and its memory.
start() {
    launch 'Quoril v20200116' "$@"
    # Keys go to the window whatever the pointer does.
    xdotool windowfocus --sync "$wid" 2>/dev/null
}

shot() {
    xwd -id "$wid" -nobdrs -silent 2>/dev/null | md5sum
}

# The window changes between two screenshots: the run is stepping and drawing.
expectRunning() {
    local first end=$((SECONDS + 10))
    first=$(shot)
    until [ "$(shot)" != "$first" ]; do
        [ "$SECONDS" -lt "$end" ] || fail "the window never changes: the run is not stepping"
        sleep 0.02
    done
}

# The first picture is there: the window is no longer blank.
expectDrawn() {
    local end=$((SECONDS + 10))
    until xwd -id "$wid" -nobdrs -silent 2>/dev/null | convert xwd:- -format '%k' info: 2>/dev/null |
        grep -qv '^1$'; do
        [ "$SECONDS" -lt "$end" ] || fail "no first picture"
        sleep 0.02
    done
}

now() { echo "${EPOCHREALTIME/./}"; }   # microseconds

# expectEndWithin MICROSECONDS CODE SINCE: the program ends no later than the given
# time after SINCE, with the exit code CODE.
expectEndWithin() {
    local limit=$1 code=$2 since=$3
    while kill -0 "$pid" 2>/dev/null; do
        [ $(($(now) - since)) -le "$limit" ] || fail "still running $((limit / 1000)) ms after the fault"
        sleep 0.01
    done
    local rc=0
    wait "$pid" || rc=$?
    pid=
    [ "$rc" -eq "$code" ] || fail "exit code $rc, expected $code"
}

expectNoSanitizerReport() {
    ! grep -qE 'Sanitizer|runtime error' "$work/stderr.txt" || fail "a sanitizer report"
}

# expectLineOnce LINE: the program wrote this line on standard error exactly once.
expectLineOnce() {
    local n
    n=$(grep -cxF -- "$1" "$work/stderr.txt")
    [ "$n" -eq 1 ] || fail "the line '$1' written $n times, expected once"
}

# expectLineCount LINE N: waits until the line has been written N times.
expectLineCount() {
    local end=$((SECONDS + 30))
    until [ "$(grep -cxF -- "$1" "$work/stderr.txt")" -ge "$2" ]; do
        [ "$SECONDS" -lt "$end" ] || fail "the line '$1' not written $2 times: no answer to keys"
        sleep 0.05
    done
}

# expectNothingElse [LINE]: standard error holds the two count lines of the build and
# at most the given line.
expectNothingElse() {
    local other
    other=$(grep -vxE 'There are [0-9]+ (components|signals)\.' "$work/stderr.txt" |
            grep -vxF -e "${1:-}")
    [ -z "$other" ] || fail "unexpected lines: $other"
}

lostServer="Lost the connection to the X server"
windowClosed="The window was closed; the run ends."

# A killed connection: Xlib ends the program with 1 after the handler's line.
expectConnectionLoss() {
    expectEndWithin 1000000 1 "$1"
    expectNoSanitizerReport
    expectLineOnce "$lostServer"
    expectNothingElse "$lostServer"
}

# A destroyed window: the run ends in order, with 0 (within a second, or the bound given).
expectWindowClosed() {
    expectEndWithin "${2:-1000000}" 0 "$1"
    expectNoSanitizerReport
    expectLineOnce "$windowClosed"
    expectNothingElse "$windowClosed"
}

case_serverKilledMidRun() {
    start "$faultCircuit"
    expectRunning
    local t
    t=$(now)
    kill -KILL "$XVFB_PID"
    expectConnectionLoss "$t"
}

case_windowKilledWithXkill() {
    start "$faultCircuit"
    expectRunning
    local t
    t=$(now)
    xkill -id "$wid" >/dev/null || fail "xkill failed"
    expectConnectionLoss "$t"
}

# xdotool's windowkill kills the client too, here one waiting for input.
case_clientKilledWhileWaiting() {
    start "$windowCircuit"
    expectDrawn
    local t
    t=$(now)
    xdotool windowkill "$wid" || fail "xdotool windowkill failed"
    expectConnectionLoss "$t"
}

# Drawing goes on until the run learns of it: its errors name the window.
case_windowDestroyedMidRun() {
    start "$faultCircuit"
    expectRunning
    local t
    t=$(now)
    "$destroyWindow" "$wid" || fail "the window could not be destroyed"
    expectWindowClosed "$t"
}

# Halted from the start (-K 3), the run waits for input: the DestroyNotify ends it.
case_windowDestroyedWhileHalted() {
    start "$windowCircuit" -K 3
    expectDrawn
    local t
    t=$(now)
    "$destroyWindow" "$wid" || fail "the window could not be destroyed"
    expectWindowClosed "$t"
}

# A window manager that never maps the window and destroys it instead: the program,
# waiting for the first exposure, ends in order as for any destroyed window.
case_windowDestroyedBeforeExposure() {
    "$destroyWindow" --on-map >"$work/manager.txt" &
    local manager=$! end=$((SECONDS + 10))
    until grep -qx ready "$work/manager.txt"; do
        kill -0 "$manager" 2>/dev/null || fail "the map-refusing manager did not start"
        [ "$SECONDS" -lt "$end" ] || fail "the map-refusing manager is not ready"
        sleep 0.02
    done
    local t
    t=$(now)
    "$windowCircuit" >"$work/stdout.txt" 2>"$work/stderr.txt" &
    pid=$!
    expectEndWithin 10000000 0 "$t"
    wait "$manager" || fail "the manager did not destroy the window"
    expectNoSanitizerReport
    expectLineOnce "$windowClosed"
    expectNothingElse "$windowClosed"
}

# A view of zero width or height is refused: the first picture is the full view, with
# the frame in its middle quarter (red at (400, 309), as in the window tests).
case_zeroSizeZoomKeepsFullView() {
    local z
    for z in "0 0 0 0" "5 5 5 800" "7 300 900 300"; do
        # shellcheck disable=SC2086
        start "$windowCircuit" -z $z
        local end=$((SECONDS + 10))
        until [ "$(xwd -id "$wid" -nobdrs -silent | convert xwd:- -format '%[hex:p{400,309}]' info:)" = FF0000 ]; do
            [ "$SECONDS" -lt "$end" ] || fail "-z $z: no frame of the full view"
            sleep 0.05
        done
        xdotool key F10
        expectEndWithin 10000000 0 "$(now)"
        expectNoSanitizerReport
        expectNothingElse
    done
}

# The window's absolute position, width and height, joined by underscores.
geometry() {
    local i
    i=$(xwininfo -id "$wid")
    local field v out=
    for field in 'Absolute upper-left X' 'Absolute upper-left Y' Width Height; do
        v=$(sed -n "s/^ *$field: *//p" <<<"$i")
        out=${out:+${out}_}$v
    done
    echo "$out"
}

# A window placed off the 1280 by 1024 screen would never be exposed, and the program
# would wait for that forever: a pixel inside its border stays on the screen. Numbers
# that overflow give the largest window.
case_offScreenGeometryStaysReachable() {
    local g expected
    while read -r g expected; do
        start "$windowCircuit" -g "$g"
        [ "$(geometry)" = "$expected" ] || fail "-g $g: window at $(geometry), expected $expected"
        xdotool key F10                       # read only once the window has been exposed
        expectEndWithin 10000000 0 "$(now)"
        expectNoSanitizerReport
    done <<'EOF'
100x100+5000+5000 1274_1018_100_100
100x100+-5000+-5000 -104_-104_100_100
99999999999x99999999999+99999999999+99999999999 100_25_4095_4095
100x100-99999999999-99999999999 -104_25_100_100
EOF
}

# ---- window managers ----

# startManager COMMAND [ARG]...: runs a window manager until the case ends, once it
# has taken over: the test manager writes "ready"; openbox answers wmctrl -m a moment
# before it maps windows, so a window of xlogo must also have been shown.
managerPid=
startManager() {
    "$@" >"$work/manager.txt" 2>&1 &
    managerPid=$!
    trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; kill "$managerPid" 2>/dev/null; rm -rf "$work"' EXIT
    local end=$((SECONDS + 10))
    until grep -qx ready "$work/manager.txt" || { [ "$1" = openbox ] && wmctrl -m >/dev/null 2>&1; }; do
        kill -0 "$managerPid" 2>/dev/null || fail "the window manager $1 did not start: $(cat "$work/manager.txt")"
        [ "$SECONDS" -lt "$end" ] || fail "the window manager $1 is not ready"
        sleep 0.02
    done
    [ "$1" = openbox ] || return 0
    local logo shown=
    until [ -n "$shown" ]; do
        [ "$SECONDS" -lt "$end" ] || fail "openbox maps no window"
        xlogo -geometry 10x10+0+0 2>/dev/null &
        logo=$!
        shown=$(timeout 1 xdotool search --sync --onlyvisible --limit 1 --class xlogo)
        kill "$logo" 2>/dev/null
        wait "$logo" 2>/dev/null
    done
}

# expectCompleteWaveform FILE MIN_TIME: a well-formed dump whose last time is at least MIN_TIME.
expectCompleteWaveform() {
    local report last
    report=$("$vcdCheck" "$1" 2>&1) || fail "the waveform is not complete: $report"
    last=${report##* }
    [ "$last" -ge "$2" ] || fail "the waveform ends at $last, before $2"
}

# The everyday close: the window manager's close button (wmctrl -c asks the manager to
# close the window), answered through WM_DELETE_WINDOW: exit 0, the waveform complete.
case_windowClosedByWindowManager() {
    command -v openbox >/dev/null && command -v wmctrl >/dev/null ||
        fail "openbox and wmctrl are needed (scripts/setup.sh installs them)"
    startManager openbox --sm-disable
    launch 'Quoril v20200116' "$faultCircuit" -V "$work/wave.vcd"
    expectRunning
    local t
    t=$(now)
    wmctrl -c 'Quoril v20200116' || fail "wmctrl could not close the window"
    expectWindowClosed "$t"
    expectCompleteWaveform "$work/wave.vcd" 1
}

# A manager that holds the map request: the window is never shown, and the run goes
# on without waiting for its first exposure; the stop time ends it.
case_mapRequestHeldDoesNotHoldTheRun() {
    startManager "$destroyWindow" --hold-maps
    local t
    t=$(now)
    "$faultCircuit" -T 2000 -V "$work/wave.vcd" >"$work/stdout.txt" 2>"$work/stderr.txt" &
    pid=$!
    expectEndWithin 3000000 0 "$t"
    expectNoSanitizerReport
    expectNothingElse
    expectCompleteWaveform "$work/wave.vcd" 2000
}

# A run waiting for input sleeps on the X connection: a signal wakes it, and the run
# ends as by F10, with the signal's line, the waveform complete and 128 + 15.
case_signalWhileWaitingForInput() {
    start "$windowCircuit" -V "$work/wave.vcd"
    expectDrawn
    local t line="Signal SIGTERM received; the run ends."
    t=$(now)
    kill -TERM "$pid"
    expectEndWithin 1000000 143 "$t"
    expectNoSanitizerReport
    expectLineOnce "$line"
    expectNothingElse "$line"
    expectCompleteWaveform "$work/wave.vcd" 10
}

# ---- a big schematic ----

# 200,000 components: the first picture and the first passes take seconds to draw. An
# end of the run must still be heard within half a second, during the first picture
# and after it. A sanitizer build is given 5 s: its teardown and leak check of so many
# blocks alone take 0.8 s, and its drawing is several times slower.
endBound() {
    if grep -qa __asan_init "$bigCircuit"; then echo 5000000; else echo 500000; fi
}

# bigCircuitEndsOnce FAULT DELAY: the fault (F10 or destroy) DELAY seconds after the
# window shows; the program must end with 0 and its lines. Writes the time it took and
# fails (status 1) when that is beyond the bound.
bigCircuitEndsOnce() {
    start "$bigCircuit"
    sleep "$2"
    local t
    t=$(now)
    if [ "$1" = F10 ]; then
        xdotool key F10
    else
        "$destroyWindow" "$wid" || fail "the window could not be destroyed"
    fi
    expectEndWithin 10000000 0 "$t"
    local took=$(($(now) - t))
    expectNoSanitizerReport
    if [ "$1" = F10 ]; then expectNothingElse; else expectLineOnce "$windowClosed"; fi
    echo "$1 after $2 s: the program ended $((took / 1000)) ms later"
    [ "$took" -le "$(endBound)" ]
}

# A machine busy with other work can delay one run: a time beyond the bound is
# measured once more before the case fails.
bigCircuitEnds() {
    bigCircuitEndsOnce "$@" || bigCircuitEndsOnce "$@" ||
        fail "$1 after $2 s: the program did not end within $(($(endBound) / 1000)) ms, twice"
}

case_bigSchematicEndsSoonAfterF10() {
    bigCircuitEnds F10 0.2
    bigCircuitEnds F10 2
}

case_bigSchematicEndsSoonAfterDestroy() {
    bigCircuitEnds destroy 0.2
    bigCircuitEnds destroy 2
}

# ---- random input ----

printable=(a b p q w e r t y u i o s d f g h j k l z x c v n m A B P Q 0 1 2 3 4 5 6 7 8 9
           space apostrophe slash comma period minus equal semicolon bracketleft bracketright
           backslash grave exclam at numbersign dollar percent asciicircum ampersand asterisk
           parenleft parenright underscore plus colon quotedbl less greater question braceleft
           braceright bar Return ctrl+a ctrl+l ctrl+n ctrl+z ctrl+b)
functionKeys=(F2 F3 F4 F5 F6 F7 F8 F9 F11 F12)
cursorKeys=(Left Right Up Down Home End Prior Next)
marker=asciitilde   # never among the random keys: its line tells the keys before it were read
markerLine="Keyboard input:  Character (char=~,int=126) with no corresponding component activation defined."

# Everything below runs in this shell, never in a subshell (which would draw from a
# freshly seeded generator), so that a seed replays the same actions.
pick() {  # ARRAY-NAME: one element at random, in picked
    local -n from=$1
    picked=${from[RANDOM % ${#from[@]}]}
}

# randomActions N: xdotool words for N actions, in actions: keys (printable and control,
# function keys but F1 and F10, cursor keys), clicks of any button inside the window,
# and button-1 drags that may end outside it (root coordinates).
randomActions() {
    local k r b
    actions=()
    for ((k = 0; k < $1; k++)); do
        r=$((RANDOM % 100))
        if [ $r -lt 40 ]; then
            pick printable
            actions+=(key --delay 1 "$picked")
        elif [ $r -lt 50 ]; then
            pick functionKeys
            actions+=(key --delay 1 "$picked")
        elif [ $r -lt 65 ]; then
            pick cursorKeys
            actions+=(key --delay 1 "$picked")
        elif [ $r -lt 85 ]; then
            b=$((RANDOM % 5 + 1))                  # press and release: a click without its pause
            actions+=(mousemove --window "$wid" $((RANDOM % 1025)) $((RANDOM % 825)) mousedown $b mouseup $b)
        else
            actions+=(mousemove --window "$wid" $((RANDOM % 1025)) $((RANDOM % 825)) mousedown 1
                      mousemove $((RANDOM % 1280)) $((RANDOM % 1024))
                      mousemove $((RANDOM % 1280)) $((RANDOM % 1024)) mouseup 1)
        fi
    done
}

# play N: N random actions in batches, each batch one xdotool connection (order kept).
play() {
    local left=$1 n
    while [ "$left" -gt 0 ]; do
        n=$((left < 100 ? left : 100))
        randomActions "$n"
        xdotool "${actions[@]}" || fail "xdotool failed"
        left=$((left - n))
    done
}

residentKiB() {
    local kib
    kib=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status")
    [ -n "$kib" ] || fail "no resident memory size in /proc/$pid/status"
    echo "$kib"
}

case_randomInputLeavesProgramResponsive() {
    seed=${QUORIL_FAULT_SEED:-$((10#$(date +%N) % 32768))}
    failNote="random actions of QUORIL_FAULT_SEED=$seed"
    RANDOM=$seed
    start "$faultCircuit"
    expectRunning
    play 200                                  # warm-up: cursors, buffers, every kind of redraw
    xdotool key $marker
    expectLineCount "$markerLine" 1
    local before after
    before=$(residentKiB) || exit 1
    play 2000
    xdotool key $marker
    expectLineCount "$markerLine" 2
    after=$(residentKiB) || exit 1
    echo "resident memory $before KiB after the warm-up, $after KiB after 2,000 actions (seed $seed)"
    # A sanitizer build records every new allocating call stack, some hundreds of KiB
    # over such a run and levelling off; the plain build stays within a few KiB.
    local bound=1024
    grep -qa __asan_init "$faultCircuit" && bound=4096
    [ $((after - before)) -le $bound ] ||
        fail "resident memory grew from $before KiB to $after KiB over 2,000 actions"
    xdotool key F10
    expectEndWithin 10000000 0 "$(now)"
    expectNoSanitizerReport
}

runCase
