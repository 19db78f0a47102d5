#!/usr/bin/env bash
# The waveform file of a run with a window, inside a private X server (xvfb-run.sh):
# halting brings the file up to date and nothing more is written while halted; each
# F1 ends the file and goes on in the next one (.1, .2); F10 completes the last.
#
#   windowTest.sh BLINKER VCDCHECK
#
# BLINKER is the example circuit (its clock never lets the run settle), slowed to
# 32 ms a step with -K 00000; VCDCHECK reads the files with the tests' reader.
set -u
program=$1
check=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-vcdwin.XXXXXX")
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
wave=$work/blink.vcd

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/stderr.txt" ] && { echo "program's standard error:" >&2; tail -n 20 "$work/stderr.txt" >&2; }
    exit 1
}

# waitFor SECONDS TEST...: polls the test until it holds.
waitFor() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

timeout 60 "$program" -K 00000 -V "$wave" >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril v20200116') ||
    fail "no window"
xdotool mousemove --window "$wid" 1 1
sleep 0.5    # some clock periods

xdotool key Down
waitFor 5 grep -q '^#[1-9]' "$wave" || fail "halting wrote no change to $wave"
size=$(stat -c %s "$wave")
sleep 0.5
[ "$(stat -c %s "$wave")" = "$size" ] || fail "the file grew while the run was halted"
"$check" "$wave" >/dev/null || fail "the file written at the halt is not a well-formed dump"

xdotool key Down F1
waitFor 5 test -e "$work/blink.1.vcd" || fail "F1 made no blink.1.vcd"
"$check" "$wave" >/dev/null || fail "the file ended by the restart is not a well-formed dump"
sleep 0.3
xdotool key F1
waitFor 5 test -e "$work/blink.2.vcd" || fail "the second F1 made no blink.2.vcd"
sleep 0.3
xdotool key F10
wait "$pid"
rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc after F10"

"$check" "$wave" "$work/blink.1.vcd" "$work/blink.2.vcd" || fail "a file is not a well-formed dump"
grep -q 'after restart 2' "$work/blink.2.vcd" || fail "blink.2.vcd does not say it follows restart 2"
grep -q '^#[1-9]' "$work/blink.2.vcd" || fail "blink.2.vcd holds no change after time 0"
[ ! -e "$work/blink.3.vcd" ] || fail "a third file without a third restart"
echo "PASS"
