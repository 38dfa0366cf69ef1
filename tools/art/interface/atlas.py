"""Packs sprites into one sheet and describes where each one lies."""

from typing import NamedTuple, Optional

import numpy as np
from PIL import Image

WIDTH = 2048
MAX_HEIGHT = 2048
PADDING = 4


class Sprite(NamedTuple):
    image: Image.Image
    border: Optional[tuple] = None
    """Left, top, right and bottom, in pixels, of the frame that slicing leaves unstretched."""


def _bleed(pixels):
    """Spreads colour into the clear pixels, so that filtering draws no fringe round a sprite."""
    known = pixels[..., 3] > 0
    for _ in range(2 * PADDING):
        for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
            reached = np.roll(known, step, axis) & ~known
            pixels[reached, :3] = np.roll(pixels, step, axis)[reached, :3]
            known |= reached
    return pixels


def _padded(image):
    return _bleed(np.pad(np.asarray(image), ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge"))


def pack(sprites):
    """Returns the sheet and every sprite's entry. Sprites go on shelves, tallest first."""
    sheet = np.zeros((MAX_HEIGHT, WIDTH, 4), np.uint8)
    entries = {}
    x = y = bottom = 0
    for name, sprite in sorted(sprites.items(), key=lambda item: (-item[1].image.height, item[0])):
        pixels = _padded(sprite.image)
        height, width, _ = pixels.shape
        if x + width > WIDTH:
            x, y = 0, bottom
        bottom = max(bottom, y + height)
        if bottom > MAX_HEIGHT:
            raise ValueError(f"The atlas is full: there is no room for {name}")
        sheet[y : y + height, x : x + width] = pixels
        entries[name] = {"rect": [x + PADDING, y + PADDING, *sprite.image.size]}
        if sprite.border:
            entries[name]["border"] = list(sprite.border)
        x += width
    power_of_two = 1 << (bottom - 1).bit_length()
    return Image.fromarray(sheet[:power_of_two]), dict(sorted(entries.items()))
