"""Chromium, driven through its DevTools protocol over a pair of pipes."""

import itertools
import json
import os
import select
import subprocess

ANSWER_TIMEOUT_SECONDS = 300
SWITCHES = [
    "--headless=new",
    "--remote-debugging-pipe",
    "--no-sandbox",  # Which does not work as root, as in CI. Only our own site is opened.
    "--no-first-run",
    "--disable-background-networking",
    "--disable-dev-shm-usage",
    "--disable-quic",
    "--enable-unsafe-swiftshader",
    "--use-angle=swiftshader",
]


class Browser:
    def __init__(self, profile_folder):
        # Chromium reads commands from descriptor 3 and answers on 4.
        command = ["sh", "-c", 'exec chromium "$@" 3<&0 4>&1 >/dev/null 2>&1', "sh"]
        self._process = subprocess.Popen(
            [*command, *SWITCHES, f"--user-data-dir={profile_folder}", "about:blank"],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            bufsize=0,
        )
        self._ids = itertools.count(1)
        self._unread = bytearray()
        self.events = []

    def call(self, method, session=None, **params):
        """The command's result. The events that come meanwhile are added to `events`."""
        request = {"id": next(self._ids), "method": method, "params": params}
        if session:
            request["sessionId"] = session
        self._process.stdin.write(json.dumps(request).encode() + b"\0")
        while (message := self._receive()).get("id") != request["id"]:
            self.events.append(message)
        if "error" in message:
            raise RuntimeError(f"{method}: {message['error']}")
        return message["result"]

    def close(self):
        if self._process.poll() is None:
            with self._process:
                self.call("Browser.close")

    def _receive(self):
        while b"\0" not in self._unread:
            if not select.select([self._process.stdout], [], [], ANSWER_TIMEOUT_SECONDS)[0]:
                self._process.kill()
                raise TimeoutError("Chromium does not answer")
            piece = os.read(self._process.stdout.fileno(), 1 << 20)
            if not piece:
                raise EOFError("Chromium has ended")
            self._unread += piece
        message, _, self._unread = self._unread.partition(b"\0")
        return json.loads(message)
