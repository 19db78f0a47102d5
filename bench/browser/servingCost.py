#!/usr/bin/python3
# The cost of serving a page: a circuit program run with -X -H 0 is typed CYCLES
# datapath cycles (the apostrophe once, then eight slashes a cycle) through the page's
# input, each key once the run has gone idle again (its main thread asleep in its wait
# for input, read from /proc), then ended with F10. Once with no page watching, once
# with one page reading the picture stream; the elapsed time of the typing and the
# run loop's processor time are compared. The goal: one page adds under 20 %.
#
#   bench/browser/servingCost.py build/datapath/datapath [CYCLES] [ROUNDS]
#
# Only 127.0.0.1 is used. Each variant runs ROUNDS times (default 3); the best counts.
import multiprocessing
import os
import re
import socket
import subprocess
import sys
import tempfile
import time

ADDRESS = re.compile(r"^Browser view: http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]{32})$", re.M)
TICK = os.sysconf("SC_CLK_TCK")


def start(program, log):
    process = subprocess.Popen([program, "-X", "-H", "0"], stdout=subprocess.DEVNULL, stderr=log)
    end = time.monotonic() + 20
    while time.monotonic() < end:
        with open(log.name) as f:
            found = ADDRESS.search(f.read(4096))
        if found:
            return process, int(found.group(1)), found.group(2)
        time.sleep(0.02)
    process.kill()
    raise SystemExit("no address line")


def main_thread(pid):
    """State letter and processor seconds of the process's first thread."""
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return fields[0], (int(fields[11]) + int(fields[12])) / TICK


def post(port, token, text):
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(f"POST /input?token={token} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
                  f"Content-Length: {len(text)}\r\nConnection: close\r\n\r\n{text}".encode())
        answer = s.recv(4096)
    if not answer.startswith(b"HTTP/1.1 204"):
        raise SystemExit(f"input refused: {answer[:40]!r}")


def wait_idle(pid):
    end = time.monotonic() + 10
    while main_thread(pid)[0] != "S":
        if time.monotonic() > end:
            raise SystemExit("the run never went idle")
        time.sleep(0.0002)


def watch(port, token, frames, stop):
    """One page, a process of its own (so that it takes no time from the typing): reads
    the picture stream and counts its pictures until told to stop."""
    with socket.create_connection(("127.0.0.1", port), timeout=30) as s:
        s.sendall(f"GET /events?token={token} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n".encode())
        s.settimeout(0.5)
        while not stop.is_set():
            try:
                chunk = s.recv(1 << 20)
            except socket.timeout:
                continue
            if not chunk:
                return
            with frames.get_lock():
                frames.value += chunk.count(b"event: frame")


def session(program, cycles, watched):
    with tempfile.NamedTemporaryFile("w", prefix="quoril-serving-") as log:
        process, port, token = start(program, log)
        frames, stop = multiprocessing.Value("i", 0), multiprocessing.Event()
        watcher = None
        if watched:
            watcher = multiprocessing.Process(target=watch, args=(port, token, frames, stop), daemon=True)
            watcher.start()
            while frames.value == 0:
                time.sleep(0.01)
        wait_idle(process.pid)
        _, cpu_before = main_thread(process.pid)
        begin = time.monotonic()
        for key in "'" + "////////" * cycles:
            post(port, token, f"1 {ord(key)}")
            wait_idle(process.pid)
        elapsed = time.monotonic() - begin
        _, cpu_after = main_thread(process.pid)
        post(port, token, "2 10")
        code = process.wait(20)
        stop.set()
        if watcher:
            watcher.join(5)
        if code != 0:
            raise SystemExit(f"exit code {code}")
        return elapsed, cpu_after - cpu_before, frames.value


def main():
    program = sys.argv[1]
    cycles = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    best = {}
    for watched in (False, True):
        runs = [session(program, cycles, watched) for _ in range(rounds)]
        best[watched] = min(runs)
        elapsed, cpu, frames = best[watched]
        print(f"{'one page ' if watched else 'no page  '}: {cycles} cycles typed in {elapsed:.3f} s, "
              f"run loop {cpu:.2f} s of processor, {frames} pictures")
    added = best[True][0] / best[False][0] - 1
    print(f"serving one page adds {added * 100:.1f} % to the typed run (goal: under 20 %)")


if __name__ == "__main__":
    main()
