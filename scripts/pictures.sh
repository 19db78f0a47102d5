#!/usr/bin/env bash
# Makes the README's pictures of the schematic with -I, headless (no X server needed):
#
#   scripts/pictures.sh [OUTDIR [BUILDDIR]]
#
# OUTDIR defaults to docs/, BUILDDIR to build/ (build it first: scripts/run.sh or
# cmake -S . -B build && cmake --build build). Writes datapath.png (Reset released and
# one cycle stepped), blinker.png (at time 300, enable, clk and blink all ONE),
# machine.png (the machine halted after the count example) and, for
# the examples gallery, examples/<name>.png: 600 by 400 pixels, with a value pane on
# every tab (F8), each after the keys or at the time its line gives.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
build=${2:-$root/build}
log=$(mktemp)
rom=$(mktemp)
trap 'rm -f "$log" "$rom"' EXIT

# picture NAME PROGRAM ARG...: the program's picture as OUTDIR/NAME; its probe lines go
# to a log, whose last line is shown when the program fails.
picture() {
    local name=$1
    shift
    "$@" -X -I "$out/$name" >/dev/null 2>"$log" || { tail -n 1 "$log" >&2; exit 1; }
    echo "$out/$name"
}

# example NAME ARG...: the gallery's picture of build/examples/NAME, run with the ARGs.
example() {
    local name=$1
    shift
    picture "examples/$name.png" "$build/examples/$name" -g 600x400 -F 8 "$@"
}

mkdir -p "$out/examples"
picture datapath.png "$build/datapath/datapath" -P "'////////"
picture blinker.png "$build/examples/blinker" -T 300
# The machine halted after the count example, its control store made by microasm.
"$build/datapath/microasm" "$root/datapath/microprograms/count.mal" "$rom"
picture machine.png "$build/datapath/machine" -L cstore="$rom" \
    -L mem="$root/datapath/microprograms/count.mem" -P "'r"
example halfAdder -P ab         # a and b ONE: carry ONE, sum ZERO
example rippleCounter -T 960    # after seven clock edges: q = 0111
example adder4 -P bdgh          # 5 + 3: sum = 01000
example trafficLight -T 300     # the second state: yellow
example tristateBus -P x        # driver A on the bus: bus ONE
example ram -P aw2adw           # 1000 into word 0, then 0001 into word 1, shown
