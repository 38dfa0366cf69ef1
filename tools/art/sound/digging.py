"""Earth, tiles and getting about."""

import numpy as np

from dsp import decay, lowpass, mix, noise, room, wobble
from synth import CERAMIC, STEEL, WOOD, burst, creak, debris, grit, strike, thud, whoosh


def dig():
    return mix((0, 0.6, thud(105, 0.2)), (0, 0.22, strike(STEEL, 1350, 0.14)),
               (0, 0.8, whoosh(0.2, [2400, 1100, 600], 1.2, [0, 1, 0.6, 0.3, 0.1, 0], 0.8)),
               (0, 1, grit(0.16, 70, [1, 0.7, 0.2], 500, 3000)),
               (0.15, 0.3, grit(0.28, 26, [0.6, 1, 0.4, 0.1], 700, 3500)))


def dirt_take():
    return mix((0, 0.6, whoosh(0.32, [450, 900, 1500], 1, flutter=0.7)),
               (0.02, 0.8, grit(0.45, 130, [0.3, 1, 0.5, 0.1], 600, 2800)),
               (0.33, 0.45, thud(120, 0.16)), (0.33, 0.5, burst(500, 0.2, attack=0.01)))


def tile_impact():
    return room(mix((0, 1, strike(CERAMIC, 1180, 0.22)), (0, 0.4, strike(STEEL, 2100, 0.3)),
                    (0, 0.5, thud(170, 0.1)), (0.02, 0.25, grit(0.15, 12, [1, 0.2], 2500, 6000))))


def tile_destroy():
    return room(mix((0, 1, burst(2200, 0.2, 0.6)), (0, 0.8, strike(CERAMIC, 760, 0.2)),
                    (0, 0.7, thud(95, 0.28)), (0.04, 0.9, debris(0.65, 36, CERAMIC, 900, 3200)),
                    (0.03, 0.3, grit(0.7, 70, [1, 0.4, 0.1], 800, 4000))))


def coffin_break():
    return room(mix((0, 0.6, creak(0.16, [60, 190], WOOD, 420)), (0, 0.6, strike(WOOD, 210, 0.2)),
                    (0.12, 1, strike(WOOD, 150, 0.4)), (0.12, 0.6, thud(75, 0.3)),
                    (0.11, 1, grit(0.22, 45, [1, 0.6, 0.1], 1000, 4200)),
                    (0.25, 0.7, debris(0.6, 14, WOOD, 240, 700))), 0.4)


def dynamite_explosion():
    roar = lowpass(noise(2.4), 520) * decay(2.4, 0.004) * (1 + 0.5 * wobble(2.4, 24))
    blast = mix((0, 0.9, burst(1700, 0.45, 0.4)), (0, 0.7, thud(52, 1.1)), (0, 1.5, roar))
    return room(mix((0, 1, np.tanh(2 * blast)),
                    (0.3, 0.16, grit(1.5, 120, [0.6, 1, 0.4, 0.05], 500, 3500))), 1.0, 0.3)


def _concrete_step(pitch):
    step = mix((0, 0.6, thud(pitch, 0.09)), (0, 1, burst(pitch * 6, 0.08, 1.5)),
               (0.055, 0.45, burst(pitch * 10, 0.09, attack=0.006)),
               (0.05, 0.1, grit(0.07, 8, [1, 0.4], 2000, 4500)))
    return room(step, 0.3)


def _dirt_step(pitch):
    return mix((0, 0.55, thud(pitch, 0.12)), (0, 0.6, burst(pitch * 5, 0.18, attack=0.012)),
               (0.005, 0.8, grit(0.19, 60, [0.7, 1, 0.5, 0.1], pitch * 7, pitch * 28)))


def rope_climb():
    return mix((0, 0.5, burst(700, 0.08)), (0.03, 1, creak(0.32, [45, 110, 70], WOOD, 380)),
               (0.1, 0.3, whoosh(0.32, [1100, 2000], flutter=0.8)))


EFFECTS = {
    "Dig": (dig, 0.8),
    "DirtTake": (dirt_take, 0.7),
    "TileImpact": (tile_impact, 0.75),
    "TileDestroy": (tile_destroy, 0.9),
    "CoffinBreak": (coffin_break, 0.9),
    "DynamiteExplosion": (dynamite_explosion, 1),
    "Walk1": (lambda: _concrete_step(125), 0.3),
    "Walk2": (lambda: _concrete_step(108), 0.3),
    "DirtWalk1": (lambda: _dirt_step(100), 0.3),
    "DirtWalk2": (lambda: _dirt_step(86), 0.3),
    "RopeClimb": (rope_climb, 0.45),
}

# The next step or pull starts when its clip ends, so these lengths set the pace.
SECONDS = {"Walk1": 0.38, "Walk2": 0.38, "DirtWalk1": 0.38, "DirtWalk2": 0.38, "RopeClimb": 0.5}
