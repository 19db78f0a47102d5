#!/usr/bin/env bash
# The datapath's waveform opened in GTKWave inside a private Xvfb and captured, for
# the documentation (docs/gtkwave.png) and as a check that GTKWave draws the dump:
#
#   gtkwaveShot.sh OUT.png DATAPATH
#
# The datapath runs headless with Reset released and two and a half cycles stepped,
# writing its dump with -V; GTKWave opens it with datapath.gtkw (the signals shown)
# and zoomToFit.tcl (the whole run). The window is captured once its traces (lime,
# GTKWave's colour for a value) are drawn and two shots in a row agree.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: gtkwaveShot.sh OUT.png DATAPATH" >&2; exit 2; }
if [ -z "${QUORIL_GTKWAVE_INSIDE_XVFB:-}" ]; then
    QUORIL_GTKWAVE_INSIDE_XVFB=1 exec bash "$here/../display/xvfb-run.sh" bash "$0" "$@"
fi
out=$(realpath -m "$1")
datapath=$(realpath "$2")
command -v gtkwave >/dev/null || { echo "gtkwave not found (scripts/setup.sh installs it)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-gtkwave.XXXXXX")
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"    # GTKWave's title shows the file name as given
"$datapath" -X -P "'////////////////////" -V datapath.vcd >/dev/null 2>&1

HOME=$work timeout 60 gtkwave -a "$here/datapath.gtkw" -S "$here/zoomToFit.tcl" datapath.vcd \
    >gtkwave.log 2>&1 &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --limit 1 --name '^GTKWave - datapath\.vcd') ||
    { echo "no GTKWave window; its output:" >&2; cat gtkwave.log >&2; exit 1; }

traces() {
    import -window "$wid" shot.png
    convert shot.png -format %c histogram:info:- | awk '/#00FF00/ { n = $1 + 0 } END { print n + 0 }'
}
last=0
for _ in $(seq 150); do
    now=$(traces)
    [ "$now" -gt 1000 ] && [ "$now" = "$last" ] && break
    last=$now
    sleep 0.2
done
[ "$now" -gt 1000 ] && [ "$now" = "$last" ] || { echo "GTKWave drew no steady traces" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
cp shot.png "$out"
