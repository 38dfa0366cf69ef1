"""Placements and a few plane figures."""

from math import cos, radians, sin

from mathutils import Euler, Matrix, Vector

ORIGIN = (0, 0, 0)


def triple(value):
    """A vector from three numbers, or from one that stands for all three."""
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def rotation(degrees):
    """Euler angles turn about Z, then X, then Y, as in the game."""
    return Euler([radians(angle) for angle in degrees], "ZXY").to_quaternion()


def placement(at=ORIGIN, rot=ORIGIN, scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(rot), triple(scale))


def arc(radius, start, end, count, center=(0, 0)):
    """`count` plane points from one angle to another, both included."""
    angles = (radians(start + (end - start) * i / (count - 1)) for i in range(count))
    return [(center[0] + radius * cos(a), center[1] + radius * sin(a)) for a in angles]


def ring(radius, count, start=0, center=(0, 0)):
    """`count` plane points spread round a circle."""
    return arc(radius, start, start + 360, count + 1, center)[:-1]


def star(outer, inner, points=5):
    """The outline of a star with one point up."""
    tips, notches = ring(outer, points, 90), ring(inner, points, 90 + 180 / points)
    return [point for pair in zip(tips, notches) for point in pair]
