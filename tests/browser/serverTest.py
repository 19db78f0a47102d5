#!/usr/bin/python3
# The browser view's server, with plain HTTP on 127.0.0.1 and the datapath program
# run headless (-X -H): one case per run,
#
#   serverTest.py CASE PROGRAM
#
# accessNeedsTokenAndOwnHost  403 without the token, with a wrong one or a foreign Host;
#                             404 for anything but the three routes; bound to 127.0.0.1
# inputActsAsTheWindowsKeys   keys posted to /input step one cycle (the probe lines of -X
#                             show R0's bit 0 turn ONE); the settled run waits; F10 ends it
# loadLeavesTheRunGoing       50 connections at once, 100 malformed requests, a fifth
#                             picture stream and an oversized body are answered, and the
#                             run goes on: the page is served and the keys still act
# stalledPagesNeverHoldTheRun four pages that open the picture stream and never read
#                             it: the run still acts on every key at once, the page is
#                             still served, F10 still ends the run
# haltedRunWaitsForThePage    a run halted from the start (-K 3) waits for the page,
#                             whose Down key resumes it
# faultyBuildEndsWithOne      a circuit with fatal faults (PROGRAM faultyBuild) ends
#                             with exit 1 while the view's threads serve
# takenPortEndsWithOneLine    a port in use: one line on standard error, exit 1, before
#                             the circuit is built
# malformedOptionEndsWithOneLine  the same for -H values that are no address
# windowAndPageTogether       without -X the window opens as well (run this case inside
#                             tests/display/xvfb-run.sh): keys from the window and from
#                             the page both act, each while the run waits for the other
import socket
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

from viewRun import ViewRun, probe_value

CYCLE = "'////////"   # release Reset, then eight Tick presses: one microinstruction


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def listening_addresses(port):
    """The local addresses of the sockets listening on the port, from /proc/net."""
    found = []
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as f:
            for row in list(f)[1:]:
                local, state = row.split()[1], row.split()[3]
                address, hex_port = local.split(":")
                if state == "0A" and int(hex_port, 16) == port:
                    found.append(address)
    return found


def access_needs_token_and_own_host(program):
    run = ViewRun(program, "-X")
    try:
        own = f"127.0.0.1:{run.port}"
        cases = [  # method, path, body, host, with the token, expected status
            ("GET", "/", None, own, True, 200),
            ("GET", "/", None, f"localhost:{run.port}", True, 200),
            ("GET", "/", None, own, False, 403),
            ("GET", "/?token=" + "0" * 32, None, own, False, 403),
            ("GET", "/?token=" + run.token[:-1], None, own, False, 403),
            ("GET", "/", None, f"rebound.example:{run.port}", True, 403),
            ("GET", "/", None, f"127.0.0.1:{run.port + 1}", True, 403),
            ("GET", "/events", None, own, False, 403),
            ("POST", "/input", "2 10", own, False, 403),
            ("POST", "/input", "2 10", "rebound.example", True, 403),
            ("GET", "/index.html", None, own, True, 404),
            ("GET", "/../etc/passwd", None, own, True, 404),
            ("GET", "/input", None, own, True, 404),
            ("POST", "/", "x", own, True, 404),
            ("PUT", "/input", "1 39", own, True, 404),
            ("POST", "/input", "9 9", own, True, 400),
            ("POST", "/input", "x" * 65, own, True, 413),
        ]
        for method, path, body, host, token, expected in cases:
            status, _ = run.request(method, path, body, host, token)
            check(status == expected, f"{method} {path} Host {host} token {token}: {status}, not {expected}")
        # Two Host headers, the second foreign.
        status, _ = run.raw(f"GET /?token={run.token} HTTP/1.1\r\nHost: {own}\r\nHost: rebound.example\r\n"
                            "Connection: close\r\n\r\n".encode())
        check(status == 403, f"two Host headers: {status}")
        check(listening_addresses(run.port) == ["0100007F"],
              f"listening on {listening_addresses(run.port)}, not 127.0.0.1 alone")
        _, page = run.request("GET", "/")
        for external in (b"http:", b"https:", b"src=\"/", b"href="):
            check(external not in page, f"the page refers to {external!r}")
        check(run.running(), "the run ended")
        check(run.end() == 0, "F10 did not end the run with 0")
    finally:
        run.kill()


