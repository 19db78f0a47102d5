#!/usr/bin/env bash
# The picture tests on the half adder (halfAdder.cpp): one case per call.
#
#   imageTest.sh CASE HALF_ADDER FAULTY_BUILD
#
# FAULTY_BUILD is a circuit whose build stops with exit code 1 (faultyBuild.cpp).
# The SVG of a state, read back by svgPanes.py, gives the panes in drawing order
# (the probes of a, b, sum and carry) with their centres; the PNGs of the same state
# and rsvg-convert's rendering of the SVG must show those colours there.
set -u
testCase=$1
halfAdder=$2
faultyBuild=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-image.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

one=008000
zero=F0FFF0

fail() {
    echo "FAIL ($testCase): $*" >&2
    exit 1
}

# run ARG...: the half adder headless, its standard error in err.txt.
run() {
    timeout 60 "$halfAdder" "$@" >/dev/null 2>err.txt || fail "exit code $? for: $*"
}

pixel() {  # FILE X Y
    convert "$1" -format "%[hex:p{$2,$3}]" info:
}

# panesOf SVG: the lines of svgPanes.py for the value panes ("colour x y").
panesOf() {
    /usr/bin/python3 "$here/svgPanes.py" "$1" > panes.txt || fail "$1: $(cat panes.txt)"
    sed -n '2,/^text$/p' panes.txt | sed '$d'
}

# expectPanes PICTURE PANES...: each pane of the SVG's list (pane number from 1) has
# the colour given, in the picture (PNG).
expectPanes() {
    local picture=$1 k=1 colour x y
    shift
    while read -r _ x y; do
        colour=$(pixel "$picture" "$x" "$y")
        [ "$colour" = "${!k}" ] || fail "$picture: pane $k at $x,$y is $colour, not ${!k}"
        k=$((k + 1))
    done < <(panesOf state.svg)
    [ $((k - 1)) -eq $# ] || fail "$((k - 1)) panes, expected $#"
}

case_svgIsWellFormedWithPanesByColour() {
    run -X -P a -I state.svg
    xmllint --noout state.svg || fail "xmllint does not read the SVG"
    local panes
    panes=$(panesOf state.svg | cut -d' ' -f1 | sort | uniq -c | tr -s ' ')
    [ "$panes" = " 2 $one
 2 $zero" ] || fail "panes by colour: $panes"
    grep -qx "size 1025 825" panes.txt || fail "size: $(head -1 panes.txt)"
    for label in a:a b:b Xor And sum carry; do
        grep -qx "$label" panes.txt || fail "no text element '$label'"
    done
    rsvg-convert -b white -o rendered.png state.svg || fail "rsvg-convert does not draw it"
    [ "$(identify -format '%wx%h' rendered.png)" = 1025x825 ] || fail "rendered at another size"
    expectPanes rendered.png $one $zero $one $zero
}

case_pngWithoutAnyXServer() {
    run -X -P a -I state.svg
    (unset DISPLAY; run -P a -I state.png)
    grep -qx "Unable to open X Window" err.txt || fail "no line about the missing server"
    [ "$(identify -format '%wx%h' state.png)" = 1025x825 ] || fail "not at the window's size"
    expectPanes state.png $one $zero $one $zero
    run -X -g 640x480+5+5 -I small.png
    [ "$(identify -format '%wx%h' small.png)" = 640x480 ] || fail "-g not followed"
    run -X -g 640x480+5+5 -P b -I state.svg
    expectPanes small.png $zero $zero $zero $zero
}

# f-0 once settled, then one after each key: a (sum 1), b (sum 0, carry 1). Drawing
# the frames writes no probe line of its own.
case_framesAfterScriptedKeys() {
    run -X -P a -I state.svg
    run -X -P ab
    mv err.txt plain.txt
    run -X -P ab -I f-%d.png
    cmp -s err.txt plain.txt || fail "the probe lines change with frames: $(diff plain.txt err.txt)"
    for n in 0 1 2; do [ -s f-$n.png ] || fail "no frame f-$n.png"; done
    [ ! -e f-3.png ] || fail "a frame too many"
    expectPanes f-0.png $zero $zero $zero $zero
    expectPanes f-1.png $one $zero $one $zero
    expectPanes f-2.png $one $one $zero $one
    run -X -P ab -I 'g%%-%03d.svg'   # every % but the placeholder's is literal
    ls g* | tr '\n' ' ' | grep -qx 'g%%-000.svg g%%-001.svg g%%-002.svg ' || fail "frame names: $(ls g*)"
    xmllint --noout - <g%%-002.svg || fail "a frame's SVG does not read"   # a name, to xmllint, is a URI
}

# With a check file (-A), one frame as each of its steps ends.
case_framesAfterCheckSteps() {
    run -X -P a -I state.svg   # where the panes are
    printf 'key a  expect sum=1 carry=0\nkey b  expect sum=0 carry=1\n' > steps.chk
    run -X -A steps.chk -I f-%d.png
    for n in 0 1; do [ -s f-$n.png ] || fail "no frame f-$n.png"; done
    [ ! -e f-2.png ] || fail "a frame too many"
    expectPanes f-0.png $one $zero $one $zero
    expectPanes f-1.png $one $one $zero $one
}

case_writeFailureAtTheEnd() {
    ln -s /dev/full full.png
    timeout 60 "$halfAdder" -X -I full.png >/dev/null 2>err.txt
    local rc=$?
    [ "$rc" -eq 1 ] || fail "exit code $rc"
    [ "$(tail -n 1 err.txt)" = "Cannot write image file full.png: No space left on device" ] ||
        fail "last line: $(tail -n 1 err.txt)"
}

# A build that stops leaves a picture that was there, and creates none.
case_buildFaultLeavesFilesAlone() {
    echo "an earlier picture" > old.png
    timeout 60 "$faultyBuild" -X -I old.png >/dev/null 2>&1
    [ $? -eq 1 ] || fail "the faulty build did not stop with exit code 1"
    [ "$(cat old.png)" = "an earlier picture" ] || fail "the earlier picture was lost"
    timeout 60 "$faultyBuild" -X -I new.png >/dev/null 2>&1
    [ ! -e new.png ] || fail "an empty picture was left behind"
    mkfifo pipe.png
    timeout 10 "$halfAdder" -X -I pipe.png >/dev/null 2>err.txt
    [ $? -eq 1 ] || fail "a pipe with no reader was not refused"
    grep -qx "Cannot create image file pipe.png: No such device or address" err.txt ||
        fail "pipe: $(cat err.txt)"
}

declare -F "case_$testCase" >/dev/null || fail "unknown test case"
"case_$testCase"
