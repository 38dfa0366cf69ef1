"""What the browser tests share: the built site on loopback, and a browser that has never seen it."""

import sys
import tempfile
import threading
import unittest
from pathlib import Path

from browser import Browser
from phone import Display, Phone

ROOT = Path(__file__).resolve().parents[2]
SITE = ROOT / "build" / "web"
PICTURES = ROOT / "build" / "web-pictures"

PHONE = Display(844, 390, 3, notch=47)
TABLET = Display(1180, 820, 2)
# A phone with few pixels, for the browser draws without a graphics card here.
COARSE_PHONE = Display(844, 390, 0.5, notch=47)

sys.path.append(str(ROOT / "tools" / "web"))
from serve import make_server  # noqa: E402


class SiteCase(unittest.TestCase):
    def setUp(self):
        server = self.enterContext(make_server(SITE))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.shutdown)
        self.url = f"http://127.0.0.1:{server.server_port}/"
        self._profile = self.enterContext(tempfile.TemporaryDirectory(ignore_cleanup_errors=True))
        self.browser = Browser(self._profile)
        self.addCleanup(lambda: self.browser.close())

    def restart_browser(self):
        self.browser.close()
        self.browser = Browser(self._profile)

    def open_site(self, display=COARSE_PHONE, language="en-IE", script=""):
        phone = Phone(self.browser, display, language)
        phone.before_every_page(script)
        phone.open(self.url)
        return phone


def wait_until_loaded(phone):
    phone.wait_for("the game to start", lambda: phone.node("MainCanvas"))
    phone.wait_for("the loading overlay to go", lambda: not phone.node("LoadingCanvas")["isActive"])


def wait_for_reload(phone, cause):
    phone.evaluate(f"delete window.underbunk; {cause}")
    wait_until_loaded(phone)


def give_consent(phone):
    """Ireland is in the Union, so the age is asked first: the country has reached the game."""
    for control in ("AgeSlider", "AgePanel/OkButton", "TermsPanel/AcceptButton"):
        phone.tap(control)
    phone.wait_for("the consent overlay to go", lambda: not is_asking_for_consent(phone))


def is_asking_for_consent(phone):
    return phone.node("ConsentPanels").get("isActive", False)


def take_picture(phone, name):
    PICTURES.mkdir(exist_ok=True)
    phone.run_frames(2)
    phone.screenshot(PICTURES / f"{name}.png")
