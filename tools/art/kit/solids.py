"""Bare geometry. Every function returns (points, faces), the faces wound outwards."""

import random
from math import cos, pi, sin

import bmesh
from mathutils import Vector

from .space import ring


def _finish(solid):
    solid.verts.index_update()
    points = [vertex.co.copy() for vertex in solid.verts]
    faces = []
    for face in solid.faces:
        corners = [vertex.index for vertex in face.verts]
        first = corners.index(min(corners))
        faces.append(corners[first:] + corners[:first])
    solid.free()
    return points, sorted(faces)


def hull(points):
    """The convex solid round some points."""
    solid = bmesh.new()
    bmesh.ops.convex_hull(solid, input=[solid.verts.new(point) for point in points])
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    return _finish(solid)


def box(size, bevel, cuts):
    """A chamfered box whose sides are grids of `cuts` cells along each axis."""
    half = Vector(size) / 2
    bevel = min(bevel, min(half) * 0.95)
    inner = half - Vector((bevel,) * 3)
    points, faces, numbers = [], [], {}

    def vertex(axis, cell):
        point = Vector([inner[a] * (2 * cell[a] / cuts[a] - 1) for a in range(3)])
        point[axis] += bevel if cell[axis] else -bevel
        key = (axis if bevel else 0, cell)
        if key not in numbers:
            numbers[key] = len(points)
            points.append(point)
        return numbers[key]

    def face(*corners):
        indices = [vertex(*corner) for corner in corners]
        a, b, c = (points[index] for index in indices[:3])
        faces.append(indices if (b - a).cross(c - a).dot(a) > 0 else indices[::-1])

    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3

        def cell(*steps):
            return tuple(steps[(a - axis) % 3] for a in range(3))

        for side in (0, cuts[axis]):
            for i in range(cuts[u]):
                for j in range(cuts[v]):
                    square = ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1))
                    face(*((axis, cell(side, *corner)) for corner in square))
            for edge in (0, cuts[u]) if bevel else ():
                for j in range(cuts[v]):
                    near, far = cell(side, edge, j), cell(side, edge, j + 1)
                    face((axis, near), (axis, far), (u, far), (u, near))
    if bevel:
        for corner in [(x, y, z) for x in (0, cuts[0]) for y in (0, cuts[1]) for z in (0, cuts[2])]:
            face((0, corner), (1, corner), (2, corner))
    return points, faces


def loft(loops, caps=True, closed=False):
    """A skin over loops of equally many points; a loop of one point is a tip."""
    points, rows = [], []
    width = max(len(loop) for loop in loops)
    for loop in loops:
        rows.append([len(points) + i % len(loop) for i in range(width)])
        points += [Vector(point) for point in loop]
    faces = []
    for low, high in zip(rows, rows[1:] + (rows[:1] if closed else [])):
        for i in range(width):
            faces.append([low[i - 1], high[i - 1], high[i], low[i]])
    lids = [] if closed else [rows[0], rows[-1][::-1]]
    faces, lids = ([list(dict.fromkeys(face)) for face in group] for group in (faces, lids))
    inside_out = _volume(points, faces + lids) < 0
    kept = [face for face in faces + (lids if caps else []) if len(face) > 2]
    return points, [face[::-1] if inside_out else face for face in kept]


def _volume(points, faces):
    center = sum(points, Vector()) / len(points)
    local = [point - center for point in points]
    return sum(local[face[0]].dot(local[b].cross(local[c]))
               for face in faces for b, c in zip(face[1:], face[2:]))


def lathe(profile, sides, caps=True, closed=False):
    """A profile of (radius, y) turned about Y."""
    loops = [[(x, y, z) for x, z in ring(radius, sides, 180 / sides)] if radius > 1e-6 else [(0, y, 0)]
             for radius, y in profile]
    return loft(loops, caps, closed)


def sphere(sides, rings):
    return lathe([(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(rings + 1)], sides)


def tube(path, radii, sides, caps=True):
    """A round section swept along a path without twisting."""
    path = [Vector(point) for point in path]
    legs = [(b - a).normalized() for a, b in zip(path, path[1:])]
    headings = [(a + b).normalized() for a, b in zip(legs[:1] + legs, legs + legs[-1:])]
    across = headings[0].cross((0, 1, 0) if abs(headings[0].y) < 0.9 else (0, 0, 1))
    loops = []
    for point, heading, radius in zip(path, headings, radii):
        across = (across - heading * across.dot(heading)).normalized()
        up = heading.cross(across)
        section = ring(radius, sides, 180 / sides) if radius else [(0, 0)]
        loops.append([point + across * x + up * y for x, y in section])
    return loft(loops, caps)


def _inset(outline, distance):
    corners = [Vector(point) for point in outline]
    before, after = corners[-1:] + corners[:-1], corners[1:] + corners[:1]
    turn = 1 if sum(a.cross(b) for a, b in zip(corners, after)) > 0 else -1
    moved = []
    for a, b, c in zip(before, corners, after):
        first, second = ((edge.normalized().orthogonal() * turn) for edge in (b - a, c - b))
        moved.append(b + (first + second) * distance / max(0.3, 1 + first.dot(second)))
    return moved


def extrusion(outline, depth, bevel):
    """An outline of (x, y), given a thickness along Z."""
    half = depth / 2
    layers = [(outline, -half), (outline, half)]
    if bevel:
        rim, flat = max(half - bevel, half * 0.1), _inset(outline, bevel)
        layers = [(flat, -half), (outline, -rim), (outline, rim), (flat, half)]
    return loft([[(x, y, z) for x, y in loop] for loop, z in layers])


def rock(seed, corners):
    """An irregular lump of about unit radius."""
    dice = random.Random(seed)
    points = []
    for i in range(corners):
        y, angle = 1 - 2 * (i + 0.5) / corners, i * 2.4 + dice.uniform(-0.4, 0.4)
        width = (1 - y * y) ** 0.5
        points.append(Vector((width * cos(angle), y, width * sin(angle))) * dice.uniform(0.85, 1.12))
    return hull(points)
