#!/usr/bin/env bash
# The window tests: one case per call, run inside a private X server (xvfb-run.sh),
# with the start-up of windowCase.sh.
#
#   windowTest.sh CASE WINDOW_CIRCUIT LEVEL_CIRCUIT
#
# WINDOW_CIRCUIT is windowCircuit (a switch on key a in the left half, a probe on its
# wire in the right half), LEVEL_CIRCUIT is levelCircuit (the probe one level deeper).
# Pixels are those of the default 1025 by 825 window, computed from the scaling of
# schematic coordinates (single precision, truncated), for example the sub-window
# frame of the full view from (384, 309) to (640, 515). Keys and the mouse go in
# through xdotool; every wait has a deadline, every run a timeout.
set -u

testCase=$1
circuit=$2
levelCircuit=$3
# shellcheck source=windowCase.sh source-path=SCRIPTDIR
. "$(dirname "${BASH_SOURCE[0]}")/windowCase.sh" window

# Colours of the default window.
white=FFFFFF
black=000000
red=FF0000
zeroColour=F0FFF0
oneColour=008000

# start [-n TITLE] PROGRAM [ARG]...: runs the program and waits for its window.
start() {
    local title='Quoril v20200116'
    if [ "$1" = "-n" ]; then
        title=$2
        shift 2
    fi
    launch "$title" timeout 60 "$@"
    # With no window manager keys go to the window under the pointer.
    xdotool mousemove --window "$wid" 1 1
}

# The window's interior as an image, image (x, y) = window (x, y).
shoot() {
    xwd -id "$wid" -nobdrs -silent | convert xwd:- "$work/shot.png" 2>/dev/null
}

pixel() {
    convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info:
}

