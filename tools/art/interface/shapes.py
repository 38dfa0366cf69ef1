"""Flat shapes as signed distances (negative inside), so outlines and rounding come for free.

X runs right, Y runs down, and angles are degrees clockwise.
"""

import math
from functools import reduce

import numpy as np
from PIL import Image, ImageDraw, ImageFont


class Shape:
    """A region of the plane. Combine with | (either), & (both) and - (without)."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def grown(self, amount):
        return Shape(lambda x, y: self.distance(x, y) - amount)

    def stroked(self, width):
        return Shape(lambda x, y: np.abs(self.distance(x, y)) - width / 2)

    def moved(self, right, down):
        return Shape(lambda x, y: self.distance(x - right, y - down))

    def mirrored(self, axis=50):
        return Shape(lambda x, y: self.distance(2 * axis - x, y))

    def scaled(self, factor, about=(50, 50)):
        cx, cy = about
        return Shape(lambda x, y: self.distance(cx + (x - cx) / factor, cy + (y - cy) / factor) * factor)

    def turned(self, degrees, about=(50, 50)):
        cx, cy = about
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return Shape(
            lambda x, y: self.distance(cx + (x - cx) * cos + (y - cy) * sin, cy - (x - cx) * sin + (y - cy) * cos)
        )


def union(shapes):
    return reduce(Shape.__or__, shapes)


def spun(shape, count, about=(50, 50)):
    """`count` copies of a shape, evenly round a point."""
    return union(shape.turned(360 * i / count, about) for i in range(count))


def circle(cx, cy, radius):
    return Shape(lambda x, y: np.hypot(x - cx, y - cy) - radius)


def ellipse(cx, cy, rx, ry):
    def distance(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        reach = np.hypot(u, v) + 1e-6
        return reach * (reach - 1) / (np.hypot(u / rx, v / ry) + 1e-6 / min(rx, ry))

    return Shape(distance)


def box(left, top, right, bottom, radius=0):
    def distance(x, y):
        dx = np.abs(x - (left + right) / 2) - (right - left) / 2 + radius
        dy = np.abs(y - (top + bottom) / 2) - (bottom - top) / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius

    return Shape(distance)


def _segment(start, end):
    (ax, ay), dx, dy = start, end[0] - start[0], end[1] - start[1]

    def distance(x, y):
        along = np.clip(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(x - ax - along * dx, y - ay - along * dy)

    return Shape(distance)


def line(width, *points):
    return union(_segment(a, b) for a, b in zip(points, points[1:])).grown(width / 2)


def polygon(*points):
    edges = line(0, *points, points[0])

    def distance(x, y):
        inside = np.zeros(x.shape, bool)
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay))
        return edges.distance(x, y) * np.where(inside, -1, 1)

    return Shape(distance)


def polar(cx, cy, radius, degrees):
    """The point at a clock-face angle: 0 is up, 90 is right."""
    return cx + radius * math.sin(math.radians(degrees)), cy - radius * math.cos(math.radians(degrees))


def arc(cx, cy, radius, start, end, width):
    return line(width, *(polar(cx, cy, radius, angle) for angle in np.linspace(start, end, 24)))


def star(cx, cy, outer, inner, points=5):
    return polygon(*(polar(cx, cy, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)))


def _distance_to(pixels, reach):
    """How far each pixel is from the nearest set one, up to `reach`."""
    squared = np.where(pixels, 0, reach * reach).astype(np.float32)
    for axis in (0, 1):
        nearest = squared.copy()
        for step in range(-reach, reach + 1):
            np.minimum(nearest, np.roll(squared, step, axis) + step * step, out=nearest)
        squared = nearest
    return np.sqrt(squared)


def lettering(text, font_file, cx, cy, size):
    """Text centred on a point. It can be grown by up to a sixth of its size."""
    em, reach = 400, 70
    font = ImageFont.truetype(str(font_file), em)
    left, top, right, bottom = font.getbbox(text)
    sheet = Image.new("L", (right - left + 2 * reach, bottom - top + 2 * reach))
    ImageDraw.Draw(sheet).text((reach - left, reach - top), text, 255, font)
    inked = np.asarray(sheet) > 127
    field = (_distance_to(inked, reach) - _distance_to(~inked, reach)) * size / em

    def distance(x, y):
        column = np.clip((x - cx) * em / size + sheet.width / 2, 0, sheet.width - 1)
        row = np.clip((y - cy) * em / size + sheet.height / 2, 0, sheet.height - 1)
        return field[row.astype(int), column.astype(int)]

    return Shape(distance)
