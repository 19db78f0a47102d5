#!/usr/bin/env bash
# Runs the generated benchmark circuits (bench/genCircuits.cpp) on Quoril and on Icarus
# Verilog to the same stop time, side by side, and prints one table row per circuit:
# wall time, peak resident memory, events, the time ratio, and whether the register values
# both print agree with the values the generator works out from the circuit's function.
#
#   bench/run-circuits.sh [--big] [--sizes "1k 10k"] [--families "acc xor"] [--stop N]
#                         [--repeat N] [--build DIR] [--readme]
#
#   --big      add the 100k circuits (vvp alone needs minutes for them)
#   --readme   also write the table into bench/README.md
# The table is written to stdout and to <build>/bench/circuits/results.md.
set -euo pipefail
cd "$(dirname "$0")/.."

sizes="1k 10k"
families="acc xor"
stop=1000000
repeat=1
build="$(pwd)/build-bench"
readme=0
while [ $# -gt 0 ]; do
    case "$1" in
        --big) sizes="1k 10k 100k" ;;
        --sizes) sizes="$2"; shift ;;
        --families) families="$2"; shift ;;
        --stop) stop="$2"; shift ;;
        --repeat) repeat="$2"; shift ;;
        --build) build="$2"; shift ;;
        --readme) readme=1 ;;
        *) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
    esac
    shift
done

scripts/setup.sh
# QUORIL_COUNT_EVENTS makes the benchmark build count applied events (see bench/README.md);
# cmake only warns while the option does not exist yet.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORIL_COUNT_EVENTS=ON > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j 8 --target genCircuits > /dev/null
gen="$build/bench/genCircuits"
circuits="$build/bench/circuits"

# Runs "$@" under the time limit $limit (0: none) and writes "<wall seconds> <peak KB>"
# to $1: the wall time from the clock in milliseconds, the peak resident set from GNU time.
timed() {
    local out="$1" start end rc=0; shift
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out.rss" timeout --foreground "$limit" "$@" || rc=$?
    end=$(date +%s%N)
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }') $(tail -1 "$out.rss")" > "$out"
    rm -f "$out.rss"
    return "$rc"
}
wall() { cut -d' ' -f1 "$1"; }
peakKB() { cut -d' ' -f2 "$1"; }
peakMB() { awk '{ printf "%.1f", $2 / 1024 }' "$1"; }
calc() { awk "BEGIN { $1 }"; }

# The fastest of $repeat runs of "$@": timing in $1.time, output in $1.out and $1.err.
fastest() {
    local stem="$1" i rc=0; shift
    for i in $(seq "$repeat"); do
        timed "$stem.try.time" "$@" > "$stem.try.out" 2> "$stem.try.err" || rc=$?
        if [ "$rc" -ne 0 ] || [ "$i" -eq 1 ] ||
           calc "exit !($(wall "$stem.try.time") < $(wall "$stem.time"))"; then
            for f in time out err; do mv "$stem.try.$f" "$stem.$f"; done
        fi
        [ "$rc" -eq 0 ] || return "$rc"
    done
    rm -f "$stem".try.*
}

componentCount() { sed -n 's/^There are \([0-9]*\) components\.$/\1/p' "$work/elab.err" | head -1; }

# How many of the expected values the file $1 holds at the same places.
rightOf() { paste -d' ' "$1" "$work/expected" | awk '$1 == $2' | wc -l; }

# Icarus: compile, then run with vvp -v for its own load time and event counts.
runIcarus() {
    limit=0
    timed "$work/iverilog.time" iverilog -o "$work/$name.vvp" "$circuits/$name.v"
    fastest "$work/vvp" vvp -v "$work/$name.vvp" +stop="$stop" +print="$printAt"
    grep '^value ' "$work/vvp.out" | cut -d' ' -f2 > "$work/vvp.values" || true
    vvpWall=$(wall "$work/vvp.time")
    vvpLoad=$(awk '/^ \.\.\. [0-9.]+ seconds,/ { printf "%.2f", $2; exit }' "$work/vvp.out")
    vvpEvents=$(awk '/thread schedule events|assign events|other events/ { n += $1 } END { print n + 0 }' "$work/vvp.out")
}

# Quoril: the elaboration alone (a run that stops at time 1), then the run, which may
# take 5 times as long as vvp (at least two minutes). Sets quoril to ok or to the reason.
runQuoril() {
    local prog="$circuits/${name}Circuit" rc=0
    limit=$(calc "l = int(5 * $vvpWall) + 1; print (l < 120 ? 120 : l)")
    if ! grep -q "Built target ${name}Circuit" "$work/build.log"; then
        quoril="pending (does not build: $work/build.log)"
    elif ! fastest "$work/elab" "$prog" -X -T 1 -u 0 "$printAt"; then
        quoril="pending (elaboration failed: $work/elab.err)"
    else
        fastest "$work/quoril" "$prog" -X -T "$stop" -u 0 "$printAt" || rc=$?
        case "$rc" in
            0) quoril=ok ;;
            124) quoril="pending (over $limit s)" ;;
            *) quoril="pending (exit $rc: $work/quoril.err)" ;;
        esac
    fi
    grep -E '^[0-9]+$' "$work/quoril.err" > "$work/quoril.values" 2> /dev/null || true
}

