#!/usr/bin/env bash
# The headless commands of the README's machine section, run as written in a scratch
# folder that reaches the project through two links (build, datapath), with their
# output compared.
#
#   readmeCommands.sh SOURCE_DIR BUILD_DIR
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
ln -s "$1/datapath" "$work/datapath"
ln -s "$2" "$work/build"
cd "$work" || exit 1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build/datapath/microasm datapath/microprograms/count.mal count.rom || fail "microasm"
build/datapath/machine -X -L cstore=count.rom -L mem=datapath/microprograms/count.mem -A datapath/microprograms/count.chk >report.txt 2>/dev/null ||
    fail "the check file of count: $(tail -3 report.txt)"
build/datapath/machine -X -L cstore=count.rom -L mem=datapath/microprograms/count.mem -D mem=count.dump -P "'r" 2>/dev/null >/dev/null ||
    fail "the headless run of count"
[ "$(sed -n 2p count.dump)" = 0005 ] || fail "word 1 of the dump is $(sed -n 2p count.dump), not 0005"

for p in count add multiply sum interpreter; do
  build/datapath/microasm datapath/microprograms/$p.mal $p.rom &&
  build/datapath/machine -X -L cstore=$p.rom -L mem=datapath/microprograms/$p.mem -A datapath/microprograms/$p.chk | tail -1
done >all.txt 2>/dev/null
expected="datapath/microprograms/count.chk: 8 passed, 0 failed
datapath/microprograms/add.chk: 6 passed, 0 failed
datapath/microprograms/multiply.chk: 6 passed, 0 failed
datapath/microprograms/sum.chk: 6 passed, 0 failed
datapath/microprograms/interpreter.chk: 7 passed, 0 failed"
[ "$(cat all.txt)" = "$expected" ] || fail "the examples' reports:
$(cat all.txt)"
echo "readmeCommands: passed"
