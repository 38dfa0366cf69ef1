"""Plays the game on a Phone with two thumbs, watching where that takes him."""

import math

STICK, LOOK, BUTTON = range(3)
STICK_TRAVEL = 55
LONGEST_SWIPE = 100
POINTS_PER_DEGREE = 4


def turn_between(angle, wanted):
    return (wanted - angle + 180) % 360 - 180


class Player:
    def __init__(self, phone):
        self._phone = phone

    def eyes(self):
        return self._phone.node("Player/Eyes")

    def walk_and_look(self, stick, swipe, frames):
        """Both thumbs at once: the stick is held at an offset while the other travels the swipe."""
        thumbs = {STICK: (self._phone.display.at(0.2, 0.6), stick), LOOK: (self._phone.display.at(0.6, 0.4), swipe)}
        for frame in range(frames + 1):
            for thumb, ((x, y), (right, up)) in thumbs.items():
                part = frame / frames if thumb == LOOK else min(frame, 1)
                self._phone.touch(thumb, (x + right * part, y - up * part))
            self._phone.run_frames(1)
        self._phone.lift_all()

    def walk_to(self, x, z):
        start_x, start_y = self._phone.display.at(0.2, 0.6)

        def steer():
            eyes = self.eyes()
            east, north = x - eyes["position"][0], z - eyes["position"][2]
            distance = math.hypot(east, north)
            bearing = math.atan2(east, north) - math.radians(eyes["rotation"][1])
            push = STICK_TRAVEL * min(max(distance, 0.3), 1)
            self._phone.touch(STICK, (start_x + push * math.sin(bearing), start_y - push * math.cos(bearing)))
            return distance < 0.15

        self._phone.touch(STICK, (start_x, start_y))
        self._phone.wait_for(f"him to reach {x}, {z}", steer)
        self._phone.lift_all()
        self._phone.run_frames(1)

    def look_at(self, path, height=0.0):
        x, y, z = self._phone.node(path)["position"]

        def aim():
            eyes = self.eyes()
            east, up, north = (far - near for far, near in zip((x, y + height, z), eyes["position"]))
            right = turn_between(eyes["rotation"][1], math.degrees(math.atan2(east, north)))
            down = turn_between(eyes["rotation"][0], -math.degrees(math.atan2(up, math.hypot(east, north))))
            if math.hypot(right, down) < 1:
                return True
            self._swipe(*(min(max(turn * POINTS_PER_DEGREE, -LONGEST_SWIPE), LONGEST_SWIPE) for turn in (right, down)))
            return False

        self._phone.wait_for(f"him to face {path}", aim)

    def await_objective(self, word):
        """Waits for the tutorial's task to highlight the word."""
        self._phone.wait_for(f"the task with the {word}", lambda: f">{word}<" in str(self._phone.node("TaskText")["texts"]))

    def clear_finds_from_sight(self):
        """A broken tile may leave a find where he means to dig: he takes it first."""

        def cleared():
            if not self._point_in_bar("Take"):
                return True
            self.tap_in_bar("Take")
            return False

        self._phone.run_frames(3)  # The bar takes a moment to follow his look.
        self._phone.wait_for("his sight to be clear of finds", cleared)

    def tap_in_bar(self, caption):
        self._press_in_bar(caption)
        self._phone.run_frames(1)
        self._phone.lift_all()

    def hold_in_bar(self, caption):
        self._press_in_bar(caption)
        self._phone.wait_for(f'"{caption}" to be done', lambda: not self._point_in_bar(caption))
        self._phone.lift_all()

    def _point_in_bar(self, caption):
        buttons = self._phone.node("InteractionButtons")["children"]
        return next((button["point"] for button in buttons if caption in button["texts"]), None)

    def _press_in_bar(self, caption):
        self._phone.run_frames(3)  # The bar takes a moment to follow his look.
        point = self._phone.wait_for(f'"{caption}" in the bar', lambda: self._point_in_bar(caption))
        self._phone.touch(BUTTON, self._phone.display.from_pixels(point))

    def _swipe(self, right, down):
        x, y = self._phone.display.at(0.6, 0.4)
        # Without the detour, a short swipe would be a tap on the world.
        for position in ((x, y), (x + 40, y), (x + right, y + down)):
            self._phone.touch(LOOK, position)
        self._phone.run_frames(1)
        self._phone.lift_all()
