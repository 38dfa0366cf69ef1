"""Buttons, rewards and refusals, tuned to sit with the day's blues in E."""

from dsp import mix, room
from midi import BASSOON, CELESTA, GLOCKENSPIEL, HARP, MARIMBA, Part
from synth import BELL, STEEL, WOOD, debris, strike, whoosh


def _phrase(program, tempo, line):
    return Part(program, tempo).play(line, velocity=105).render()


def _button(first, second):
    """Kept short: a button stays silent while its last click is still playing."""
    return mix((0, 0.7, strike(WOOD, first, 0.08)), (0.05, 1, strike(WOOD, second, 0.14)))


def inventory_full():
    line = "B3 . Bb3 G3 - -"
    return room(mix((0, 1, _phrase(BASSOON, 400, line)), (0, 0.6, _phrase(MARIMBA, 400, line))), 0.3)


def special_item_found():
    return room(mix((0, 0.8, _phrase(HARP, 420, "E4 G#4 B4 D5 E5 G#5 E4+B4+E5+B5 - - - - -")),
                    (0, 1, _phrase(CELESTA, 420, ". . B4 D5 E5 G#5 B5 - G#5+E6 - - - - -")),
                    (0.57, 0.3, _phrase(GLOCKENSPIEL, 420, "E6 B5 E6 - - -"))), 1.2, 0.3)


def warehouse_buy():
    """A till: the key, the drawer and the bell."""
    return room(mix((0, 0.6, strike(STEEL, 540, 0.08)), (0.02, 0.35, whoosh(0.13, [1500, 3200], flutter=1)),
                    (0.13, 1, strike(BELL, 1661, 0.9)), (0.13, 0.6, strike(BELL, 1976, 0.9)),
                    (0.16, 0.3, debris(0.25, 8, BELL, 2800, 4200))))


def warehouse_sell():
    return room(mix((0, 1, _phrase(MARIMBA, 380, "B4 G#4 B4 E5+G#5 - -")),
                    (0.18, 0.5, debris(0.4, 14, BELL, 2300, 3800))))


EFFECTS = {
    "ButtonConfirm": (lambda: _button(659, 988), 0.5),
    "ButtonCancel": (lambda: _button(587, 392), 0.5),
    "CardGameLose": (inventory_full, 0.65),
    "SpecialItemFound": (special_item_found, 0.95),
    "WarehouseBuy": (warehouse_buy, 0.75),
    "WarehouseSell": (warehouse_sell, 0.75),
}
