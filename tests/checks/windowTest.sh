#!/usr/bin/env bash
# A check file drives a run with the window open, inside a private X server
# (xvfb-run.sh): the run ends after the last step by itself, with the same report and
# exit status as headless.
#
#   windowTest.sh PROGRAM CHECKS
#
# Run from the source folder, so that the report names CHECKS as given.
set -u
program=$1
checks=$2
out=$(timeout 60 "$program" -A "$checks" 2>/dev/null)
status=$?
headless=$(timeout 60 "$program" -X -A "$checks" 2>/dev/null)
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status with the window" >&2; echo "$out" >&2; exit 1; }
[ "$(echo "$out" | grep "^$checks")" = "$(echo "$headless" | grep "^$checks")" ] ||
    { echo "FAIL: the window's report differs from the headless one" >&2; echo "$out" >&2; exit 1; }
echo "$out" | grep -qx "$checks: [0-9]* passed, 0 failed" || { echo "FAIL: no summary" >&2; exit 1; }
