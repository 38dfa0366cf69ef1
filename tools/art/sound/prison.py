"""Doors, bells, plumbing and machines."""

import numpy as np

from dsp import bandpass, curve, lowpass, mix, noise, phase, room, wobble
from synth import (BELL, CERAMIC, STEEL, bubble, bubbles, burst, buzz, creak, debris, strike, thud,
                   whoosh)


def _latch(pitch):
    return mix((0, 0.6, strike(STEEL, pitch * 1.3, 0.07)), (0.05, 1, strike(STEEL, pitch, 0.15)))


def cell_open():
    return room(mix((0, 1, _latch(620)), (0.07, 0.6, creak(0.42, [330, 560, 640], STEEL, 640)),
                    (0.3, 0.3, strike(STEEL, 270, 0.6))), 0.9, 0.3)


def cell_close():
    return room(mix((0, 0.3, creak(0.24, [600, 420], STEEL, 640)),
                    (0.22, 1, strike(STEEL, 205, 1.1)), (0.22, 0.6, strike(STEEL, 487, 0.6)),
                    (0.22, 0.6, thud(80, 0.25)), (0.3, 0.5, _latch(760))), 1.1, 0.35)


def metal_door_open():
    return room(mix((0, 0.9, _latch(330)), (0.05, 0.5, thud(70, 0.3)),
                    (0.15, 0.7, creak(0.9, [50, 130, 210, 150], STEEL, 240)),
                    (0.15, 0.3, whoosh(0.9, [160, 300, 200], flutter=0.6)),
                    (0.98, 0.6, strike(STEEL, 125, 0.8))), 1.1, 0.3)


def guard_call():
    hammering = [(hit / 21, 1 - 0.3 * (hit % 2), strike(BELL, 1090, 0.9)) for hit in range(13)]
    return room(mix(*hammering), 0.8, 0.3)


def guard_ring_alert():
    def horn(pitch):
        tone = buzz(curve(0.24, [pitch * 0.97] + [pitch] * 4), 12)
        return bandpass(tone, 1200, 1.2) * curve(0.24, [0] + [1] * 10 + [0])

    return room(mix(*((n * 0.26, 1, horn(pitch)) for n, pitch in enumerate([622, 466] * 2))), 0.9, 0.35)


def guard_warning():
    """Two blasts on a pea whistle."""
    def blast(seconds):
        pea = np.sin(phase(38 + 6 * wobble(seconds, 15)))
        pitch = curve(seconds, [2050, 2330, 2350, 2360, 2340, 2200]) + 90 * pea
        tone = buzz(pitch, 3, 3) * (1 + 0.45 * pea) + 0.6 * bandpass(noise(seconds), 2400, 3)
        return tone * curve(seconds, [0, 1, 1, 1, 1, 1, 0.8, 0])

    return room(mix((0, 0.8, blast(0.14)), (0.21, 1, blast(0.45))), 1.0, 0.35)


def toilet_flush():
    rush = whoosh(2.1, [700, 1500, 1200, 800, 420], 0.9, [0, 1, 1, 0.9, 0.7, 0.3, 0], 0.5)
    return room(mix((0, 0.6, _latch(900)), (0.04, 0.3, strike(CERAMIC, 420, 0.2)), (0.08, 1, rush),
                    (0.2, 0.5, bubbles(1.7, 170, [0.4, 1, 1, 0.5], 350, 1700)),
                    (1.5, 0.7, bubbles(0.7, 15, [0.6, 1, 0.6], 140, 380)),
                    (1.6, 0.08, whoosh(1.0, [3000, 3800], 5))))


def toilet_clogged():
    glugs = [(0.5 + n * 0.19, 0.9, bubble(pitch, 0.24)) for n, pitch in enumerate([290, 230, 250, 170])]
    return room(mix((0, 0.5, _latch(900)), (0.06, 0.7, whoosh(0.45, [900, 1400, 300], 1, flutter=0.6)),
                    (0.42, 0.6, thud(85, 0.25)), *glugs,
                    (0.5, 0.3, bubbles(1.0, 30, [1, 0.6, 0.3], 250, 800)),
                    (0.75, 0.4, creak(0.8, [95, 70, 42], STEEL, 190))))


def vending_machine():
    """The can lands after a second, just as it appears in the tray."""
    motor = bandpass(buzz(curve(0.7, [70, 118, 120, 116, 120, 80]), 30), 750, 1.5)
    return room(mix((0, 0.5, debris(0.18, 4, BELL, 2300, 3100)),
                    (0.22, 0.35, motor * curve(0.7, [0, 1, 1, 1, 1, 0])), (0.86, 0.35, _latch(480)),
                    (1.0, 1, strike(STEEL, 290, 0.25)), (1.0, 0.7, thud(100, 0.2)),
                    (1.13, 0.45, debris(0.22, 4, STEEL, 380, 520))))


def engine_start():
    """The starter turns over, the engine catches, and the truck pulls away through its gears."""
    compression = (1.2 + np.sin(phase(curve(0.85, [6, 9])))) * curve(0.85, [0] + [1] * 8 + [0])
    starter = bandpass(buzz(150 + 22 * compression, 24), 900, 1.2) * compression
    firing = curve(4, [22, 68, 38, 36, 54, 72, 88, 56, 66, 76, 82]) * (1 + 0.04 * wobble(4, 30))
    pistons = buzz(firing, 40, 0.7) + 0.7 * buzz(firing / 2, 20)
    clatter = bandpass(noise(4), 1500, 1) * np.maximum(np.sin(phase(firing)), 0) ** 4
    engine = bandpass(np.tanh(pistons), 420, 0.8) + 0.6 * clatter
    distance = curve(4, [0] + [1] * 2 + [0.75] * 3 + [1] * 6 + [0.7, 0.5, 0.35, 0.2, 0.1, 0])
    return room(mix((0, 0.4, _latch(1300)), (0.08, 0.75, starter), (0.8, 0.7, burst(260, 0.3)),
                    (0.72, 1, lowpass(engine, 2600) * distance)))


EFFECTS = {
    "CellOpen": (cell_open, 0.7),
    "CellClose": (cell_close, 0.8),
    "MetalDoorOpen": (metal_door_open, 0.8),
    "GuardCall": (guard_call, 0.65),
    "GuardRingAlert": (guard_ring_alert, 0.8),
    "GuardWarning": (guard_warning, 0.65),
    "ToiletFlush": (toilet_flush, 0.8),
    "ToiletClogged": (toilet_clogged, 0.85),
    "VendingMachine": (vending_machine, 0.8),
    "EngineStart": (engine_start, 1),
}
