"""The page around the game: what it asks of the browser, and what it says when it cannot have it."""

from phone import Display
from site_case import COARSE_PHONE, SITE, SiteCase, is_asking_for_consent, take_picture, wait_until_loaded

SHOWN_TEXT = "document.body?.innerText"


class PageTest(SiteCase):
    def wait_for_text(self, phone, text):
        phone.wait_for(f'"{text}"', lambda: text in (phone.evaluate(SHOWN_TEXT) or ""))

    def test_the_download_is_small_even_from_a_server_that_does_not_compress(self):
        self.assertLess(sum(file.stat().st_size for file in SITE.iterdir()), 12_000_000)

    def test_a_browser_that_lacks_something_gets_a_plain_message(self):
        lacks = {
            "needs WebGL 2": "HTMLCanvasElement.prototype.getContext = () => null",
            "cannot save": "indexedDB.open = () => { throw new DOMException('Denied', 'SecurityError') }",
            "Tap to try again": "window.fetch = () => Promise.reject(new TypeError('Offline'))",
        }
        for message, script in lacks.items():
            with self.subTest(message):
                phone = self.open_site(script=script)
                self.wait_for_text(phone, message)
        take_picture(phone, "message")

    def test_held_upright_it_asks_to_be_turned_and_then_starts_in_the_language_of_the_device(self):
        phone = self.open_site(Display(390, 844, 1), language="de-AT")
        self.wait_for_text(phone, "Dreh dein Gerät")
        take_picture(phone, "upright")

        phone.set_display(COARSE_PHONE)
        wait_until_loaded(phone)
        self.assertEqual(phone.evaluate(SHOWN_TEXT), "")
        self.assertTrue(is_asking_for_consent(phone))
        self.assertIn("Wie alt", phone.node("AgePanel/Question")["texts"][0])

        self.open_site()
        self.wait_for_text(phone, "in einem anderen Tab")
        self.assertEqual(phone.errors(), [])

    def test_the_privacy_policy_opens_in_a_tab_of_its_own(self):
        phone = self.open_site()
        wait_until_loaded(phone)
        for control in ("AgeSlider", "AgePanel/OkButton", "PrivacyLink"):
            phone.tap(control)

        def opened_pages():
            return [target["url"] for target in self.browser.call("Target.getTargets")["targetInfos"]]

        phone.wait_for("the privacy policy", lambda: any(url.endswith("/pages/privacy.html") for url in opened_pages()))

