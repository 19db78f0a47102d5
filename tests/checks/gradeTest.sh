#!/usr/bin/env bash
# grade.sh on a folder of half adders: a correct one, a wrong one, one that does not
# compile, one whose building never ends and one that crashes. The command is the
# README's, run in a scratch folder that reaches the project through two links.
#
#   gradeTest.sh SOURCE_DIR BUILD_DIR
set -u
source=$1
export QUORIL_BUILD_DIR=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-gradetest.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln -s "$source/scripts" "$work/scripts"
ln -s "$source/tests" "$work/tests"
cd "$work" || exit 1

fail() {
    echo "FAIL: $*" >&2
    [ -f grades.csv ] && cat grades.csv >&2
    exit 1
}

scripts/grade.sh -t 2 tests/checks/grading/halfAdder.chk tests/checks/grading/*.cpp >summary.txt 2>&1
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, expected 1 (not every circuit passed)"
[ -f grades.csv ] || fail "no grades.csv in the current folder"

d=tests/checks/grading
expected=(
    'file,built,passed,failed,status,first failure'
    "\"$d/halfAdder.cpp\",\"yes\",5,0,\"passed\",\"\""
    "\"$d/halfAdderBroken.cpp\",\"no\",0,0,\"not built\",\"$d/halfAdderBroken.cpp:12:*error*carry*\""
    "\"$d/halfAdderCrash.cpp\",\"yes\",0,0,\"crashed (ABRT)\",\"\""
    "\"$d/halfAdderForever.cpp\",\"yes\",0,0,\"timed out\",\"no end within 2 s\""
    "\"$d/halfAdderWrong.cpp\",\"yes\",4,1,\"failed\",\"$d/halfAdder.chk:4: time 60: sum expected 0, got 1 -- a = 1, b = 1\""
)
mapfile -t rows <grades.csv
[ "${#rows[@]}" -eq "${#expected[@]}" ] || fail "${#rows[@]} lines in grades.csv, expected ${#expected[@]}"
for k in "${!expected[@]}"; do
    # shellcheck disable=SC2053  # the expected row is a pattern (the compiler's words)
    [[ ${rows[$k]} == ${expected[$k]} ]] || fail "row $k: ${rows[$k]}"$'\n'"expected: ${expected[$k]}"
done
grep -q "^5 circuits graded against tests/checks/grading/halfAdder.chk, table in grades.csv:$" summary.txt ||
    fail "no summary: $(cat summary.txt)"
grep -qx "  1 timed out" summary.txt || fail "summary without the timed-out count: $(cat summary.txt)"

# Only passing circuits: exit status 0; -o names the table.
scripts/grade.sh -j 1 -o table.csv tests/checks/grading/halfAdder.chk $d/halfAdder.cpp >/dev/null 2>&1 ||
    fail "a passing circuit alone gives exit status $?"
[ "$(tail -n 1 table.csv)" = "\"$d/halfAdder.cpp\",\"yes\",5,0,\"passed\",\"\"" ] || fail "table.csv: $(cat table.csv)"

# A check file that does not suit the circuits: its first error in the row.
printf 'expect nothing=1\n' >wrong.chk
scripts/grade.sh -o wrong.csv wrong.chk $d/halfAdder.cpp >/dev/null 2>&1
[ "$(tail -n 1 wrong.csv)" = "\"$d/halfAdder.cpp\",\"yes\",0,0,\"bad check file\",\"wrong.chk:1: unknown signal nothing\"" ] ||
    fail "wrong.csv: $(cat wrong.csv)"

# Usage faults: exit status 2.
scripts/grade.sh >/dev/null 2>&1
[ $? -eq 2 ] || fail "no arguments: not exit status 2"
scripts/grade.sh missing.chk $d/halfAdder.cpp >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing check file: not exit status 2"
QUORIL_BUILD_DIR=$work/none scripts/grade.sh wrong.chk $d/halfAdder.cpp >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing libraries: not exit status 2"
exit 0
