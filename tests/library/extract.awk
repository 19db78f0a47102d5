# Takes the circuit examples out of docs/library.md: every ```cpp block is a whole
# circuit whose first line is "// <name>: ...", followed by a ```text block that starts
# with "$ <name> <arguments>" and then shows what the run writes on standard error.
# Writes <out>/<name>.cpp, <name>.args and <name>.stderr.txt, and the names, one a
# line, to <out>/names. A block that breaks the form is reported and fails the run.
#   awk -v out=DIR -f extract.awk docs/library.md
function fail(message) {
    print FILENAME ":" NR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}
BEGIN { mode = "text"; printf "" > (out "/names") }
mode == "cpp" && /^```$/ { mode = "awaitRun"; next }
mode == "cpp" {
    if (name == "") {
        if (match($0, /^\/\/ [A-Za-z][A-Za-z0-9]*:/) == 0) fail("a cpp block must open with // <name>:")
        name = substr($0, 4, RLENGTH - 4)
        if (name in seen) fail("a second example named " name)
        seen[name] = 1
        print name > (out "/names")
    }
    print > (out "/" name ".cpp")
    next
}
mode == "run" && /^```$/ { mode = "text"; name = ""; next }
mode == "run" { print > (out "/" name ".stderr.txt"); next }
mode == "awaitRun" && /^```text$/ { mode = "runLine"; next }
mode == "awaitRun" && /^```/ { fail("the cpp block " name " must be followed by a ```text block") }
mode == "runLine" {
    if (index($0, "$ " name " ") != 1 && $0 != "$ " name) fail("the run of " name " must start with \"$ " name "\"")
    printf "%s", substr($0, length(name) + 4) > (out "/" name ".args")
    printf "" > (out "/" name ".stderr.txt")
    mode = "run"
    next
}
/^```cpp$/ { mode = "cpp"; name = ""; next }
END {
    if (!failed && mode != "text") fail("the document ends inside an example")
}