def input_acts_as_the_windows_keys(program):
    run = ViewRun(program, "-X", view="127.0.0.1:0")
    try:
        probe_value(run, r"R0[0]", "ZERO")
        run.type_keys(CYCLE)
        probe_value(run, r"R0[0]", "ONE")
        time.sleep(1)   # settled long since: a run with a view waits for more
        check(run.running(), "the settled run ended by itself")
        run.post_event("3 -1")   # Home: no cursor operation, one line
        run.wait_for(lambda line: line == "Unused Cursor key = -1", 10, "the unused cursor key line")
        check(run.end() == 0, "F10 did not end the run with 0")
    finally:
        run.kill()


def stalled_pages_never_hold_the_run(program):
    run = ViewRun(program, "-X")
    stalled = []
    try:
        for _ in range(4):
            s = socket.socket()
            s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
            s.settimeout(10)
            s.connect(("127.0.0.1", run.port))
            s.sendall(f"GET /events?token={run.token} HTTP/1.1\r\nHost: 127.0.0.1:{run.port}\r\n\r\n".encode())
            stalled.append(s)
        time.sleep(0.5)   # the first pictures fill the pages' buffers and stay there
        begin = time.monotonic()
        run.type_keys(CYCLE)
        probe_value(run, r"R0[0]", "ONE")
        took = time.monotonic() - begin
        check(took < 10, f"the cycle took {took:.1f} s with stalled pages")
        check(run.request("GET", "/")[0] == 200, "the page is no longer served")
        check(run.end() == 0, "F10 did not end the run with 0")
    finally:
        for s in stalled:
            s.close()
        run.kill()


def halted_run_waits_for_the_page(program):
    run = ViewRun(program, "-X", "-K", "3")
    try:
        time.sleep(1)
        check(run.running(), "the halted run ended")
        check(not any("R0[0]" in line for line in run.lines), "the halted run evaluated")
        run.post_event("3 3")   # Down: resume
        probe_value(run, r"R0[0]", "ZERO")
        check(not any("halted" in line for line in run.lines), "the run said it cannot be resumed")
        check(run.end() == 0, "F10 did not end the run with 0")
    finally:
        run.kill()


def faulty_build_ends_with_one(program):
    code, lines = run_to_end(program, "-X", "-H", "0")
    check(code == 1, f"exit code {code}")
    check(lines[0].startswith("Browser view: http://127.0.0.1:"), f"first line {lines[0]}")
    check(lines[-1].endswith("Fatal Diagnostic(s)--Can't Continue."), f"last line {lines[-1]}")


def malformed_requests(run):
    """100 requests no server can read, of ten kinds; the bodies' faults behind the checks."""
    checked = f"POST /input?token={run.token} HTTP/1.1\r\nHost: 127.0.0.1:{run.port}\r\n".encode()
    kinds = [b"GARBAGE\r\n\r\n", b"GET\r\n\r\n", b"GET / HTTP/9.9\r\n\r\n", b"\x00\x01\x02\xff\r\n\r\n",
             b"GET  HTTP/1.1\r\n\r\n", b"BREW / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
             b"GET / HTTP/1.1\r\nX: " + b"a" * 9000 + b"\r\n\r\n",
             checked + b"Content-Length: abc\r\n\r\n",
             checked + b"Transfer-Encoding: chunked\r\n\r\nzz\r\n",
             b"\r\n\r\n\r\n\r\n"]
    return [kinds[i % len(kinds)] for i in range(100)]


