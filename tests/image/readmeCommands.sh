#!/usr/bin/env bash
# The commands of the README's section "Pictures of the schematic", run as written from
# a folder that stands for the project's: build/ is the build under test, scripts/ the
# project's scripts; then the pictures that scripts/pictures.sh makes there.
#
#   readmeCommands.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ln -s "$build" build
ln -s "$source/scripts" scripts
ln -s "$source/datapath" datapath   # the machine's example microprogram

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
size() { identify -format '%wx%h' "$1"; }
format() { identify -format '%m %wx%h' "$1" 2>/dev/null; }

build/datapath/datapath -X -P "'////////" -I datapath.png >/dev/null 2>&1 || fail "datapath.png: exit code $?"
[ "$(size datapath.png)" = 1025x825 ] || fail "datapath.png is $(size datapath.png)"

build/datapath/datapath -X -F 5E -P "'////////" -I datapath.svg >/dev/null 2>&1 || fail "datapath.svg: exit code $?"
xmllint --noout datapath.svg || fail "datapath.svg does not read"
grep -q '>R0\[15\]</text>' datapath.svg || fail "datapath.svg has no signal names"

build/datapath/datapath -X -P "'//" -I frame-%02d.png >/dev/null 2>&1 || fail "frames: exit code $?"
[ "$(ls frame-*)" = "frame-00.png
frame-01.png
frame-02.png
frame-03.png" ] || fail "frames: $(ls frame-*)"

# The script with no X server to reach; every example but the blinker (docs/blinker.png)
# gets a gallery picture that shows a ONE pane (#008000) and is in the README.
env -u DISPLAY scripts/pictures.sh >/dev/null || fail "scripts/pictures.sh: exit code $?"
for picture in docs/datapath.png docs/blinker.png docs/machine.png; do
    [ "$(format "$picture")" = "PNG 1025x825" ] || fail "$picture missing or of another size"
done
for circuit in "$source"/examples/*.cpp; do
    name=$(basename "$circuit" .cpp)
    [ "$name" = blinker ] && continue
    picture=docs/examples/$name.png
    [ "$(format "$picture")" = "PNG 600x400" ] || fail "$picture missing or of another size"
    convert "$picture" -format %c histogram:info:- | grep -q '#008000' || fail "$picture shows no ONE"
    grep -q "<img src=\"$picture\"" "$source/README.md" || fail "the README does not show $picture"
done