# The table row of a finished Quoril run; events come from the benchmark build's counter.
quorilRow() {
    local qWall eWall events rate="n/a" perEvent="n/a" sim values total
    qWall=$(wall "$work/quoril.time"); eWall=$(wall "$work/elab.time")
    events=$(sed -n 's/^Counters: events=\([0-9]*\).*/\1/p' "$work/quoril.err" | head -1)
    # the run loop's own seconds when the counter line has them, else wall less elaboration
    sim=$(sed -n 's/^Counters: .* seconds=\([0-9.e+-]*\).*/\1/p' "$work/quoril.err" | head -1)
    [ -n "$sim" ] || sim=$(calc "s = $qWall - $eWall; print (s > 0.001 ? s : 0.001)")
    if [ -n "$events" ]; then
        rate=$(calc "printf \"%.1f\", $events / $sim / 1e6")
        perEvent=$(calc "printf \"%.0f\", $sim * 1e9 / $events")
    else
        events="n/a"
    fi
    total=$(wc -l < "$work/expected")
    if cmp -s "$work/quoril.values" "$work/expected" && cmp -s "$work/vvp.values" "$work/expected"; then
        values="agree ($total registers)"
    else
        values="DIFFER: Quoril $(rightOf "$work/quoril.values"), vvp $(rightOf "$work/vvp.values") of $total right"
    fi
    echo "| $name | $gates | $(componentCount) | $qWall | $(peakMB "$work/quoril.time") | $eWall | $events | $rate | $perEvent | $vvpWall | $(peakMB "$work/vvp.time") | $vvpEvents | $(wall "$work/iverilog.time") | $vvpLoad | $(calc "printf \"%.2f\", $vvpWall / $qWall") | $values |"
}

icarusRow() {
    local values="vvp DIFFERS from the generator"
    cmp -s "$work/vvp.values" "$work/expected" && values="vvp agrees with the generator"
    echo "| $name | $gates | $quoril | | | | | | | $vvpWall | $(peakMB "$work/vvp.time") | $vvpEvents | $(wall "$work/iverilog.time") | $vvpLoad | | $values |"
}

rows=()
notes=()
for family in $families; do
    prevComponents=""; prevKB=""
    for size in $sizes; do
        name="$family$size"
        work="$circuits/run/$name"
        mkdir -p "$work"
        # builds the Quoril program, and writes the .v whether or not that builds
        cmake --build "$build" -j 8 --target "${name}Circuit" > "$work/build.log" 2>&1 || true
        gates=$("$gen" describe "$family" "$size" | sed 's/.*gates=//')
        printAt=$("$gen" print-time "$family" "$stop")
        "$gen" expect "$family" "$size" "$stop" > "$work/expected"
        echo "== $name: $gates gates, stop time $stop, registers printed at $printAt" >&2
        runIcarus
        runQuoril
        if [ "$quoril" = ok ]; then
            rows+=("$(quorilRow)")
            components=$(componentCount)
            if [ -n "$prevComponents" ] && [ "$components" -gt "$prevComponents" ]; then
                notes+=("$family: $(calc "printf \"%.0f\", ($(peakKB "$work/elab.time") - $prevKB) * 1024 / ($components - $prevComponents)") bytes of peak memory per added component (with its wires), from $prevComponents to $components components")
            fi
            prevComponents=$components; prevKB=$(peakKB "$work/elab.time")
        else
            rows+=("$(icarusRow)")
        fi
        echo "${rows[-1]}" >&2
    done
done

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
{
    echo "Stop time $stop; $(nproc) processors, $cpu; load average at the end $(cut -d' ' -f1-3 /proc/loadavg);"
    echo "$(iverilog -V 2>&1 | head -1); $(date -u '+%Y-%m-%d %H:%M UTC'); fastest of $repeat run(s)."
    echo
    echo "| circuit | gates | components | Quoril s | Quoril MB | elaboration s | events | M events/s | ns/event | vvp s | vvp MB | vvp events | iverilog s | vvp load s | vvp / Quoril | final values |"
    echo "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|"
    printf '%s\n' "${rows[@]}"
    [ ${#notes[@]} -eq 0 ] || { echo; printf -- '- %s\n' "${notes[@]}"; }
} > "$circuits/results.md"
cat "$circuits/results.md"

if [ "$readme" -eq 1 ]; then
    awk -v table="$circuits/results.md" '
        /<!-- circuits-table:end -->/ { while ((getline line < table) > 0) print line; skip = 0 }
        !skip { print }
        /<!-- circuits-table:begin -->/ { skip = 1 }' bench/README.md > bench/README.md.new
    mv bench/README.md.new bench/README.md
fi
