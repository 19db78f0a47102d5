#!/usr/bin/env bash
# Runs one command inside a private headless X server (Xvfb), for the window tests.
#
#   xvfb-run.sh [-s WxHxD] COMMAND [ARG]...
#
# Xvfb picks a free display itself (-displayfd) and reports it once it accepts
# connections, so sessions run in parallel without clashing and without sleeps.
# DISPLAY and XVFB_PID (for tests that kill the server on purpose) are exported to
# COMMAND. The exit status is COMMAND's; 125 when Xvfb could not be started.
# -noreset keeps the server's state (pointer, focus) while no client is connected.
set -u

screen=1280x1024x24
if [ "${1:-}" = "-s" ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: xvfb-run.sh [-s WxHxD] COMMAND [ARG]..." >&2; exit 125; }
command -v Xvfb >/dev/null 2>&1 || { echo "xvfb-run.sh: Xvfb not found (scripts/setup.sh installs it)" >&2; exit 125; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quoril-xvfb.XXXXXX") || exit 125
xpid=
cpid=

stopServer() {
    [ -n "$xpid" ] || return 0
    kill -TERM "$xpid" 2>/dev/null
    for _ in $(seq 250); do
        kill -0 "$xpid" 2>/dev/null || break
        sleep 0.02
    done
    kill -KILL "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null
    xpid=
}
cleanup() { stopServer; rm -rf "$tmp"; }
onSignal() {
    trap - INT TERM HUP
    [ -n "$cpid" ] && kill -TERM "$cpid" 2>/dev/null
    cleanup
    exit $((128 + $1))
}
trap cleanup EXIT
trap 'onSignal 2' INT
trap 'onSignal 15' TERM
trap 'onSignal 1' HUP

mkfifo "$tmp/displayfd" || exit 125
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" \
    3>"$tmp/displayfd" </dev/null >"$tmp/Xvfb.log" 2>&1 &
xpid=$!
num=
read -r -t 10 num <"$tmp/displayfd"
if [ -z "$num" ]; then
    echo "xvfb-run.sh: Xvfb did not start; its last messages:" >&2
    tail -n 5 "$tmp/Xvfb.log" >&2
    exit 125
fi
export DISPLAY=":$num"
export XVFB_PID=$xpid

# In the background, so that a signal to this script is handled at once.
"$@" <&0 &
cpid=$!
wait "$cpid"
rc=$?
cpid=
exit "$rc"
