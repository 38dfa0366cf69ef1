"""Blocks, tiles and plain sheets on any surface.

A surface is a function (u, v, out) -> point, so one routine lays walls, floors and vaults alike.
"""

import random
from collections import namedtuple
from dataclasses import dataclass
from math import ceil, floor
from typing import Callable

from kit import Vector, shade
from prison.plan import COURSE

Rect = namedtuple("Rect", "u0 u1 v0 v1")

BACKING_DEPTH = 0.06
JOINT_SHADE = 0.5


@dataclass(frozen=True)
class Bond:
    """How blocks are laid. `paint(column, row)` gives a block's colour before it is varied."""

    paint: Callable
    length: float = 0.8
    height: float = COURSE
    stagger: float = 0.5
    joint: float = 0.022
    variation: float = 0.12
    is_bevelled: bool = False  # Worth its triangles only where the player stands close and stays long.


def two_tone(lower, stripe, upper, **bond):
    return Bond(lambda _, row: lower if row < 2 else stripe if row == 2 else upper, **bond)


def tiling(*colors, side=0.75):
    return Bond(lambda column, row: colors[(column + row) % len(colors)], side, side, stagger=0, joint=0.014)


def level(y, up=1):
    """The surface of a floor, or of a ceiling when `up` is -1."""
    return lambda x, z, out=0: (x, y + out * up, z)


def is_level(_, normal):
    """Trims the ends off an upright, where nobody sees them."""
    return abs(normal.y) > 0.1


def footprint(room, margin=0):
    return Rect(room.west - margin, room.east + margin, room.south - margin, room.north + margin)


def corners(rect, inset=0):
    u0, u1, v0, v1 = rect.u0 + inset, rect.u1 - inset, rect.v0 + inset, rect.v1 - inset
    return [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]


def without(rect, holes):
    """The rectangles left of `rect` when holes that lie side by side along u are cut out."""
    parts, start = [], rect.u0
    for hole in sorted(holes):
        u0, u1 = max(hole.u0, rect.u0), min(hole.u1, rect.u1)
        parts += [Rect(start, u0, rect.v0, rect.v1), Rect(u0, u1, rect.v0, hole.v0), Rect(u0, u1, hole.v1, rect.v1)]
        start = u1
    parts.append(Rect(start, rect.u1, rect.v0, rect.v1))
    return [part for part in parts if part.u1 - part.u0 > 0.001 and part.v1 - part.v0 > 0.001]


def sheet(mesh, surface, rect, color, cell=100, out=0):
    """A plain face with a vertex about every `cell` metres."""
    across, along = ceil((rect.u1 - rect.u0) / cell), ceil((rect.v1 - rect.v0) / cell)
    places = [(rect.u0 + (rect.u1 - rect.u0) * i / across, rect.v0 + (rect.v1 - rect.v0) * j / along, out)
              for j in range(along + 1) for i in range(across + 1)]
    firsts = [j * (across + 1) + i for j in range(along) for i in range(across)]
    return _add(mesh, surface, places, [[n, n + 1, n + across + 2, n + across + 1] for n in firsts], color)


def lay(mesh, surface, rect, bond, holes=()):
    """Covers `rect` with blocks. The holes must begin and end on whole rows."""
    for row, v0, v1 in _divide(rect.v0, rect.v1, bond.height):
        crossing = [hole._replace(v0=v0, v1=v1) for hole in holes if hole.v0 < (v0 + v1) / 2 < hole.v1]
        for span in without(rect._replace(v0=v0, v1=v1), crossing):
            for column, u0, u1 in _divide(span.u0, span.u1, bond.length, row % 2 * bond.stagger):
                _block(mesh, surface, Rect(u0, u1, v0, v1), bond, bond.paint(column, row))


def lay_backed(mesh, surface, rect, bond, holes=()):
    """Blocks on a flat surface, with a dark sheet behind so that no sky shows through the joints."""
    lay(mesh, surface, rect, bond, holes)
    wider = Rect(rect.u0 - BACKING_DEPTH, rect.u1 + BACKING_DEPTH, rect.v0 - BACKING_DEPTH, rect.v1 + BACKING_DEPTH)
    for part in without(wider, holes):
        sheet(mesh, surface, part, "#3A332E", out=-BACKING_DEPTH)


def _divide(start, end, step, shift=0):
    """(number, from, to) for the cells of a world-wide grid; slivers at the ends join their neighbours."""
    lines = ((n + shift) * step for n in range(floor(start / step) - 1, ceil(end / step) + 1))
    edges = [start, *(line for line in lines if start + step * 0.3 < line < end - step * 0.3), end]
    return [(floor((a + b) / 2 / step - shift), a, b) for a, b in zip(edges, edges[1:])]


def _block(mesh, surface, rect, bond, color):
    chance = random.Random(str([round(value, 2) for value in surface(rect.u0, rect.v0, 0)]))
    color = shade(color, 1 + chance.uniform(-bond.variation, bond.variation))
    block = _add(mesh, surface, *(_bevelled if bond.is_bevelled else _flat)(rect, bond.joint), color)
    rim = block.points[4:]
    block.paint(lambda point: shade(color, JOINT_SHADE) if point in rim else None)


def _bevelled(rect, joint):
    places = [(u, v, 0) for u, v in corners(rect, joint)] + [(u, v, -joint * 0.8) for u, v in corners(rect)]
    return places, [[0, 1, 2, 3]] + [[i + 4, (i + 1) % 4 + 4, (i + 1) % 4, i] for i in range(4)]


def _flat(rect, joint):
    """Six triangles for ten: a joint painted along two edges, the neighbours bringing the other two."""
    face = corners(rect._replace(u0=rect.u0 + joint * 1.7, v0=rect.v0 + joint * 1.7))
    rim = [(rect.u0, rect.v1), (rect.u0, rect.v0), (rect.u1, rect.v0)]
    return [(u, v, 0) for u, v in face + rim], [[0, 1, 2, 3], [4, 5, 0, 3], [5, 6, 1, 0]]


def _add(mesh, surface, places, faces, color):
    """Adds faces that run anticlockwise in (u, v), turned to look out of the surface."""
    points = [Vector(surface(*place)) for place in places]
    u, v, out = places[0]
    a, b, c = (points[index] for index in faces[0][:3])
    if (b - a).cross(c - a).dot(Vector(surface(u, v, out + 0.1)) - a) < 0:
        faces = [face[::-1] for face in faces]
    return mesh.add((points, faces), (0, 0, 0), color)
