"""The mesh builder."""

from contextlib import contextmanager

from mathutils import Matrix, Vector

from . import solids
from .materials import PLAIN
from .shape import Shape
from .space import ORIGIN, placement, ring, triple


class Mesh:
    """Collects shapes. Every method that makes one returns it and takes the options of `add`."""

    def __init__(self, material=PLAIN):
        self.shapes = []
        self._material, self._frame, self._bone = material, Matrix(), None

    @contextmanager
    def placed(self, at=ORIGIN, rot=ORIGIN, scale=1, bone=None):
        """Places all that is made within the block. Blocks nest, and a negative scale mirrors."""
        outer = self._frame, self._bone
        self._frame, self._bone = self._frame @ placement(at, rot, scale), bone or self._bone
        yield self
        self._frame, self._bone = outer

    def add(self, solid, at, color, rot=ORIGIN, scale=1, material=None, bone=None, crease=62):
        """Adds (points, faces). Edges sharper than `crease` degrees stay sharp.

        `bone` is a joint's name, or a function from a point to {name: weight}.
        """
        points, faces = solid
        matrix = self._frame @ placement(at, rot, scale)
        if matrix.is_negative:
            faces = [face[::-1] for face in faces]
        shape = Shape([matrix @ Vector(point) for point in points], faces, color,
                      material or self._material, bone or self._bone, crease)
        self.shapes.append(shape)
        return shape

    def box(self, size, at, color, bevel=0.01, cuts=(1, 1, 1), **options):
        """Centred on `at`. `cuts` gives large sides the vertices that light and occlusion need."""
        return self.add(solids.box(triple(size), bevel, cuts), at, color, **options)

    def cylinder(self, radius, height, at, color, sides=12, top=None, bevel=0, **options):
        """Upright and centred on `at`. `top` is the upper radius, if it differs."""
        top, half = radius if top is None else top, height / 2
        profile = [(radius, -half), (top, half)]
        if bevel:
            profile = [(radius - bevel, -half), (radius, bevel - half), (top, half - bevel), (top - bevel, half)]
        return self.lathe(profile, at, color, sides, **options)

    def rod(self, start, end, radius, color, sides=8, **options):
        return self.tube([start, end], radius, color, sides, **options)

    def tube(self, path, radius, color, sides=8, caps=True, **options):
        """`radius` is one number, or one for each point of the path."""
        radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
        return self.add(solids.tube(path, radii, sides, caps), ORIGIN, color, **options)

    def sphere(self, radius, at, color, sides=10, rings=6, **options):
        """`radius` is one number, or three for an ellipsoid."""
        return self.add(solids.sphere(sides, rings), at, color, scale=radius, **options)

    def lathe(self, profile, at, color, sides=12, caps=True, **options):
        """Turns a profile of (radius, y) about Y."""
        return self.add(solids.lathe(profile, sides, caps), at, color, **options)

    def loft(self, loops, color, caps=True, **options):
        """A skin over loops of equally many points."""
        return self.add(solids.loft(loops, caps), ORIGIN, color, **options)

    def extrude(self, outline, depth, at, color, bevel=0, **options):
        """An outline of (x, y), `depth` thick along Z and centred on `at`."""
        return self.add(solids.extrusion(outline, depth, bevel), at, color, **options)

    def polygon(self, outline, at, color, **options):
        """A flat outline of (x, y), seen from +Z only."""
        area = sum(a[0] * b[1] - a[1] * b[0] for a, b in zip(outline, [*outline[1:], outline[0]]))
        face = list(range(len(outline)))
        return self.add(([(x, y, 0) for x, y in outline], [face if area > 0 else face[::-1]]), at, color, **options)

    def grid(self, size, at, color, cuts=(1, 1), **options):
        """A level sheet of (x, z), seen from above only."""
        across, along = cuts
        points = [((i / across - 0.5) * size[0], 0, (j / along - 0.5) * size[1])
                  for j in range(along + 1) for i in range(across + 1)]
        firsts = [j * (across + 1) + i for j in range(along) for i in range(across)]
        return self.add((points, [[n, n + across + 1, n + across + 2, n + 1] for n in firsts]), at, color, **options)

    def torus(self, radius, thickness, at, color, sides=12, section=6, **options):
        """Lying flat. `thickness` is the radius of its section."""
        profile = ring(thickness, section, center=(radius, 0))
        return self.add(solids.lathe(profile, sides, closed=True), at, color, **options)

    def rock(self, radius, at, color, seed=0, corners=16, crease=20, **options):
        """`radius` is one number or three."""
        return self.add(solids.rock(seed, corners), at, color, scale=radius, crease=crease, **options)

    def hull(self, points, color, crease=20, **options):
        return self.add(solids.hull(points), ORIGIN, color, crease=crease, **options)

    def primitives(self):
        """{material: (distinct corners, index triples)}."""
        groups = {}
        for shape in self.shapes:
            for triangle in shape.triangles():
                numbers, triples = groups.setdefault(shape.material, ({}, []))
                triples.append([numbers.setdefault(corner, len(numbers)) for corner in triangle])
        return {material: (list(numbers), triples) for material, (numbers, triples) in groups.items()}
