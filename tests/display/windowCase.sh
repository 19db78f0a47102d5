# The start-up shared by the window case scripts (display/windowTest.sh and
# reliability/windowFaults.sh), which run inside xvfb-run.sh and source it with
# testCase set:
#
#   . windowCase.sh NAME
#
# A work folder quoril-NAME.* that goes at exit, together with the program if it still
# runs; fail; launch, which starts the program and waits for its window; and runCase,
# which runs case_<testCase>. A script may set failNote to a line fail adds.

work=$(mktemp -d "${TMPDIR:-/tmp}/quoril-$1.XXXXXX")
pid=
wid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL ($testCase): $*" >&2
    [ -z "${failNote:-}" ] || echo "$failNote" >&2
    if [ -s "$work/stderr.txt" ]; then
        echo "program's standard error (last lines):" >&2
        tail -n 20 "$work/stderr.txt" >&2
    fi
    exit 1
}

# launch TITLE COMMAND [ARG]...: runs the command in the background, its output in the
# work folder, and waits up to 10 s for its window named TITLE (pid and wid).
launch() {
    local title=$1
    shift
    "$@" >"$work/stdout.txt" 2>"$work/stderr.txt" &
    pid=$!
    wid=$(timeout 10 xdotool search --sync --onlyvisible --limit 1 --name "^$title\$") ||
        fail "no window named '$title'"
}

runCase() {
    declare -F "case_$testCase" >/dev/null || fail "unknown test case"
    "case_$testCase"
}
