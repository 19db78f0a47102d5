#!/usr/bin/env bash
# The datapath program in its window, driven with xdotool inside the project's Xvfb:
#
#   tests/display/xvfb-run.sh bash tests/datapath/windowTest.sh PROGRAM OUTDIR
#
# Releases Reset and steps one cycle (R0's bit-0 pane turns green), then checks the
# detail levels: at level 1 the DataPath block is a box with an empty inside, one
# level down its blocks' boxes appear, and at the deepest level their gates.
# OUTDIR receives datapath.png (the window after one cycle) and the program's log.
set -u
program=$1
out=$2
mkdir -p "$out"
shot=$out/now.png
pid=

fail() {
    echo "windowTest: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Window pixels in the default 1025x825 window. The top level has rows a..w (23) and
# columns a..z (26). R0 is row a, columns a..h, bit 0 the last of its 16 places; a
# probe pane is the middle quarter of its place. The DataPath block is ih-kk, its box
# the middle half of the tile; the clock block is kw-ky.
r0Bit0="305 18"
r6Bit0="305 233"
dataPathInside=70x46+318+316
clockInside=54x13+899+370
green=008000
paleGreen=F0FFF0

screenshot() { xwd -id "$wid" -nobdrs -silent | convert xwd:- "$1"; }
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info:; }
# Mean brightness of a region of the last screenshot, 1 for all white.
inside() { convert "$shot" -crop "$1" +repage -format '%[fx:mean]' info:; }
blank() { awk -v m="$(inside "$1")" 'BEGIN { exit !(m > 0.95) }'; }
drawn() { ! blank "$1"; }
allBlack() {  # x0 y0 dx dy n: n pixels from (x0, y0) in steps of (dx, dy)
    local x=$1 y=$2 k
    for ((k = 0; k < $5; k++)); do
        [ "$(pixel "$x" "$y")" = 000000 ] || return 1
        x=$((x + $3))
        y=$((y + $4))
    done
}
# Polls screenshots until the condition holds; the program draws asynchronously.
waitFor() {  # description command...
    local what=$1 end=$((SECONDS + 20))
    shift
    until screenshot "$shot" && "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$what never showed"
        sleep 0.1
    done
}
paneIs() { [ "$(pixel $1 $2)" = "$3" ]; }
# The region of the last screenshot differs from the same region of an earlier one.
differsFrom() {  # image region
    convert "$shot" -crop "$2" +repage "$out/a.png"
    convert "$1" -crop "$2" +repage "$out/b.png"
    compare -metric AE "$out/a.png" "$out/b.png" null: 2>/dev/null
    [ $? -eq 1 ]
}
# Screenshots until two in a row are equal: the drawing is complete.
settle() {
    local end=$((SECONDS + 20))
    screenshot "$shot"
    while cp "$shot" "$out/before.png" && screenshot "$shot" && differsFrom "$out/before.png" 1025x825+0+0; do
        [ "$SECONDS" -lt "$end" ] || fail "the window never stopped changing"
        sleep 0.1
    done
}

timeout 120 "$program" >/dev/null 2>"$out/datapath.log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril v20200116$') ||
    fail "no window"
xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

waitFor "R0 cleared while Reset is held" paneIs $r0Bit0 $paleGreen
paneIs $r6Bit0 $green || fail "R6 bit 0 is not green"

xdotool key apostrophe slash slash slash slash slash slash slash slash
waitFor "R0 bit 0 green after one cycle" paneIs $r0Bit0 $green
settle
cp "$shot" "$out/datapath.png"

xdotool key F2  # lines off, so that only the boxes and leads are left
waitFor "the DataPath box without lines" blank $dataPathInside
allBlack 315 320 0 5 9 || fail "the DataPath box has no left edge"
allBlack 320 365 5 0 14 || fail "the DataPath box has no bottom edge"
blank $clockInside || fail "the clock box is not empty at level 1"

xdotool key ctrl+m
waitFor "the DataPath's blocks at level 2" drawn $dataPathInside
settle
drawn $clockInside || fail "the clock's gates are missing at level 2"
cp "$shot" "$out/level2.png"

xdotool key ctrl+z
waitFor "gates in place of the block boxes at the deepest level" \
    differsFrom "$out/level2.png" $dataPathInside
settle
paneIs $r0Bit0 $green || fail "R0 bit 0 not green at the deepest level"
cp "$shot" "$out/deepest.png"

xdotool key F10
wait "$pid"
rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc"
if grep -q 'Warning\|Fatal' "$out/datapath.log"; then fail "diagnostics in $out/datapath.log"; fi
rm -f "$out/a.png" "$out/b.png" "$out/before.png" "$shot"
echo "windowTest: passed"
