"""Measures loudness and brings clips to their level. Levels are decibels below full scale."""

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from dsp import RATE, fitted, highpass, normalised, reverberation, samples

EFFECT_LOUDNESS = -18
MUSIC_LOUDNESS = -18
# Encoding moves peaks, so the limiter stops well short of full scale.
LIMITER_CEILING = -3
# Encoding also smears an attack backwards, which would click on the very first sample.
LEAD_IN_SECONDS = 0.004


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def _moving_average(signal, width):
    total = np.cumsum(np.pad(signal, (width // 2 + 1, width // 2)))
    return (total[width:] - total[:-width])[: len(signal)] / width


def loudness(clip):
    """The loudest fifth of a second, weighted for the ear and a small speaker: less bass, more treble."""
    heard = (highpass(channel, 100) for channel in np.atleast_2d(clip))
    power = np.mean([channel**2 + 1.5 * highpass(channel, 1700) ** 2 for channel in heard], axis=0)
    return decibels(np.sqrt(_moving_average(power, samples(0.2)).max()))


def _limited(signal):
    width = samples(0.003) | 1
    peaks = sliding_window_view(np.pad(np.abs(signal), width // 2), width).max(axis=1)
    cut = 1 - gain(LIMITER_CEILING) / np.maximum(peaks, gain(LIMITER_CEILING))
    return signal * (1 - _moving_average(cut, width))


def _faded(signal):
    """Eases the end to zero, so that it does not click."""
    return signal * np.minimum(np.arange(len(signal))[::-1] / samples(0.02), 1)


def master_effect(signal, seconds=None):
    """Levels an effect and makes it last the given time, or else as long as it can be heard."""
    signal = np.pad(signal, (samples(LEAD_IN_SECONDS), 0))
    audible = np.flatnonzero(np.abs(normalised(signal)) > gain(-46))[-1] / RATE
    signal = highpass(fitted(signal, seconds or audible + 0.02), 40)
    for _ in range(6):
        signal = _limited(signal * gain(EFFECT_LOUDNESS - loudness(signal)))
    return _faded(signal)


def _folded(signal, length):
    """Wraps whatever rings on past the end round to the start."""
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def looped_mix(seconds, reverb_seconds, wet, parts):
    """Mixes (part, level, pan from -1 to 1) into a stereo loop."""
    length = samples(seconds)
    dry = np.zeros((2, length))
    for part, level, pan in parts:
        take = highpass(part.render(), 40)
        angle = (pan + 1) * np.pi / 4
        dry += np.outer([np.cos(angle), np.sin(angle)], _folded(take, length) * gain(level - loudness(take)))
    loop = dry + wet * np.array([_folded(reverberation(side, reverb_seconds), length) for side in dry])
    return loop * gain(MUSIC_LOUDNESS - loudness(loop))
