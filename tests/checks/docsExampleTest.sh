#!/usr/bin/env bash
# The example check file of docs/checks.md (the indented lines after "## Example")
# passes on the blinker, so the document shows a file that works.
#
#   docsExampleTest.sh DOCS BLINKER
set -u
docs=$1
blinker=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-docsexample.XXXXXX")
trap 'rm -rf "$work"' EXIT
sed -n '/^## Example/,$p' "$docs" | sed -n 's/^    //p' >"$work/example.chk"
[ -s "$work/example.chk" ] || { echo "FAIL: no example in $docs" >&2; exit 1; }
out=$("$blinker" -X -A "$work/example.chk" 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status" >&2; echo "$out" | grep example.chk >&2; exit 1; }
