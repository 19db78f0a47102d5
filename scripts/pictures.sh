#!/usr/bin/env bash
# Makes the README's pictures of the schematic with -I, headless (no X server needed):
#
#   scripts/pictures.sh [OUTDIR [BUILDDIR]]
#
# OUTDIR defaults to docs/, BUILDDIR to build/ (build it first: scripts/run.sh or
# cmake -S . -B build && cmake --build build). Writes datapath.png (Reset released and
# one cycle stepped) and blinker.png (at time 300, enable, clk and blink all ONE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/docs}
build=${2:-$root/build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# picture NAME PROGRAM ARG...: the program's picture as OUTDIR/NAME; its probe lines go
# to a log, whose last line is shown when the program fails.
picture() {
    local name=$1
    shift
    "$@" -X -I "$out/$name" >/dev/null 2>"$log" || { tail -n 1 "$log" >&2; exit 1; }
    echo "$out/$name"
}

mkdir -p "$out"
picture datapath.png "$build/datapath/datapath" -P "'////////"
picture blinker.png "$build/examples/blinker" -T 300
