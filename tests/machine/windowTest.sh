#!/usr/bin/env bash
# The machine in its window, driven with xdotool inside the project's Xvfb, with the
# README's commands run as written in a scratch folder that reaches the project through
# two links (build, datapath):
#
#   tests/display/xvfb-run.sh bash tests/machine/windowTest.sh SOURCE_DIR BUILD_DIR OUTDIR
#
# Assembles the count example, opens the machine with its images, releases Reset, steps
# one microinstruction (mpc becomes 1), then lets the clock run until the halt: R0 shows
# 5 and the halted pane turns green; the window stays open with the final state until
# F10. OUTDIR receives machine.png (the halted machine) and the program's log.
set -u
source=$1
build=$2
out=$3
mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-machine.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln -s "$source/datapath" "$work/datapath"
ln -s "$build" "$work/build"
cd "$work" || exit 1
shot=$out/now.png
pid=

fail() {
    echo "windowTest: $*" >&2
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Window pixels in the default 1025x825 window (26 columns, 23 rows of places): R0 is
# row a, columns a..h, bit 0 at the right end; mpc is row h, columns s..v; halted hx.
r0Bit0="305 18"
r0Bit1="285 18"
r0Bit2="266 18"
mpcBit0="857 269"
halted="925 268"
green=008000
paleGreen=F0FFF0

screenshot() { xwd -id "$wid" -nobdrs -silent | convert xwd:- "$1"; }
pixel() { convert "$shot" -format "%[hex:p{$1,$2}]" info:; }
paneIs() { [ "$(pixel $1 $2)" = "$3" ]; }
waitFor() {  # description command...
    local what=$1 end=$((SECONDS + 30))
    shift
    until screenshot "$shot" && "$@"; do
        [ "$SECONDS" -lt "$end" ] || fail "$what never showed"
        sleep 0.1
    done
}

build/datapath/microasm datapath/microprograms/count.mal count.rom || fail "microasm failed"
timeout 120 build/datapath/machine -L cstore=count.rom -L mem=datapath/microprograms/count.mem \
    >/dev/null 2>"$out/machine.log" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril v20200116$') ||
    fail "no window"
xdotool windowfocus --sync "$wid" || fail "cannot focus the window"

waitFor "R0 cleared while Reset is held" paneIs $r0Bit0 $paleGreen
paneIs $mpcBit0 $paleGreen || fail "mpc is not 0 at the start"

xdotool key apostrophe s
waitFor "mpc 1 after one microinstruction" paneIs $mpcBit0 $green
paneIs $halted $paleGreen || fail "halted before the clock ran"

xdotool key r
waitFor "the halt" paneIs $halted $green
waitFor "R0 = 5" paneIs $r0Bit0 $green
paneIs $r0Bit1 $paleGreen || fail "R0 bit 1 is not ZERO"
paneIs $r0Bit2 $green || fail "R0 bit 2 is not ONE"
sleep 1
screenshot "$shot"
paneIs $r0Bit0 $green || fail "the final state did not stay on screen"
cp "$shot" "$out/machine.png"

xdotool key F10
wait "$pid"
rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc"
if grep -q 'Warning\|Fatal' "$out/machine.log"; then fail "diagnostics in $out/machine.log"; fi
rm -f "$shot"
echo "windowTest: passed"