# until_ CONDITION-COMMAND...: retries it on fresh screenshots for up to 10 s.
until_() {
    local end=$((SECONDS + 10))
    until shoot && "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}

isPixel() { [ "$(pixel "$1" "$2")" = "$3" ]; }

expectPixel() {  # X Y HEX WHAT
    until_ isPixel "$1" "$2" "$3" || fail "$4: pixel ($1, $2) is $(pixel "$1" "$2"), not $3"
}

# The frame of the sub-window in the middle quarter of the full view.
fullViewFrame=257x207+384+309

# Points of windowCircuit in the full view.
probePane() { echo 768 412; }       # middle of the probe's value pane
switchPane() { echo 256 412; }      # middle of the switch's symbol pane
lineBetween() { echo 512 412; }     # the interconnecting line, between the two tabs
outputLead() { echo 420 412; }      # the switch's output lead
iconBottom() { echo 250 602; }      # bottom edge of the switch's icon box
superProbe() { echo 448 395; }      # inside the switch's output tab

firstPicture() {
    expectPixel $(probePane) $zeroColour "first picture, probe of a ZERO switch"
}

keys() { xdotool key "$@"; }

# Keys go in through XTEST, never sent to the window itself: after F10 the window may
# be gone before a sent key release would reach it.
endWithF10() {
    keys F10
    local rc=0
    wait "$pid" || rc=$?
    pid=
    [ "$rc" -eq 0 ] || fail "exit code $rc after F10, expected 0"
}

expectLog() {  # LINE: the program wrote exactly this line on standard error
    local end=$((SECONDS + 10))
    until grep -qxF -- "$1" "$work/stderr.txt"; do
        [ "$SECONDS" -lt "$end" ] || fail "no line '$1' on standard error"
        sleep 0.05
    done
}

# xwininfo FIELD: one value of the window's xwininfo report.
info() {
    xwininfo -id "$wid" | sed -n "s/^ *$1: *//p"
}

expectGeometry() {  # X Y WIDTH HEIGHT
    local got
    got="$(info 'Absolute upper-left X') $(info 'Absolute upper-left Y') $(info Width) $(info Height) $(info 'Border width')"
    [ "$got" = "$1 $2 $3 $4 5" ] || fail "geometry (x y width height border) is $got, expected $1 $2 $3 $4 5"
}


# The frame is drawn in exclusive-or: red over the white background, cyan over the
# black lines it crosses. Its box over both colours.
frameBox() {
    convert "$work/shot.png" -fill red -opaque cyan -fill white +opaque red -format '%@' info:
}
isFrameAt() { [ "$(frameBox)" = "$1" ]; }
expectFrame() {  # BOX WHAT
    until_ isFrameAt "$1" || fail "$2: the frame spans $(frameBox), not $1"
}

# The time line's pixels: the area of its text box at the top left, and the box of
# its ink there.
timeLine() {
    convert "$work/shot.png" -crop 160x13+32+14 +repage txt:- | md5sum
}
timeLineInk() {  # empty when there is none
    convert "$work/shot.png" -crop 300x60+0+0 +repage -fill white +opaque black \
        -format '%@' info: 2>/dev/null | grep -v '^0x0'
}
hasTimeLine() { [ -n "$(timeLineInk)" ]; }
hasNoTimeLine() { [ -z "$(timeLineInk)" ]; }
isTimeLine() { [ "$(timeLine)" = "$1" ]; }
isOtherTimeLine() { [ "$(timeLine)" != "$1" ]; }

case_defaultGeometryAndTitle() {
    start "$circuit"
    expectGeometry 100 25 1025 825
    local hints
    hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
    grep -q "program specified location: 100, 25" <<<"$hints" || fail "position hint: $hints"
    grep -q "program specified size: 1025 by 825" <<<"$hints" || fail "size hint: $hints"
    xprop -id "$wid" WM_ICON_NAME | grep -qF '"Quoril v20200116"' || fail "icon name"
    endWithF10
}

case_userGeometryAndLabel() {
    start -n 'Quoril v20200116abc' "$circuit" -g 800x600+50+40 -W abc
    expectGeometry 50 40 800 600
    xprop -id "$wid" WM_ICON_NAME | grep -qF '"Quoril v20200116"' || fail "icon name"
    endWithF10
    start "$circuit" -g 800x600      # the default position stays
    expectGeometry 100 25 800 600
    endWithF10
}

case_geometryClampedToWindowLimits() {
    start "$circuit" -g 0x0          # would otherwise never be exposed
    expectGeometry 100 25 1 1
    endWithF10
    start "$circuit" -g 5000x5000+0+0
    expectGeometry 0 0 4095 4095
    endWithF10
}

case_exitKeyEndsRunWithCodeZero() {
    start "$circuit"
    firstPicture
    endWithF10
    grep -q . "$work/stdout.txt" || fail "no startup text on standard output"
}

case_subWindowFrameAtComputedPlace() {
    start "$circuit"
    firstPicture
    expectFrame $fullViewFrame "frame of the full view"
    expectPixel 400 309 $red "frame's top edge, first dash after the corner"
    expectPixel 384 309 00FFFF "frame's corner over the switch's icon"
    endWithF10
}

case_optionColours() {
    # Background navy, foreground yellow given beyond 255 and below 0 (clamped);
    # the frame still shows red over the background.
    start "$circuit" -c 0 0 128 -C 300 255 -7
    expectPixel 5 5 000080 "background"
    read -r x y < <(iconBottom)
    expectPixel "$x" "$y" FFFF00 "icon outline in the foreground colour"
    expectPixel 400 309 $red "frame over the background"
    endWithF10
}

case_iconOutlineAndInterconnectLine() {
    start "$circuit"
    firstPicture
    local x y
    read -r x y < <(iconBottom)
    expectPixel "$x" "$y" $black "bottom edge of the switch's icon"
    expectPixel "$x" $((y - 1)) $white "inside the switch's icon"
    expectPixel "$x" $((y + 1)) $white "below the switch's icon"
    expectPixel $(lineBetween) $black "interconnecting line"
    expectPixel 512 411 $white "above the line"
    expectPixel 512 413 $white "below the line"
    endWithF10
}

case_lineAndLeadKeys() {
    start "$circuit"
    firstPicture
    keys F2                                   # lines off
    expectPixel $(lineBetween) $white "line after F2"
    expectPixel $(outputLead) $black "lead after F2"
    keys F2                                   # lines on
    expectPixel $(lineBetween) $black "line after F2 twice"
    keys F4                                   # leads and tabs off: no tabs, no lines
    expectPixel $(outputLead) $white "lead after F4"
    expectPixel $(lineBetween) $white "line after F4"
    keys F4
    expectPixel $(outputLead) $black "lead after F4 twice"
    expectPixel $(lineBetween) $black "line after F4 twice"
    endWithF10
}

case_switchKeyTogglesSwitchAndProbe() {
    start "$circuit"
    firstPicture
    expectPixel $(switchPane) $white "empty box of a ZERO switch"
    keys a
    expectPixel $(probePane) $oneColour "probe after key a"
    expectPixel $(switchPane) $black "solid box of a ONE switch"
    keys a
    expectPixel $(probePane) $zeroColour "probe after key a twice"
    expectPixel $(switchPane) $white "switch after key a twice"
    endWithF10
}

case_unboundKeysAreReported() {
    start "$circuit"
    firstPicture
    keys q ctrl+b F11 Home Prior
    expectLog "Keyboard input:  Character (char=q,int=113) with no corresponding component activation defined."
    expectLog "Keyboard input:  Control character (int=2) unmapped."
    expectLog "Unused Function key F11"
    expectLog "Unused Cursor key = -1"
    expectLog "Unused Cursor key = 4"
    endWithF10
}

case_superProbesShowValues() {
    start "$circuit"
    firstPicture
    expectPixel $(superProbe) $white "output tab before F8"
    keys F8
    expectPixel $(superProbe) $zeroColour "super probe of a ZERO wire"
    keys a
    expectPixel $(superProbe) $oneColour "super probe after key a"
    endWithF10
}

case_detailLevelKeys() {
    start "$levelCircuit"
    expectPixel $(switchPane) $white "switch at level 1"
    expectPixel $(probePane) $white "level-2 probe hidden at level 1"
    expectPixel $(lineBetween) $white "no line to a hidden probe"
    keys Return                               # more detail, to the deepest level 2
    expectPixel $(probePane) $zeroColour "probe at level 2"
    expectPixel $(lineBetween) $black "line at level 2"
    keys Return ctrl+n                        # stays at 2, then back to 1
    expectPixel $(probePane) $white "probe after Return at level 2, then Control-n"
    # F20 and F29 have no key on the test server's keyboard (xdotool would remap one
    # for an instant, which the program may miss); their codes are unit-tested.
    keys ctrl+m                               # more detail
    expectPixel $(probePane) $zeroColour "probe after Control-m"
    keys ctrl+a                               # least detail
    expectPixel $(probePane) $white "probe after Control-a"
    keys ctrl+z                               # most detail
    expectPixel $(probePane) $zeroColour "probe after Control-z"
    keys ctrl+n                               # less detail
    expectPixel $(probePane) $white "probe after Control-n from level 2"
    endWithF10
}

# The time line "T=10 Q=0 S=0" and eight blanks has its baseline at one thirty-second
# of the view, pixel (32, 25); the server's default font (6 by 13, ascent 11) puts its
# text box from row 14 to row 26, 6 pixels a character.
case_timeLineAndRedrawKey() {
    start "$circuit" -t
    firstPicture
    local ink
    until_ hasTimeLine || fail "no time line"
    ink=$(timeLineInk)
    [[ $ink =~ ^([0-9]+)x([0-9]+)\+(3[23])\+([0-9]+)$ ]] || fail "time line ink at $ink, not from x 32"
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} y=${BASH_REMATCH[4]}
    [ "$y" -ge 14 ] && [ $((y + h)) -le 27 ] && [ "$w" -le $((21 * 6)) ] ||
        fail "time line ink $ink is outside the text box from (32, 14), 126 by 13"
    local before
    before=$(timeLine)
    keys F6 a                                 # time line off: the old text stays
    expectPixel $(probePane) $oneColour "probe after key a"
    isTimeLine "$before" || fail "time line changed after F6"
    keys ctrl+l                               # a full redraw clears it
    until_ hasNoTimeLine || fail "time line still there after Control-l: $(timeLineInk)"
    expectPixel $(lineBetween) $black "line after Control-l"
    endWithF10
}

