"""One tab of the browser as a touch device. Positions are points from the top left corner."""

import base64
import json
import time
from dataclasses import dataclass

# The page's frames come only when the test asks for them, a fixed time apart, so that it plays the
# same however slowly the browser draws.
FRAMES_PER_SECOND = 10
FRAME_CLOCK = f"""{{
    const nextRefresh = requestAnimationFrame.bind(window);
    const waiting = [];
    let now = 0;
    window.requestAnimationFrame = callback => waiting.push(callback);
    window.runFrame = () => new Promise(done => nextRefresh(() => {{
        done();
        now += 1000 / {FRAMES_PER_SECOND};
        for (const callback of waiting.splice(0)) callback(now);
    }}));
}}"""
FIXED_SEED = "crypto.getRandomValues = numbers => numbers.fill(1)"
PATIENCE_SECONDS = 120


@dataclass(frozen=True)
class Display:
    width: int
    height: int
    pixel_ratio: float
    notch: int = 0

    def at(self, across, down):
        return self.width * across, self.height * down

    def from_pixels(self, point):
        """The game counts pixels from the bottom left corner."""
        return point[0] / self.pixel_ratio, self.height - point[1] / self.pixel_ratio


class Phone:
    def __init__(self, browser, display, language="en-GB"):
        self._browser = browser
        self._target = browser.call("Target.createTarget", url="about:blank")["targetId"]
        self._session = browser.call("Target.attachToTarget", targetId=self._target, flatten=True)["sessionId"]
        self._fingers = {}
        for domain in ("Page", "Runtime", "Log"):
            self._call(f"{domain}.enable")
        self._call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self._call("Emulation.setUserAgentOverride", userAgent="", acceptLanguage=language)
        self.set_display(display)
        self.before_every_page(FRAME_CLOCK)
        self.before_every_page(FIXED_SEED)

    def set_display(self, display):
        self.display = display
        size = {"width": display.width, "height": display.height, "deviceScaleFactor": display.pixel_ratio}
        self._call("Emulation.setDeviceMetricsOverride", mobile=True, **size)
        self._call("Emulation.setSafeAreaInsetsOverride", insets={"left": display.notch, "right": display.notch})

    def before_every_page(self, script):
        self._call("Page.addScriptToEvaluateOnNewDocument", source=script)

    def open(self, url):
        self._call("Page.navigate", url=url)

    def bring_to_front(self):
        self._call("Page.bringToFront")

    def evaluate(self, script):
        """None when the page is reloaded meanwhile."""
        try:
            outcome = self._call("Runtime.evaluate", expression=script, awaitPromise=True, returnByValue=True)
        except RuntimeError as error:
            if "navigated" in str(error) or "context was destroyed" in str(error):
                return None
            raise
        if "exceptionDetails" in outcome:
            raise RuntimeError(f"{script}: {outcome['result'].get('description')}")
        return outcome["result"].get("value")

    def wait_for(self, what, condition):
        """Runs frames until the condition gives a true value, and returns that."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (value := condition()):
            if time.monotonic() > deadline:
                raise AssertionError(f"Waited in vain for {what}. Errors: {self.errors()}")
            self.run_frames(1)
        return value

    def run_frames(self, count):
        for _ in range(count):
            self.evaluate("document.hidden || window.runFrame?.()")

    def node(self, path):
        """What the game tells of a node; empty when there is no such node, or no game yet."""
        return self.evaluate(f"window.underbunk?.inspect({json.dumps(path)})") or {}

    def point_on(self, path):
        """Waits until a finger can reach the node of the interface."""
        return self.display.from_pixels(self.wait_for(f"{path} to be in reach", lambda: self.node(path).get("point")))

    def touch(self, finger, position):
        """Puts the finger down, or moves it."""
        kind = "touchMove" if finger in self._fingers else "touchStart"
        self._fingers[finger] = {"id": finger, "x": position[0], "y": position[1]}
        self._call("Input.dispatchTouchEvent", type=kind, touchPoints=list(self._fingers.values()))

    def lift_all(self):
        self._fingers.clear()
        self._call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.run_frames(1)

    def tap(self, path):
        self.touch(0, self.point_on(path))
        self.run_frames(1)
        self.lift_all()

    def screenshot(self, file):
        file.write_bytes(base64.b64decode(self._call("Page.captureScreenshot")["data"]))

    def count_in_console(self, text):
        return sum(text in str(call["args"]) for call in self._events("Runtime.consoleAPICalled"))

    def errors(self):
        """Errors in the console, uncaught exceptions, and what the browser found wrong in WebGL calls."""
        entries = [event["entry"] for event in self._events("Log.entryAdded")]
        return [
            *(call["args"] for call in self._events("Runtime.consoleAPICalled") if call["type"] == "error"),
            *self._events("Runtime.exceptionThrown"),
            *(entry["text"] for entry in entries if entry["level"] == "error" or "INVALID_" in entry["text"]),
        ]

    def _events(self, method):
        own = (event for event in self._browser.events if event.get("sessionId") == self._session)
        return [event["params"] for event in own if event["method"] == method]

    def _call(self, method, **params):
        return self._browser.call(method, self._session, **params)
