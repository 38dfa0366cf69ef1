"""The palette, and a picture that paints shapes in the game's outlined, bevelled style."""

import numpy as np
from PIL import Image, ImageColor

INK = "#21182b"
WHITE = "#ffffff"
CHALK = "#f6f2ea"
CREAM = "#f8e7bf"
STEEL = "#bcc8d8"
GREY = "#808aa0"
SLATE = "#333b54"
NAVY = "#31478f"
BLUE = "#3595ea"
SKY = "#9cdcff"
GREEN = "#52b83a"
LIME = "#a6f04e"
GOLD = "#ffc832"
ORANGE = "#f5841f"
RED = "#e5443b"
PINK = "#ff94b4"
VIOLET = "#9558e6"
BROWN = "#8a5430"
TAN = "#d6a561"
SKIN = "#f7bd90"

SUPERSAMPLING = 2


def rgb(colour):
    return np.array(ImageColor.getrgb(colour)) / 255 if isinstance(colour, str) else colour


def lighter(colour, amount):
    return rgb(colour) + (rgb("#fffbe8") - rgb(colour)) * amount


def darker(colour, amount):
    return rgb(colour) + (rgb(colour) * rgb("#4a3866") - rgb(colour)) * amount


class Picture:
    """A transparent sheet of `width` x `height` units, each `scale` pixels wide."""

    def __init__(self, width, height, scale=1.0):
        self.size = round(width * scale), round(height * scale)
        self.samples_per_unit = scale * SUPERSAMPLING
        columns, rows = (np.arange(side * SUPERSAMPLING, dtype=np.float32) + 0.5 for side in self.size)
        self.x, self.y = np.meshgrid(columns / self.samples_per_unit, rows / self.samples_per_unit)
        self.premultiplied = np.zeros((*self.x.shape, 4), np.float32)

    def coverage(self, shape, blur=0):
        softness = max(blur, 1 / self.samples_per_unit)
        return np.clip(0.5 - shape.distance(self.x, self.y) / softness, 0, 1)

    def lay(self, colour, alpha):
        """Blends one colour over the picture, with an opacity for every sample."""
        self.premultiplied += (np.append(rgb(colour), 1) - self.premultiplied) * alpha[..., None]

    def fill(self, shape, colour, opacity=1.0, blur=0):
        self.lay(colour, self.coverage(shape, blur) * opacity)

    def bevel(self, shape, colour, depth=4.0):
        """Fills a shape, lit along its top and shaded along its bottom."""
        self.fill(shape, colour)
        self.fill(shape - shape.moved(-depth * 0.4, -depth), darker(colour, 0.36))
        self.fill(shape - shape.moved(0, depth * 0.6), lighter(colour, 0.5))

    def solid(self, shape, colour, outline=3.5, depth=4.0):
        """A bevelled shape inside a dark outline."""
        self.fill(shape.grown(outline), INK)
        self.bevel(shape, colour, depth)

    def detail(self, shape, colour):
        """A small solid that lies on a larger one."""
        self.solid(shape, colour, outline=2.2, depth=2.2)

    def image(self):
        width, height = self.size
        pixels = self.premultiplied.reshape(height, SUPERSAMPLING, width, SUPERSAMPLING, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-6)
        return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8))