case_cursorKeysSetSpeedAndPause() {
    start "$circuit" -t
    firstPicture
    until_ hasTimeLine || fail "no time line"
    local fullSpeed slower
    fullSpeed=$(timeLine)                     # S=0
    keys Left
    until_ isOtherTimeLine "$fullSpeed" || fail "time line unchanged after Left"
    slower=$(timeLine)                        # S=1
    keys Right
    until_ isTimeLine "$fullSpeed" || fail "time line not back to S=0 after Right"
    keys Left Left
    until_ isOtherTimeLine "$slower" || fail "S=2 expected after Left twice"
    isOtherTimeLine "$fullSpeed" || fail "S=2 expected after Left twice"
    keys Up
    until_ isTimeLine "$fullSpeed" || fail "time line not back to S=0 after Up"
    keys Down a F2                            # halted: the key's events wait
    expectPixel $(lineBetween) $white "line after F2 while halted"
    expectPixel $(probePane) $zeroColour "probe while halted"
    keys Down                                 # resumed
    expectPixel $(probePane) $oneColour "probe after the halt is lifted"
    endWithF10
}

case_mouseZoomIntoSubWindowAndReset() {
    start "$circuit"
    firstPicture
    xdotool mousemove --window "$wid" 512 412 click 2     # view becomes the frame
    expectPixel 100 412 $black "switch's output lead seen magnified"
    expectPixel 1 0 $red "frame along the window's border"
    expectPixel $(lineBetween) $white "no interconnecting line after the zoom"
    xdotool mousemove --window "$wid" 512 412 click 3     # whole schematic again
    expectFrame $fullViewFrame "frame after the reset"
    expectPixel $(probePane) $zeroColour "probe after the reset"
    expectPixel $(lineBetween) $white "no interconnecting line after the reset"
    endWithF10
}