def load_leaves_the_run_going(program):
    run = ViewRun(program, "-X")
    streams = []
    try:
        with ThreadPoolExecutor(max_workers=50) as pool:
            pages = list(pool.map(lambda _: run.request("GET", "/", seconds=30)[0], range(50)))
        check(pages == [200] * 50, f"50 pages at once: {sorted(set(pages))}")
        with ThreadPoolExecutor(max_workers=20) as pool:
            answers = list(pool.map(lambda r: run.raw(r, 10)[0], malformed_requests(run)))
        check(answers == [400] * 100, f"100 malformed requests: {sorted(set(answers))}")
        status, _ = run.request("POST", "/input", "1 " * 40)
        check(status == 413, f"an oversized body: {status}")
        # Four streams may watch; the fifth is turned away and the four are unharmed.
        for _ in range(4):
            s = socket.create_connection(("127.0.0.1", run.port), timeout=10)
            s.sendall(f"GET /events?token={run.token} HTTP/1.1\r\nHost: 127.0.0.1:{run.port}\r\n\r\n".encode())
            check(s.recv(4096).startswith(b"HTTP/1.1 200"), "a stream was refused")
            streams.append(s)
        status, _ = run.request("GET", "/events")
        check(status == 503, f"a fifth stream: {status}")
        for s in streams:
            s.close()
        streams.clear()
        check(run.running(), "the run ended under load")
        check(run.request("GET", "/")[0] == 200, "the page is no longer served")
        run.type_keys(CYCLE)
        probe_value(run, r"R0[0]", "ONE")
        check(run.end() == 0, "F10 did not end the run with 0")
    finally:
        for s in streams:
            s.close()
        run.kill()


def run_to_end(program, *options):
    done = subprocess.run([program, *options], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, timeout=20)
    return done.returncode, done.stderr.splitlines()


def taken_port_ends_with_one_line(program):
    with socket.socket() as holder:
        holder.bind(("127.0.0.1", 0))
        holder.listen(1)
        port = holder.getsockname()[1]
        code, lines = run_to_end(program, "-X", "-H", str(port))
    check(code == 1, f"exit code {code}")
    check(lines == [f"{program}: -H {port}: the port is taken"], f"standard error: {lines}")


def malformed_option_ends_with_one_line(program):
    for value in ("65536", "http", "127.0.0.1", ":80", "1.2.3.4:x", "0.0.0.0:8080"):
        code, lines = run_to_end(program, "-X", "-H", value)
        check(code == 1, f"-H {value}: exit code {code}")
        check(len(lines) == 1 and lines[0].startswith(f"{program}: -H {value}: "), f"-H {value}: {lines}")


def window_pixel(window, x, y):
    shot = subprocess.run(["xwd", "-id", window, "-nobdrs", "-silent"], capture_output=True, check=True).stdout
    return subprocess.run(["convert", "xwd:-", "-format", f"%[hex:p{{{x},{y}}}]", "info:"], input=shot,
                          capture_output=True, check=True).stdout.decode().strip()[:6]


def window_and_page_together(program):
    run = ViewRun(program)
    try:
        window = subprocess.run(["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--limit", "1",
                                 "--name", "^Quoril v20200116$"], capture_output=True, text=True).stdout.strip()
        check(window, "no window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
        probe_window = lambda colour: window_pixel(window, 305, 18) == colour   # R0's bit-0 pane
        end = time.monotonic() + 20
        while not probe_window("F0FFF0"):
            check(time.monotonic() < end, "R0 never cleared in the window")
            time.sleep(0.1)
        subprocess.run(["xdotool", "key", "apostrophe"], check=True, timeout=20)   # Reset off, in the window
        time.sleep(0.5)
        run.type_keys("////////")                                                 # the cycle, from the page
        end = time.monotonic() + 20
        while not probe_window("008000"):
            check(time.monotonic() < end, "R0 bit 0 never turned green in the window")
            time.sleep(0.1)
        check(run.end() == 0, "F10 from the page did not end the run with 0")
    finally:
        run.kill()


CASES = {
    "accessNeedsTokenAndOwnHost": access_needs_token_and_own_host,
    "inputActsAsTheWindowsKeys": input_acts_as_the_windows_keys,
    "loadLeavesTheRunGoing": load_leaves_the_run_going,
    "stalledPagesNeverHoldTheRun": stalled_pages_never_hold_the_run,
    "haltedRunWaitsForThePage": halted_run_waits_for_the_page,
    "faultyBuildEndsWithOne": faulty_build_ends_with_one,
    "takenPortEndsWithOneLine": taken_port_ends_with_one_line,
    "malformedOptionEndsWithOneLine": malformed_option_ends_with_one_line,
    "windowAndPageTogether": window_and_page_together,
}

if __name__ == "__main__":
    CASES[sys.argv[1]](sys.argv[2])
    print(f"serverTest {sys.argv[1]}: passed")
