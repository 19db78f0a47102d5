#!/usr/bin/env bash
# Takes a screenshot of a circuit program's window inside a private Xvfb, for the
# documentation:
#
#   screenshot.sh [-k "KEYS"] OUT.png PROGRAM [ARG]...
#
# KEYS (xdotool key names, e.g. "e F5") are typed once the first picture is drawn;
# the window is captured half a second later, then closed with F10.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
keys=
if [ "${1:-}" = "-k" ]; then
    keys=$2
    shift 2
fi
[ $# -ge 2 ] || { echo "usage: screenshot.sh [-k KEYS] OUT.png PROGRAM [ARG]..." >&2; exit 2; }
out=$1
shift

if [ -z "${QUORIL_SCREENSHOT_INSIDE_XVFB:-}" ]; then
    QUORIL_SCREENSHOT_INSIDE_XVFB=1 exec bash "$here/xvfb-run.sh" bash "$0" -k "$keys" "$out" "$@"
fi

timeout 60 "$@" >/dev/null 2>&1 &
pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril v20200116')
xdotool mousemove --window "$wid" 1 1
# The first picture is there once the window holds more than its background.
for _ in $(seq 100); do
    colours=$(xwd -id "$wid" -nobdrs -silent | convert xwd:- -format '%k' info:)
    [ "$colours" -gt 1 ] && break
    sleep 0.05
done
[ -z "$keys" ] || xdotool key $keys
sleep 0.5
xwd -id "$wid" -nobdrs -silent | convert xwd:- "$out"
xdotool key F10
wait "$pid"
