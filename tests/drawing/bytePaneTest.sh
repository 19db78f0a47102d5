#!/usr/bin/env bash
# Byte panes on screen (run inside a private X server, ../display/xvfb-run.sh):
#
#   bytePaneTest.sh BYTE_PANES_PROGRAM
#
# In the default 1025 by 825 window with the full view, each probe's tile is half the
# schematic; its pane (0.25 of the tile) is 2097151 by 4194303 units. In the row the
# cells are 2097151 / 8 = 262143 units (16 pixels) with bars of 183500 (11 pixels)
# from x = 192; in the column cells of 524287 units with bars of 367000 (18 pixels)
# from y = 309. The points below are each bar's middle and each gap's middle,
# computed from the single-precision scaling; bits 7..0 of 0xA5 read 1 0 1 0 0 1 0 1.
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-bytepanes.XXXXXX")
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

timeout 60 "$1" >/dev/null 2>"$work/stderr.txt" &
pid=$!
wid=$(timeout 10 xdotool search --sync --onlyvisible --limit 1 --name '^Quoril v20200116$') ||
    fail "no window"

one=008000
zero=F0FFF0
white=FFFFFF
values=($one $zero $one $zero $zero $one $zero $one)

rowBars=(197 213 229 245 261 277 293 309)      # x, at y = 412
rowGaps=(205 221 237 253 269 285 301 317)
columnBars=(318 344 369 395 421 447 473 498)   # y, at x = 768
columnGaps=(331 356 382 408 434 460 485 511)

pixel() {
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info:
}

# Every expected colour at once, on one screenshot.
allAsExpected() {
    xwd -id "$wid" -nobdrs -silent | convert xwd:- "$work/shot.png" 2>/dev/null || return 1
    local i
    for i in 0 1 2 3 4 5 6 7; do
        [ "$(pixel "${rowBars[i]}" 412)" = "${values[i]}" ] || return 1
        [ "$(pixel "${rowGaps[i]}" 412)" = $white ] || return 1
        [ "$(pixel 768 "${columnBars[i]}")" = "${values[i]}" ] || return 1
        [ "$(pixel 768 "${columnGaps[i]}")" = $white ] || return 1
    done
}

end=$((SECONDS + 10))
until allAsExpected; do
    if [ "$SECONDS" -ge "$end" ]; then
        for i in 0 1 2 3 4 5 6 7; do
            echo "cell $i: row bar $(pixel "${rowBars[i]}" 412) gap $(pixel "${rowGaps[i]}" 412)," \
                 "column bar $(pixel 768 "${columnBars[i]}") gap $(pixel 768 "${columnGaps[i]}")," \
                 "expected ${values[i]} and $white" >&2
        done
        fail "byte panes differ"
    fi
    sleep 0.1
done
xdotool key --window "$wid" F10 2>/dev/null || true
kill "$pid" 2>/dev/null
pid=