case_mouseDragMovesFrame() {
    start "$circuit"
    firstPicture
    expectFrame $fullViewFrame "frame before the drag"
    # 10 pixels to the right: both x edges move by a hundredth of the schematic's
    # width, to pixels 394 and 650.
    xdotool mousemove --window "$wid" 512 412 mousedown 1 \
        mousemove --window "$wid" 522 412 mouseup 1
    expectFrame 257x207+394+309 "frame after the drag"
    # A drag that starts outside the frame leaves it in place.
    xdotool mousemove --window "$wid" 100 100 mousedown 1 \
        mousemove --window "$wid" 200 200 mouseup 1
    keys a
    expectPixel $(probePane) $oneColour "probe after key a"
    expectFrame 257x207+394+309 "frame after a drag outside it"
    endWithF10
}

case_twoClickZoomAndReset() {
    start "$circuit"
    firstPicture
    keys F9                                   # two-click mode
    # Corners (0, 0) and (512, 412): the view runs to just below the middle of the
    # schematic; the top edge of the switch's icon comes to row 413.
    xdotool mousemove --window "$wid" 0 0 click 1 mousemove --window "$wid" 512 412 click 3
    expectPixel 500 413 $black "top edge of the switch's icon, magnified"
    expectPixel 500 412 $white "above the switch's icon, magnified"
    xdotool mousemove --window "$wid" 512 412 click 2     # reset, lines drawn
    expectFrame $fullViewFrame "frame after the reset"
    expectPixel $(lineBetween) $black "interconnecting line after the reset"
    endWithF10
}

case_zoomOptionSetsFirstView() {
    start "$circuit" -z 0 0 512 412           # as the two-click zoom above
    expectPixel 500 413 $black "top edge of the switch's icon, magnified"
    expectPixel 500 412 $white "above the switch's icon, magnified"
    endWithF10
}

case_startupKeysReplayed() {
    start "$circuit" -F 2 -K 3                # lines off, halted from the start
    expectPixel 704 412 $black "left edge of the probe's pane"
    expectPixel $(probePane) $white "probe of a wire not yet set"
    expectPixel $(lineBetween) $white "no line after -F 2"
    expectFrame $fullViewFrame "frame after a replayed redraw key"
    keys Down
    expectPixel $(probePane) $zeroColour "probe once the halt is lifted"
    keys F2
    expectPixel $(lineBetween) $black "line after F2"
    endWithF10
}

case_exposureRedraws() {
    start "$circuit"
    firstPicture
    xdotool windowunmap --sync "$wid" windowmap --sync "$wid"
    expectPixel $(probePane) $zeroColour "probe after the window is mapped again"
    expectPixel $(lineBetween) $black "line after the window is mapped again"
    expectFrame $fullViewFrame "frame after the window is mapped again"
    endWithF10
}

case_serverLossEndsProgram() {
    start "$circuit"
    firstPicture
    kill "$XVFB_PID"
    local rc=0
    wait "$pid" || rc=$?
    pid=
    [ "$rc" -ne 124 ] || fail "the program hung after the X server went away"
    [ "$rc" -eq 1 ] || fail "exit code $rc after the server went away, expected 1"
    expectLog "Lost the connection to the X server"
}

runCase
