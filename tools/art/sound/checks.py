"""What every clip must satisfy once it has been encoded and decoded again."""

import numpy as np

from dsp import samples
from mastering import decibels, loudness

HIGHEST_PEAK = -1
LOUDNESS_TOLERANCE = 1.5
LOUDEST_EDGE = -34
LARGEST_SEAM_DIP = 9


def peak(clip):
    return decibels(np.abs(clip).max())


def level_faults(clip, target):
    if peak(clip) > HIGHEST_PEAK:
        yield f"peaks at {peak(clip):.1f} dB"
    if abs(loudness(clip) - target) > LOUDNESS_TOLERANCE:
        yield f"has a loudness of {loudness(clip):.1f} dB instead of {target}"


def edge_faults(clip):
    if peak(clip[:, [0, -1]]) > LOUDEST_EDGE:
        yield "starts or ends with a click"


def seam_faults(loop):
    """The join must be no rougher than the music beside it, and the sound must carry across."""
    reach = samples(0.01)
    before, after = loop[:, -reach:], loop[:, :reach]
    if peak(after[:, 0] - before[:, -1]) > decibels(2 * np.diff([before, after]).std()):
        yield "clicks where it loops"
    if decibels(before.std()) - decibels(after.std()) > LARGEST_SEAM_DIP:
        yield "drops out where it loops"
