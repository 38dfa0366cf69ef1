"""A first visit on a phone: from the consent overlay to the first spoonful, and back again later."""

import math

from phone import FRAMES_PER_SECOND, Phone
from player import Player, turn_between
from site_case import (
    COARSE_PHONE,
    PHONE,
    TABLET,
    SiteCase,
    give_consent,
    is_asking_for_consent,
    take_picture,
    wait_for_reload,
    wait_until_loaded,
)

TILES = ["Tile1", "Tile2", "Tile3", "Tile4"]
DUG_SPOT = "Tile3Spot"

COUNT_SOUNDS = """{
    const start = AudioBufferSourceNode.prototype.start;
    window.soundCount = 0;
    AudioBufferSourceNode.prototype.start = function (...details) {
        if (this.context.state === "running") ++soundCount;
        start.apply(this, details);
    };
}"""
LOSE_CONTEXT = "document.querySelector('canvas').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext()"


class PlayTest(SiteCase):
    def test_a_first_visit_and_the_return(self):
        phone = self.open_site(script=COUNT_SOUNDS)
        wait_until_loaded(phone)
        self.assertEqual(phone.evaluate("soundCount"), 0)
        give_consent(phone)
        phone.wait_for("music", lambda: phone.evaluate("soundCount"))

        self.walk_and_look_at_once(phone)
        self.open_the_floor(phone)
        self.dig(phone)
        progress = self.progress(phone)
        self.check_displays(phone)
        self.assertLessEqual(phone.evaluate("underbunk.memorySize()"), 256 << 20)

        self.hide_and_show(phone)
        wait_for_reload(phone, "location.reload()")
        self.assertEqual(self.progress(phone), progress, "after a reload")
        wait_for_reload(phone, LOSE_CONTEXT)
        self.assertEqual(self.progress(phone), progress, "after a lost WebGL context")
        self.assertEqual(phone.errors(), [])

        self.restart_browser()
        phone = self.open_site()
        wait_until_loaded(phone)
        self.assertEqual(self.progress(phone), progress, "after closing the browser")
        self.assertEqual(phone.errors(), [])

    def walk_and_look_at_once(self, phone):
        player = Player(phone)
        before = player.eyes()
        player.walk_and_look(stick=(0, 20), swipe=(-120, 0), frames=FRAMES_PER_SECOND)
        after = player.eyes()
        self.assertGreater(math.dist(before["position"], after["position"]), 0.3)
        self.assertLess(turn_between(before["rotation"][1], after["rotation"][1]), -10)
        self.assertEqual(phone.evaluate("[scrollX, scrollY, visualViewport.scale]"), [0, 0, 1])

    def open_the_floor(self, phone):
        player = Player(phone)
        player.walk_and_look(stick=(0, -20), swipe=(120, 0), frames=FRAMES_PER_SECOND)
        player.walk_to(-1.1, -1.7)
        player.look_at("Carpet")
        player.await_objective("carpet")
        player.hold_in_bar("Roll up")
        player.look_at("Stool", height=0.3)
        player.await_objective("stool")
        player.tap_in_bar("Take")
        player.walk_to(-1.1, -0.25)
        for tile in TILES:
            player.look_at(tile)
            while phone.node(f"{tile}/Whole")["isActive"]:
                player.tap_in_bar("Smash")
        player.look_at("Spoon", height=0.04)
        player.await_objective("spoon")
        player.tap_in_bar("Take")

    def dig(self, phone):
        untouched = phone.node(DUG_SPOT)["groundHeight"]
        player = Player(phone)
        player.look_at(DUG_SPOT, height=untouched)
        player.clear_finds_from_sight()
        phone.touch(0, phone.point_on("DigButton"))
        phone.wait_for("a hole", lambda: phone.node(DUG_SPOT)["groundHeight"] < untouched - 0.05)
        phone.lift_all()
        phone.run_frames(2 * FRAMES_PER_SECOND)

    def check_displays(self, phone):
        for name, display in {"phone": PHONE, "tablet": TABLET}.items():
            phone.set_display(display)
            pixels = [display.width * display.pixel_ratio, display.height * display.pixel_ratio]
            size = "(({width, height}) => [width, height])(document.querySelector('canvas'))"
            phone.wait_for("the canvas to be sharp", lambda: phone.evaluate(size) == pixels)
            take_picture(phone, name)
        phone.set_display(COARSE_PHONE)

    def hide_and_show(self, phone):
        saves = phone.count_in_console("SAVED ON SLOT")
        Phone(self.browser, COARSE_PHONE).bring_to_front()
        phone.wait_for("the tab to be hidden", lambda: phone.evaluate("document.hidden"))
        phone.wait_for("a save", lambda: phone.count_in_console("SAVED ON SLOT") > saves)
        phone.bring_to_front()

    @staticmethod
    def progress(phone):
        return {
            "is asked for consent": is_asking_for_consent(phone),
            "tiles": [phone.node(tile)["isActive"] for tile in TILES],
            "depth of the hole": round(phone.node(DUG_SPOT)["groundHeight"], 3),
            "holds a tool": "children" in phone.node("ToolHolder"),
        }
