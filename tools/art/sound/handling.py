"""Things picked up, put down, unrolled and thrown."""

from dsp import mix, room
from synth import BELL, STEEL, WOOD, bubble, burst, debris, grit, strike, thud, whoosh


def swoosh():
    return whoosh(0.27, [450, 1100, 2300, 1000], 2.6)


def put():
    return room(mix((0, 1, strike(WOOD, 230, 0.17)), (0, 0.6, thud(110, 0.13)),
                    (0.055, 0.35, strike(WOOD, 290, 0.1))), 0.35)


def item_get():
    return room(mix((0, 0.5, whoosh(0.11, [900, 2400], flutter=0.6)), (0.05, 1, bubble(420, 0.16)),
                    (0.05, 0.4, strike(WOOD, 640, 0.09))), 0.3)


def guard_item_get():
    return room(mix((0, 0.7, whoosh(0.28, [600, 1500, 800], flutter=0.7)),
                    (0.08, 0.7, debris(0.26, 8, STEEL, 800, 1900)), (0.27, 0.7, thud(135, 0.15))), 0.35)


def ore_pickup():
    return room(mix((0, 0.4, strike(WOOD, 880, 0.05)), (0, 0.7, strike(BELL, 1319, 0.3)),
                    (0.07, 1, strike(BELL, 1976, 0.55))))


def paper_get():
    return mix((0, 0.7, burst(420, 0.14, attack=0.005)),
               (0, 0.8, grit(0.3, 55, [1, 0.4, 0.9, 0.1], 1800, 5500)),
               (0.13, 0.6, bubble(330, 0.14)))


def paper_throw():
    return mix((0, 1, whoosh(0.18, [1200, 3000, 1800], 1.6, flutter=0.9)),
               (0.14, 0.7, strike(WOOD, 360, 0.07)))


def letter_opened():
    return mix((0, 0.8, grit(0.28, 150, [0.3, 0.7, 1, 0.5], 1800, 5500)),
               (0.3, 0.55, whoosh(0.3, [1500, 3600, 2200], 1, flutter=0.9)),
               (0.55, 0.8, burst(1500, 0.09)), (0.55, 0.3, grit(0.18, 12, [1, 0.1], 2500, 6000)))


def carpet_roll():
    turns = [(n * 0.12, 0.6 + n * 0.12, whoosh(0.2, [400 + n * 150, 800 + n * 250], flutter=0.5))
             for n in range(4)]
    return mix(*turns, (0.52, 0.4, thud(140, 0.12)))


def carpet_unroll():
    return room(mix((0, 0.7, whoosh(0.42, [1500, 800, 420], 1.3, [0, 1, 0.4, 0.9, 0.5, 0.7, 0], 0.6)),
                    (0.37, 1, burst(520, 0.22, 0.7, 0.006)), (0.37, 0.55, thud(90, 0.2))), 0.3)


EFFECTS = {
    "Swoosh": (swoosh, 0.5),
    "Put": (put, 0.7),
    "ItemGet": (item_get, 0.65),
    "GuardItemGet": (guard_item_get, 0.7),
    "OrePickup": (ore_pickup, 0.65),
    "PaperGet": (paper_get, 0.7),
    "PaperThrow": (paper_throw, 0.45),
    "LetterOpened": (letter_opened, 0.6),
    "CarpetRoll": (carpet_roll, 0.65),
    "CarpetUnroll": (carpet_unroll, 0.65),
}
