"""One piece of a mesh, which can still be painted, bent and trimmed after it is placed."""

from collections import namedtuple
from math import cos, radians

from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from . import palette

Corner = namedtuple("Corner", "position normal color weights")


class Shape:
    """The functions handed to its methods receive points in the space of the mesh."""

    def __init__(self, points, faces, color, material, bone, crease):
        self.points, self.faces = points, faces
        self.material, self.bone, self.crease = material, bone, crease
        base = palette.color(color)
        self.colors = [[base] * len(face) for face in faces]

    def paint(self, color_at):
        """Colours each vertex by `color_at(point)`, for gradients; None keeps the colour."""
        self.colors = [[palette.color(color_at(self.points[i]) or old) for i, old in zip(face, colors)]
                       for face, colors in zip(self.faces, self.colors)]
        return self

    def paint_faces(self, color_at):
        """Colours each face by `color_at(center, normal)`, for crisp edges; None keeps the colour."""
        for number, face in enumerate(self.faces):
            chosen = color_at(self._center(face), self._area(face).normalized())
            if chosen:
                self.colors[number] = [palette.color(chosen)] * len(face)
        return self

    def warp(self, moved):
        self.points = [Vector(moved(point)) for point in self.points]
        return self

    def trim(self, hidden):
        """Deletes the faces for which `hidden(center, normal)` holds."""
        kept = [(face, colors) for face, colors in zip(self.faces, self.colors)
                if not hidden(self._center(face), self._area(face).normalized())]
        self.faces, self.colors = [face for face, _ in kept], [colors for _, colors in kept]
        return self

    def triangles(self):
        """Triples of corners. Normals are weighted by area, so bevels round off and sides stay flat."""
        areas = [self._area(face) for face in self.faces]
        normals = [area.normalized() for area in areas]
        around = [[] for _ in self.points]
        for number, face in enumerate(self.faces):
            for index in face:
                around[index].append(number)
        limit = cos(radians(self.crease)) - 1e-4
        for face, colors, normal in zip(self.faces, self.colors, normals):
            if normal.length < 0.5:
                continue
            corners = []
            for index, color in zip(face, colors):
                smooth = sum((areas[n] for n in around[index] if normals[n].dot(normal) >= limit), Vector())
                point = self.points[index]
                corners.append(Corner(_rounded(point, 5), _rounded(smooth.normalized(), 4), color,
                                      self._weights(point)))
            for triangle in _split([self.points[index] for index in face], normal):
                yield [corners[i] for i in triangle]

    def _weights(self, point):
        bones = self.bone(point) if callable(self.bone) else self.bone
        if not bones:
            return ()
        return ((bones, 1),) if isinstance(bones, str) else tuple(bones.items())

    def _center(self, face):
        return sum((self.points[index] for index in face), Vector()) / len(face)

    def _area(self, face):
        spokes = [self.points[index] - self.points[face[0]] for index in face[1:]]
        return sum((a.cross(b) for a, b in zip(spokes, spokes[1:])), Vector())


def _rounded(vector, digits):
    return tuple(round(value, digits) + 0.0 for value in vector)


def _split(polygon, normal):
    for a, b, c in tessellate_polygon([polygon]) if len(polygon) > 3 else [(0, 1, 2)]:
        facing = (polygon[b] - polygon[a]).cross(polygon[c] - polygon[a]).dot(normal)
        yield (a, b, c) if facing >= 0 else (a, c, b)
