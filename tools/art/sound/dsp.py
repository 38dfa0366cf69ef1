"""Signals and filters. A signal is an array of samples; times are in seconds, pitches in hertz."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi

dice = np.random.RandomState()


def reseed(name):
    """Gives each clip its own random numbers, so that editing one leaves the others as they are."""
    dice.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """An envelope that rises over the attack and has fallen by 60 dB at its end."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * 1000 ** (-time / seconds)


def phase(pitch):
    return TAU * np.cumsum(pitch) / RATE


def noise(seconds):
    return dice.standard_normal(samples(seconds))


def wobble(seconds, rate):
    """A random drift between -1 and 1 that turns `rate` times a second."""
    return curve(seconds, dice.uniform(-1, 1, int(seconds * rate) + 2))


def normalised(signal):
    return signal / np.abs(signal).max()


def fitted(signal, seconds):
    """Cuts or pads to an exact length."""
    return np.pad(signal, (0, samples(seconds)))[: samples(seconds)]


def mix(*layers):
    """Adds up layers of (start, peak level, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, level, signal in layers:
        total[samples(start) :][: len(signal)] += level * normalised(signal)
    return total


def _filtered(signal, pitch, q, numerator):
    size = 1 << (len(signal) + RATE // 8).bit_length()
    s = 1j * np.fft.rfftfreq(size, 1 / RATE) / pitch
    response = numerator(s) / (s * s + s / q + 1)
    return np.fft.irfft(np.fft.rfft(signal, size) * response)[: len(signal)]


def lowpass(signal, pitch, q=0.7):
    return _filtered(signal, pitch, q, lambda s: 1)


def highpass(signal, pitch, q=0.7):
    return _filtered(signal, pitch, q, lambda s: s * s)


def bandpass(signal, pitch, q):
    return _filtered(signal, pitch, q, lambda s: s / q)


def sweep(signal, pitches, q):
    """A band-pass (a state-variable filter) whose centre glides through the pitches."""
    gains = np.tan(np.pi * curve(len(signal) / RATE, pitches) / RATE)
    first = second = 0.0
    output = []
    for sample, gain in zip(signal.tolist(), gains.tolist()):
        band = (first + gain * (sample - second)) / (1 + gain * (gain + 1 / q))
        first, second = 2 * band - first, second + 2 * gain * band
        output.append(band / q)
    return np.array(output)


def reverberation(signal, seconds):
    """What a concrete room gives back, longer than the signal by the room's tail."""
    bright = lowpass(noise(seconds), 5000) * decay(seconds, 0.02) ** 2
    dark = lowpass(noise(seconds), 1400) * decay(seconds, 0.03)
    response = highpass(bright + dark, 200)
    response /= np.linalg.norm(response)
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]


def room(signal, seconds=0.5, wet=0.2):
    return np.pad(signal, (0, samples(seconds))) + wet * reverberation(signal, seconds)
