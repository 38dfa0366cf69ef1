"""Mouths and fists."""

import numpy as np

from dsp import bandpass, curve, lowpass, mix, noise, room, sweep, wobble
from synth import STEEL, bubble, bubbles, burst, buzz, grit, strike, thud, whoosh

# The keeper's "hel-lo", one row every 60 ms: pitch, voice, breath and the first three formants.
HELLO = (
    (235, 0.0, 0.0, 660, 1900, 2900),
    (235, 0.0, 0.9, 660, 1900, 2900),
    (245, 0.9, 0.2, 680, 1850, 2900),
    (255, 1.0, 0.1, 640, 1650, 2900),
    (250, 0.4, 0.0, 380, 1200, 3050),
    (310, 0.5, 0.0, 400, 1150, 3050),
    (345, 1.0, 0.1, 620, 1250, 2850),
    (335, 1.0, 0.1, 600, 1130, 2800),
    (285, 0.9, 0.1, 540, 1020, 2780),
    (245, 0.8, 0.1, 480, 930, 2750),
    (232, 0.6, 0.1, 430, 860, 2750),
    (240, 0.3, 0.1, 400, 820, 2750),
    (250, 0.0, 0.0, 390, 800, 2750),
)


def female_hello():
    seconds = 0.06 * (len(HELLO) - 1)
    pitch, voice, breath, *formants = zip(*HELLO)
    throat = buzz(curve(seconds, pitch) * (1 + 0.008 * wobble(seconds, 70)), 22, 1.1)
    source = throat * curve(seconds, voice) + 0.6 * lowpass(noise(seconds), 4500) * curve(seconds, breath)
    mouth = sum(level * sweep(source, track, q)
                for track, level, q in zip(formants, (1, -1, 0.55), (6, 10, 14)))
    return room(mouth + 0.3 * bandpass(source, 4100, 12), 0.4, 0.12)


def _gulp(pitch):
    return mix((0, 0.35, burst(1300, 0.03, 3)), (0.01, 0.6, thud(pitch * 0.6, 0.1)),
               (0.05, 1, bubble(pitch, 0.17)), (0.04, 0.25, bubbles(0.12, 6, [1, 0.4], 500, 1200)))


def eating():
    def bite(brightness):
        return mix((0, 1, grit(0.14, 45, [1, 0.8, 0.2], 600, brightness)), (0, 0.35, thud(130, 0.1)))

    return mix((0, 1, bite(5000)), (0.27, 0.7, bite(2600)), (0.51, 0.55, bite(1700)),
               (0.8, 0.4, _gulp(230)))


def drink():
    return mix((0, 0.4, whoosh(0.26, [1100, 2300], 6, flutter=0.9)), (0.24, 0.9, _gulp(250)),
               (0.52, 1, _gulp(285)))


def energy_drink_use():
    gulps = [(0.45 + n * 0.21, 0.7, _gulp(290 + n * 40)) for n in range(3)]
    return mix((0, 0.5, strike(STEEL, 1500, 0.05)), (0.06, 1, strike(STEEL, 880, 0.1)),
               (0.06, 0.7, burst(5000, 0.55, attack=0.004)),
               (0.15, 0.15, grit(1.0, 140, [1, 0.5, 0.1], 4000, 8000)), *gulps)


def punch():
    hit = mix((0, 1, thud(85, 0.32)), (0, 1.2, burst(1400, 0.11, 0.7)), (0, 0.9, burst(380, 0.22)))
    return room(mix((0, 0.25, whoosh(0.09, [500, 1600])), (0.07, 1, np.tanh(1.8 * hit))))


EFFECTS = {
    "FemaleHello": (female_hello, 0.85),
    "Eating": (eating, 0.7),
    "Drink": (drink, 0.7),
    "EnergyDrinkUse": (energy_drink_use, 0.7),
    "Punch": (punch, 1),
}
