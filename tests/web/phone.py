"""One tab of the browser as a touch device. Positions are points from the top left corner."""

import base64
import json
import time
from dataclasses import dataclass

PATIENCE_SECONDS = 180


@dataclass(frozen=True)
class Display:
    width: int
    height: int
    pixel_ratio: float
    notch: int = 0

    def at(self, across, down):
        return self.width * across, self.height * down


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
        outcome = self._call("Runtime.evaluate", expression=script, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in outcome:
            raise RuntimeError(f"{script}: {outcome['result'].get('description')}")
        return outcome["result"].get("value")

    def wait_for(self, what, condition):
        """The condition's first true value."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (value := condition()):
            if time.monotonic() > deadline:
                raise AssertionError(f"Waited in vain for {what}. Errors: {self.errors()}")
            time.sleep(0.05)
        return value

    def wait_frames(self, count):
        for _ in range(count):
            self.evaluate("new Promise(requestAnimationFrame)")

    def node(self, path):
        """What the game tells of a node; empty when there is no such node, or no game yet."""
        return self.evaluate(f"window.underbunk?.inspect({json.dumps(path)})") or {}

    def point_on(self, path):
        """Waits until a finger can reach the node of the interface."""
        x, y = self.wait_for(f"{path} to be in reach", lambda: self.node(path).get("point"))
        return x / self.display.pixel_ratio, self.display.height - y / self.display.pixel_ratio

    def touch(self, finger, position):
        """Puts the finger down, or moves it."""
        kind = "touchMove" if finger in self._fingers else "touchStart"
        self._fingers[finger] = {"id": finger, "x": position[0], "y": position[1]}
        self._call("Input.dispatchTouchEvent", type=kind, touchPoints=list(self._fingers.values()))

    def lift_all(self):
        self._fingers.clear()
        self._call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, path):
        self.touch(0, self.point_on(path))
        self.lift_all()

    def screenshot(self, file):
        file.write_bytes(base64.b64decode(self._call("Page.captureScreenshot")["data"]))

    def errors(self):
        """Errors in the console, uncaught exceptions, and what the browser found wrong in WebGL calls."""
        found = []
        for event in self._browser.events:
            if event.get("sessionId") != self._session:
                continue
            method, params = event["method"], event["params"]
            if method == "Runtime.exceptionThrown":
                found.append(params["exceptionDetails"])
            elif method == "Runtime.consoleAPICalled" and params["type"] == "error":
                found.append([each.get("value") or each.get("description") for each in params["args"]])
            elif method == "Log.entryAdded":
                entry = params["entry"]
                if entry["level"] == "error" or "INVALID_" in entry["text"]:
                    found.append(entry["text"])
        return found

    def _call(self, method, **params):
        return self._browser.call(method, self._session, **params)
