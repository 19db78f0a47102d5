#!/usr/bin/env bash
# The window against the picture of the same state: one case per call, inside a private
# X server (xvfb-run.sh), with the start-up of display/windowCase.sh.
#
#   windowPicture.sh CASE HALF_ADDER DATAPATH
#
# The program runs headless with -I ref.png and -I ref.svg, then with its window. Once
# the window has settled (two redraws, asked for with Control-l, look the same) its
# screenshot is compared with the picture by compareShots.py: at the points the SVG
# gives the colours agree, and outside the text and the sub-window frame (of the full
# view of the 1025x825 window: 384,309 to 640,515) every pixel does. A window still
# taking its scripted keys is given up to 30 s to agree.
set -u
testCase=$1
halfAdder=$2
datapath=$3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../display/windowCase.sh
. "$here/../display/windowCase.sh" image

agrees() {  # SHOT
    /usr/bin/python3 "$here/compareShots.py" "$1" "$work/ref.png" "$work/ref.svg" 384 309 640 515 \
        >"$work/compare.txt"
}

# sameStateAs PROGRAM ARG...: the pictures, then the window of the same run.
sameStateAs() {
    "$@" -X -I "$work/ref.png" >/dev/null 2>&1 || fail "no PNG of: $*"
    "$@" -X -I "$work/ref.svg" >/dev/null 2>&1 || fail "no SVG of: $*"
    launch 'Quoril v20200116' timeout 60 "$@"
    xdotool mousemove --window "$wid" 1 1
    local end=$((SECONDS + 30)) n=0
    until [ $n -gt 1 ] && cmp -s "$work/shot$n.png" "$work/shot$((n - 1)).png" && agrees "$work/shot$n.png"; do
        [ "$SECONDS" -lt "$end" ] || fail "the window and the picture differ: $(cat "$work/compare.txt" 2>/dev/null)"
        n=$((n + 1))
        xdotool key ctrl+l
        sleep 0.3
        xwd -id "$wid" -nobdrs -silent | convert xwd:- "$work/shot$n.png"
    done
    xdotool key F10
    wait "$pid" || fail "exit code $?"
    pid=
}

case_halfAdder() { sameStateAs "$halfAdder" -P a; }
case_datapath() { sameStateAs "$datapath" -P "'////////"; }
case_datapathDeepestWithNames() { sameStateAs "$datapath" -F 5E -P "'////////"; }

runCase
