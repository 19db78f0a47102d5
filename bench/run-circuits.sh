#!/usr/bin/env bash
# Runs the generated benchmark circuits (bench/genCircuits.cpp) on Quoril and on Icarus
# Verilog to the same stop time, side by side, and prints one table row per circuit:
# wall time, peak resident memory, events, the time ratio, and whether the register values
# both print agree with each other and with the values worked out by the generator.
#
#   bench/run-circuits.sh [--big] [--sizes "1k 10k"] [--families "acc xor"] [--stop N]
#                         [--repeat N] [--build DIR] [--readme]
#
#   --big      add the 100k circuits (vvp alone needs minutes for them)
#   --readme   also write the table into bench/README.md
# The table is written to stdout and to <build>/bench/circuits/results.md.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

sizes="1k 10k"
families="acc xor"
stop=1000000
repeat=1
build="$root/build-bench"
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

# Runs "$@" under a time limit (0: none) and writes "<wall seconds> <peak KB>" to $1:
# the wall time from the clock in milliseconds, the peak resident set from /usr/bin/time.
timed() {
    local out="$1" lim="$2" start end rc=0; shift 2
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$out.rss" timeout "$lim" "$@" || rc=$?
    end=$(date +%s%N)
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }') $(tail -1 "$out.rss")" > "$out"
    rm -f "$out.rss"
    return "$rc"
}
wall() { cut -d' ' -f1 "$1"; }
rssMB() { awk '{ printf "%.1f", $2 / 1024 }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# The fastest of $repeat runs: runs "$@" with the timing file $1 (and output files
# named from $2); keeps the timing and outputs of the fastest run.
fastest() {
    local tfile="$1" stem="$2"; shift 2
    local i rc=0 best=""
    for i in $(seq "$repeat"); do
        timed "$tfile.try" "$limit" "$@" > "$stem.out.try" 2> "$stem.err.try" || rc=$?
        [ "$rc" -eq 0 ] || { mv "$stem.out.try" "$stem.out"; mv "$stem.err.try" "$stem.err"; return "$rc"; }
        if [ -z "$best" ] || awk -v a="$(wall "$tfile.try")" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$(wall "$tfile.try")
            mv "$tfile.try" "$tfile"; mv "$stem.out.try" "$stem.out"; mv "$stem.err.try" "$stem.err"
        fi
    done
    rm -f "$tfile.try" "$stem.out.try" "$stem.err.try"
}

header="| circuit | gates | components | Quoril s | Quoril MB | elaboration s | events | M events/s | ns/event | vvp s | vvp MB | vvp events | iverilog s | vvp load s | vvp / Quoril | final values |"
rule="|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|"
rows=()
notes=()
for family in $families; do
    prevComponents=""; prevKB=""
    for size in $sizes; do
        name="$family$size"
        work="$circuits/run/$name"
        mkdir -p "$work"
        gates=$("$gen" describe "$family" "$size" | sed 's/.*gates=//')
        printAt=$("$gen" print-time "$family" "$stop")
        "$gen" expect "$family" "$size" "$stop" > "$work/expected"
        echo "== $name: $gates gates, stop time $stop, registers printed at $printAt" >&2

        # Icarus: compile, then run with vvp -v for its own load time and event counts.
        cmake --build "$build" --target "${name}Circuit" > "$work/build.log" 2>&1 || true  # also writes the .v
        timed "$work/iverilog.time" 0 iverilog -o "$work/$name.vvp" "$circuits/$name.v"
        limit=0
        fastest "$work/vvp.time" "$work/vvp" vvp -v "$work/$name.vvp" +stop="$stop" +print="$printAt"
        grep '^value ' "$work/vvp.out" | cut -d' ' -f2 > "$work/vvp.values" || true
        vvpEvents=$(awk '/thread schedule events|assign events|other events/ { n += $1 } END { print n + 0 }' "$work/vvp.out")
        vvpWall=$(wall "$work/vvp.time")
        vvpLoad=$(awk '/^ \.\.\. [0-9.]+ seconds,/ { printf "%.2f", $2; exit }' "$work/vvp.out")

        # Quoril: the elaboration alone (a run that stops at once), then the run; a run
        # may take at most 5 times as long as vvp (and at least two minutes).
        limit=$(awk -v v="$vvpWall" 'BEGIN { l = int(5 * v) + 1; print (l < 120 ? 120 : l) }')
        quoril="pending"; qrc=0
        if [ ! -x "$circuits/${name}Circuit" ] || ! grep -q "Built target ${name}Circuit" "$work/build.log"; then
            quoril="pending (does not build: $work/build.log)"
        elif ! fastest "$work/elab.time" "$work/elab" "$circuits/${name}Circuit" -X -T 1 -u 0 "$printAt"; then
            quoril="pending (elaboration failed: $work/elab.err)"
        else
            fastest "$work/quoril.time" "$work/quoril" "$circuits/${name}Circuit" -X -T "$stop" -u 0 "$printAt" || qrc=$?
            if [ "$qrc" -eq 124 ]; then quoril="pending (over ${limit} s)"
            elif [ "$qrc" -ne 0 ]; then quoril="pending (exit $qrc: $work/quoril.err)"
            else quoril=ok
            fi
        fi

        if [ "$quoril" = ok ]; then
            grep -E '^[0-9]+$' "$work/quoril.err" > "$work/quoril.values" || true
            components=$(sed -n 's/^There are \([0-9]*\) components\.$/\1/p' "$work/elab.err" | head -1)
            qWall=$(wall "$work/quoril.time"); eWall=$(wall "$work/elab.time")
            counters=$(grep -m1 '^Counters: ' "$work/quoril.err" || true)
            events=$(sed -n 's/.*events=\([0-9]*\).*/\1/p' <<< "$counters")
            if [ -n "$events" ]; then
                simWall=$(awk -v q="$qWall" -v e="$eWall" 'BEGIN { s = q - e; print (s > 0.01 ? s : 0.01) }')
                rate=$(awk -v n="$events" -v s="$simWall" 'BEGIN { printf "%.1f", n / s / 1e6 }')
                perEvent=$(awk -v n="$events" -v s="$simWall" 'BEGIN { printf "%.0f", s * 1e9 / n }')
            else
                events="n/a"; rate="n/a"; perEvent="n/a"
            fi
            if cmp -s "$work/quoril.values" "$work/expected" && cmp -s "$work/vvp.values" "$work/expected"; then
                values="agree ($(wc -l < "$work/expected") registers)"
            else
                values="DIFFER: Quoril $(comm -12 <(sort "$work/quoril.values") <(sort "$work/expected") | wc -l),"
                values+=" vvp $(comm -12 <(sort "$work/vvp.values") <(sort "$work/expected") | wc -l) of $(wc -l < "$work/expected") right"
            fi
            rows+=("| $name | $gates | $components | $qWall | $(rssMB "$work/quoril.time") | $eWall | $events | $rate | $perEvent | $vvpWall | $(rssMB "$work/vvp.time") | $vvpEvents | $(wall "$work/iverilog.time") | $vvpLoad | $(ratio "$vvpWall" "$qWall") | $values |")
            kb=$(cut -d' ' -f2 "$work/elab.time")
            if [ -n "$prevComponents" ] && [ "$components" -gt "$prevComponents" ]; then
                notes+=("$family: $(awk -v a="$kb" -v b="$prevKB" -v c="$components" -v d="$prevComponents" \
                    'BEGIN { printf "%.0f", (a - b) * 1024 / (c - d) }') bytes of peak memory per added component (with its wires), $prevComponents to $components components")
            fi
            prevComponents=$components; prevKB=$kb
        else
            if cmp -s "$work/vvp.values" "$work/expected"; then values="vvp agrees with the generator"; else values="vvp DIFFERS from the generator"; fi
            rows+=("| $name | $gates | $quoril | | | | | | | $vvpWall | $(rssMB "$work/vvp.time") | $vvpEvents | $(wall "$work/iverilog.time") | $vvpLoad | | $values |")
        fi
        echo "${rows[-1]}" >&2
    done
done

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
table=$(
    echo "Stop time $stop; $(nproc) processors, $cpu; load average at the end $(cut -d' ' -f1-3 /proc/loadavg);"
    echo "$(iverilog -V 2>&1 | head -1); $(date -u '+%Y-%m-%d %H:%M UTC'); fastest of $repeat run(s)."
    echo
    echo "$header"
    echo "$rule"
    printf '%s\n' "${rows[@]}"
    [ ${#notes[@]} -eq 0 ] || { echo; printf -- '- %s\n' "${notes[@]}"; }
)
echo "$table" | tee "$circuits/results.md"

if [ "$readme" -eq 1 ]; then
    awk -v table="$circuits/results.md" '
        /<!-- circuits-table:end -->/ { while ((getline line < table) > 0) print line; skip = 0 }
        !skip { print }
        /<!-- circuits-table:begin -->/ { skip = 1 }' bench/README.md > bench/README.md.new
    mv bench/README.md.new bench/README.md
fi
