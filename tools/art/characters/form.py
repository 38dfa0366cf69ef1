"""Rounded upright solids, such as a head, a trunk or a limb, and the things that lie on them."""

from math import copysign, cos, radians, sin

import numpy as np
from kit import Vector
from kit.space import ORIGIN


class Form:
    """Sections of (y, half width, half depth, shift forward), from the bottom up.

    A `squareness` of 2 makes them ellipses, and more makes them boxier. Bearings are degrees from
    the front towards +X.
    """

    def __init__(self, mesh, sections, sides, squareness=2.0):
        self.mesh, self.sides, self.squareness = mesh, sides, squareness
        self.heights, *self.measures = zip(*sections)

    def section(self, y):
        return [float(np.interp(y, self.heights, measure)) for measure in self.measures]

    def point(self, bearing, y, lift=0.0):
        width, depth, shift = self.section(y)
        across, along = (copysign(abs(part) ** (2 / self.squareness), part)
                         for part in (sin(radians(bearing)), cos(radians(bearing))))
        return Vector((across * (width + lift), y, along * (depth + lift) + shift))

    def front(self, x, y, lift=0.0):
        width, depth, shift = self.section(y)
        along = max(0, 1 - abs(x / width) ** self.squareness) ** (1 / self.squareness)
        return Vector((x, y, along * depth + shift + lift))

    def bearings(self):
        return [360 * (i + 0.5) / self.sides - 180 for i in range(self.sides)]

    def loop(self, y, lift=0.0):
        """`y` is a height, or a function of the bearing."""
        return [self.point(bearing, y(bearing) if callable(y) else y, lift) for bearing in self.bearings()]

    def solid(self, color, **options):
        return self.mesh.loft([self.loop(y) for y in self.heights], color, crease=75, **options)

    def band(self, low, high, color, lift=0.008, **options):
        loops = [self.loop(low, -0.004), self.loop(low, lift), self.loop(high, lift), self.loop(high, -0.004)]
        return self.mesh.loft(loops, color, caps=False, crease=50, **options)

    def panel(self, rows, color, lift=0.004, columns=1, **options):
        """A sheet on the front, through rows of (y, left, right) from the bottom up."""
        points = [self.front(left + (right - left) * i / columns, y, lift)
                  for y, left, right in rows for i in range(columns + 1)]
        firsts = [row * (columns + 1) + i for row in range(len(rows) - 1) for i in range(columns)]
        faces = [[n, n + 1, n + columns + 2, n + columns + 1] for n in firsts]
        return self.mesh.add((points, faces), ORIGIN, color, **options)

    def label(self, x, y, width, height, color, lift=0.004, **options):
        rows = [(y + rise, x - width / 2, x + width / 2) for rise in (-height / 2, height / 2)]
        return self.panel(rows, color, lift, **options)

    def decal(self, outline, x, y, color, lift=0.004, **options):
        """An anticlockwise outline round (x, y) on the front."""
        points = [self.front(x + dx, y + dy, lift) for dx, dy in [*outline, (0, 0)]]
        count = len(outline)
        return self.mesh.add((points, [[i, (i + 1) % count, count] for i in range(count)]), ORIGIN, color, **options)


def round_form(mesh, profile, sides=8):
    """A form from a profile of (y, radius)."""
    return Form(mesh, [(y, radius, radius, 0) for y, radius in profile], sides)
