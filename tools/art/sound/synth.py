"""The building blocks of the effects: things struck, rubbed, poured and blown."""

import numpy as np

from dsp import (RATE, TAU, bandpass, clock, curve, decay, dice, lowpass, mix, noise, phase, sweep,
                 wobble)

# A material is the set of ratios at which a body of it rings.
WOOD = (1, 1.58, 2.31, 3.2, 4.47, 5.9)
STEEL = (1, 1.47, 2.09, 2.76, 3.63, 4.52, 5.4, 6.81, 8.93)
CERAMIC = (1, 1.72, 2.43, 3.38, 4.71)
BELL = (1, 1.004, 2.32, 2.331, 4.25, 6.63)


def burst(pitch, seconds, q=1.0, attack=0.001):
    """A puff of noise: a click when short, a scuff when long."""
    return lowpass(bandpass(noise(seconds), pitch, q), pitch * 3) * decay(seconds, attack)


def strike(material, pitch, seconds):
    """A body hit once. Its higher modes are weaker and die sooner."""
    time = clock(seconds)
    ring = sum(
        np.sin(TAU * pitch * ratio * time) * decay(seconds) ** (ratio**0.5)
        * dice.uniform(0.6, 1) / ratio**0.6
        for ratio in material if pitch * ratio < 15000
    )
    return mix((0, 1, ring), (0, 0.4, burst(min(pitch * 4, 6000), 0.02)))


def thud(pitch, seconds):
    """A dull blow, overdriven so that a phone's speaker has harmonics to play."""
    falling = pitch * (1 + 1.2 * decay(seconds) ** 3)
    return np.tanh(2.5 * np.sin(phase(falling)) * decay(seconds, 0.002))


def bubble(pitch, seconds=0.08):
    return np.sin(phase(curve(seconds, [pitch, pitch * 1.9]))) * decay(seconds, 0.003)


def scatter(seconds, count, density, grain):
    """Many small events from `grain()`, as thick and as loud as the density curve says."""
    weights = curve(seconds, density)
    starts = dice.choice(len(weights), count, p=weights / weights.sum())
    return mix(*((at / RATE, weights[at] * dice.uniform(0.5, 1) ** 2, grain()) for at in starts))


def grit(seconds, count, density, low, high):
    """Crumbs, gravel or crinkles between two pitches."""
    return scatter(seconds, count, density,
                   lambda: burst(dice.uniform(low, high), dice.uniform(0.01, 0.04), q=2.5))


def debris(seconds, count, material, low, high):
    """Pieces that clatter down and settle."""
    return scatter(seconds, count, [1, 0.6, 0.3, 0.1],
                   lambda: strike(material, dice.uniform(low, high), dice.uniform(0.06, 0.16)))


def bubbles(seconds, count, density, low, high):
    return scatter(seconds, count, density,
                   lambda: bubble(dice.uniform(low, high), dice.uniform(0.04, 0.13)))


def whoosh(seconds, pitches, q=2.0, shape=(0, 0.5, 1, 0.3, 0), flutter=0.0):
    """Moving air; with flutter, cloth or water."""
    air = lowpass(sweep(noise(seconds), pitches, q), 3 * max(pitches))
    return air * curve(seconds, shape) * (1 + flutter * wobble(seconds, 45))


def creak(seconds, rates, material, pitch):
    """Stick and slip: a ragged train of pulses that rings a body."""
    turns = np.floor(phase(curve(seconds, rates) * (1 + 0.08 * wobble(seconds, 40))) / TAU)
    slips = np.diff(turns, prepend=0) * curve(seconds, [0, 1, 0.7, 1, 0])
    return sum(bandpass(slips, pitch * ratio, 22) / ratio for ratio in material)


def buzz(pitch, harmonics, slope=1.0):
    """A reed, a motor or a throat, following a pitch curve."""
    angle = phase(pitch)
    return sum(np.sin(angle * n) / n**slope for n in range(1, harmonics + 1))
