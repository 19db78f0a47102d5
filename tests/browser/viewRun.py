# A circuit program run with the browser view, for the browser tests: started with
# -H 0 (the loopback address, a free port), its standard error read as it comes (the address line, the probe
# lines of -X), and requests to it on 127.0.0.1 only, each bounded in time.
import re
import socket
import subprocess
import threading
import time

ADDRESS_LINE = re.compile(r"^Browser view: (http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]{32}))$")


class ViewRun:
    def __init__(self, program, *options, view="0"):
        self.process = subprocess.Popen([program, *options, "-H", view],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.lines = []
        self.lock = threading.Lock()
        reader = threading.Thread(target=self._read, daemon=True)
        reader.start()
        match = self.wait_for(lambda line: ADDRESS_LINE.match(line), 20, "the address line")
        self.url, self.port, self.token = match.group(1), int(match.group(2)), match.group(3)

    def _read(self):
        for line in self.process.stderr:
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def wait_for(self, test, seconds, what):
        """The first result of test(line) that is true, over the lines so far and to come."""
        end = time.monotonic() + seconds
        seen = 0
        while time.monotonic() < end:
            with self.lock:
                fresh = self.lines[seen:]
            for line in fresh:
                result = test(line)
                if result:
                    return result
            seen += len(fresh)
            if self.process.poll() is not None and seen == len(self.lines):
                break
            time.sleep(0.02)
        raise AssertionError(f"{what} never came; last lines: {self.lines[-5:]}")

    def running(self):
        return self.process.poll() is None

    def request(self, method, path, body=None, host=None, token=True, seconds=5):
        """Status and body of one request on a fresh connection."""
        query = ("&" if "?" in path else "?") + "token=" + self.token if token else ""
        request = f"{method} {path}{query} HTTP/1.1\r\nHost: {host or f'127.0.0.1:{self.port}'}\r\n"
        if body is not None:
            request += f"Content-Length: {len(body)}\r\n"
        request += "Connection: close\r\n\r\n" + (body or "")
        return self.raw(request.encode(), seconds)

    def raw(self, data, seconds=5):
        """Status and body of the answer to the bytes sent as they stand."""
        with socket.create_connection(("127.0.0.1", self.port), timeout=seconds) as s:
            s.sendall(data)
            answer = b""
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                chunk = s.recv(65536)
                if not chunk:
                    break
                answer += chunk
        head, _, body = answer.partition(b"\r\n\r\n")
        status = int(head.split(b" ")[1]) if head.startswith(b"HTTP/1.1 ") else 0
        return status, body

    def post_event(self, text):
        status, _ = self.request("POST", "/input", text)
        assert status == 204, f"input {text!r}: {status}"

    def wait_idle(self, seconds=20):
        """Until the run waits for input: its main thread asleep for 50 ms on end (a
        moment's wait for its standard error to drain does not last that long)."""
        end = time.monotonic() + seconds
        asleep = 0
        while asleep < 10:
            if time.monotonic() > end:
                raise AssertionError("the run never went idle")
            with open(f"/proc/{self.process.pid}/task/{self.process.pid}/stat") as f:
                state = f.read().rsplit(")", 1)[1].split()[0]
            asleep = asleep + 1 if state == "S" else 0
            time.sleep(0.005)

    def type_keys(self, keys):
        """Keys as a person types them, each once the circuit has settled after the one
        before (as in the window, keys that come at once are acted on at once)."""
        for k in keys:
            self.post_event(f"1 {ord(k)}")
            self.wait_idle()

    def end(self, seconds=10):
        """F10 through the page; the exit status."""
        self.post_event("2 10")
        return self.process.wait(seconds)

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait(5)


def probe_value(run, name, value, seconds=20):
    """Waits for the probe line of -X that gives the wire the value."""
    pattern = re.compile(r"^Time = \d+  Probe for " + re.escape(name) + r" at \S+  Value = " + value + "$")
    return run.wait_for(lambda line: pattern.match(line), seconds, f"{name} = {value}")


