#!/usr/bin/env bash
# Grades circuit files against one check file: builds each student file against the
# built libraries with the documented compile line, runs it headless with -A and a
# time limit, several at once, and writes one CSV row per file plus a summary.
#
#   scripts/grade.sh [-j N] [-o grades.csv] [-t SECONDS] [-b BUILD_DIR] CHECKS CIRCUIT.cpp...
#
#   -j N        circuits built and run at once (default: the number of processors)
#   -o FILE     the table (default grades.csv in the current folder)
#   -t SECONDS  the time limit of each run (default 10); a build has 300 s
#   -b DIR      the build folder with lib/libquoril.a (default build/ of this project,
#               or QUORIL_BUILD_DIR)
#
# Table columns: file, built (yes/no), passed, failed, status, first failure. Status:
# passed, failed (a step failed or was not reached), not built (the first compiler
# error is the first failure), timed out, crashed (signal name), bad check file (exit
# 2: the check file does not suit the circuit), fatal diagnostic (the circuit's
# build reported a fault, exit 1 before any step ran) or exit N for any other status.
# The exit status is 0 when every circuit passed, 1 when one did not, 2 when the
# command line or the libraries are wrong.
set -u

usage() {
    echo "usage: scripts/grade.sh [-j N] [-o grades.csv] [-t SECONDS] [-b BUILD_DIR] CHECKS CIRCUIT.cpp..." >&2
    exit 2
}

root=$(cd -P "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 1)
table=grades.csv
limit=10
build=${QUORIL_BUILD_DIR:-$root/build}
while getopts "j:o:t:b:" option; do
    case $option in
    j) jobs=$OPTARG ;;
    o) table=$OPTARG ;;
    t) limit=$OPTARG ;;
    b) build=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 2 ] || usage
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "grade.sh: -j needs a number of at least 1" >&2; exit 2; }
[[ $limit =~ ^[1-9][0-9]*$ ]] || { echo "grade.sh: -t needs a number of seconds of at least 1" >&2; exit 2; }
checks=$1
shift
[ -r "$checks" ] || { echo "grade.sh: cannot read the check file $checks" >&2; exit 2; }
for library in "$build/lib/libquoril_main.a" "$build/lib/libquoril.a"; do
    [ -r "$library" ] || {
        echo "grade.sh: $library is missing; build first: cmake -S . -B build && cmake --build build" >&2
        exit 2
    }
done
# The compile line of the README, with the project's folders made absolute.
compileLine=(g++ -std=c++17 -I"$root/lib/c/header" -I"$root/src-simulator")
libraries=("$build/lib/libquoril_main.a" "$build/lib/libquoril.a" -lX11)

work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-grade.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT

# One CSV field: quoted, inner quotes doubled, line ends as blanks.
field() {
    local text=${1//$'\n'/ }
    printf '"%s"' "${text//\"/\"\"}"
}

# The status of a run from its exit status.
runStatus() {
    case $1 in
    0) echo passed ;;
    1) if grep -q " passed, [0-9]* failed$" "$2"; then echo failed; else echo "fatal diagnostic"; fi ;;
    2) echo "bad check file" ;;
    124 | 137) echo "timed out" ;;
    *) if [ "$1" -gt 128 ]; then echo "crashed ($(kill -l $(($1 - 128)) 2>/dev/null || echo $(($1 - 128))))"; else echo "exit $1"; fi ;;
    esac
}

# Builds and runs circuit number $1 ($2 its file) and writes its row to $work/$1.row.
grade() {
    local n=$1 file=$2 dir=$work/$1
    mkdir -p "$dir"
    local built=no passed=0 failed=0 status first=""
    if timeout 300 "${compileLine[@]}" "$file" "${libraries[@]}" -o "$dir/circuit" >"$dir/build.txt" 2>&1; then
        built=yes
        timeout -k 2 "$limit" "$dir/circuit" -X -A "$checks" >"$dir/stdout.txt" 2>"$dir/stderr.txt" </dev/null
        local rc=$?
        status=$(runStatus "$rc" "$dir/stdout.txt")
        local summary
        summary=$(grep -E "^.*: [0-9]+ passed, [0-9]+ failed$" "$dir/stdout.txt" | tail -n 1)
        if [ -n "$summary" ]; then
            passed=$(echo "$summary" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\1/')
            failed=$(echo "$summary" | sed -E 's/.*: ([0-9]+) passed, ([0-9]+) failed$/\2/')
        fi
        first=$(grep -F "$checks:" "$dir/stdout.txt" | grep -v -m 1 " passed, [0-9]* failed$")
        case $status in
        "bad check file" | "fatal diagnostic") first=$(grep -v -e "^Time = " -e "^There are " "$dir/stderr.txt" | head -n 1) ;;
        "timed out") first="no end within $limit s" ;;
        esac
    else
        status="not built"
        first=$(grep -m 1 -E "error" "$dir/build.txt" || head -n 1 "$dir/build.txt")
    fi
    echo "$status" >"$work/$n.status"
    {
        field "$file"; printf ','; field "$built"; printf ',%s,%s,' "$passed" "$failed"
        field "$status"; printf ','; field "$first"; printf '\n'
    } >"$work/$n.row"
    rm -rf "$dir"
}

n=0
running=0
for file in "$@"; do
    n=$((n + 1))
    grade "$n" "$file" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

{
    echo "file,built,passed,failed,status,first failure"
    for k in $(seq "$n"); do cat "$work/$k.row"; done
} >"$table" || { echo "grade.sh: cannot write $table" >&2; exit 2; }

# The summary: the number of circuits of each status, the most frequent first.
statuses=$(for k in $(seq "$n"); do cat "$work/$k.status"; done)
echo "$n circuits graded against $checks, table in $table:"
echo "$statuses" | sort | uniq -c | sort -rn | sed 's/^ */  /'
[ "$(echo "$statuses" | grep -cvx passed)" -eq 0 ]
