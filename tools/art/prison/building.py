"""What every room has: a shell of floor, walls and ceiling, colliders, lamps and named spots."""

from contextlib import contextmanager
from math import ceil

from kit import Mesh, Node, Vector, glowing, model
from kit.space import placement
from prison.masonry import Rect, footprint, is_level, lay_backed, level, sheet, tiling, two_tone, without
from prison.plan import OPENINGS, SLAB_THICKNESS, WALL_THICKNESS

CELL_WALLS = two_tone("teal", "dark_teal", "sandstone", is_bevelled=True)
CELL_FLOOR = tiling("#9A949B")
CEILING = "#C9BBA6"
TRIM = "#B9A48A"
OUTER_WALL = "#A8937A"
LAMPLIGHT = "#FFD9A0"


def prison_model(name, reach=0.9, ground=None):
    return model(f"prison/{name}", reach=reach, ground=ground, strength=0.85, rays=64)


def holes_in(wall):
    return [opening for opening in OPENINGS if opening.pierces(wall)]


def as_rect(opening):
    return Rect(opening.start, opening.end, opening.bottom, opening.top)


class Section:
    """One node of the prison with one merged mesh, and the colliders and spots that belong to it."""

    def __init__(self, name):
        self.mesh = Mesh()
        self.node = Node(name, self.mesh)
        self._layers = {}
        self._frame, self.yaw = placement(), 0

    @contextmanager
    def placed(self, at, yaw=0):
        """Places the shapes, colliders and spots made within. Colliders need a whole quarter turn."""
        outer = self._frame, self.yaw
        self._frame, self.yaw = self._frame @ placement(at, (0, yaw, 0)), (self.yaw + yaw) % 360
        with self.mesh.placed(at, (0, yaw, 0)):
            yield self.mesh
        self._frame, self.yaw = outer

    def on(self, wall, along, y=0, out=0):
        """Like `placed`, with +Z pointing out of a wall."""
        return self.placed(wall.point(along, y, out), wall.facing)

    def world(self, point):
        return self._frame @ Vector(point)

    def spot(self, name, at=(0, 0, 0), yaw=0, pitch=0):
        return self.node.child(f"{name}Spot", at=self.world(at), rot=(pitch, (self.yaw + yaw) % 360, 0))

    def solid(self, size, center, layer="Default"):
        if layer not in self._layers:
            self._layers[layer] = self.node.child(f"{self.node.name}{layer}Colliders", layer=layer)
        turned = [abs(side) for side in self._frame.to_3x3() @ Vector(size)]
        self._layers[layer].box_collider(turned, self.world(center))

    def obstacle(self, size, x=0, z=0):
        """The collider of something that stands on the floor."""
        self.solid(size, (x, size[1] / 2, z))

    def solid_behind(self, surface, rect, depth, layer, holes=()):
        for part in without(rect, holes):
            near, far = Vector(surface(part.u0, part.v0, 0)), Vector(surface(part.u1, part.v1, -depth))
            self.solid(far - near, (near + far) / 2, layer)

    def floor(self, room, bond, holes=()):
        area = footprint(room, WALL_THICKNESS / 2)
        lay_backed(self.mesh, level(0), area, bond, holes)
        self.solid_behind(level(0), area, SLAB_THICKNESS, "Ground", holes)

    def ceiling(self, room, color=CEILING):
        surface, area = level(room.height, up=-1), footprint(room, 0.06)
        sheet(self.mesh, surface, area, color, cell=0.9)
        self.solid_behind(surface, area, WALL_THICKNESS, "Wall")

    def wall_face(self, wall, bond):
        holes = [as_rect(opening) for opening in holes_in(wall)]
        lay_backed(self.mesh, wall.point, Rect(wall.start, wall.end, 0, wall.height), bond, holes)
        # Windows look out on other wings, which would be see-through without an outer face.
        for part in without(Rect(wall.start - 0.14, wall.end + 0.14, -0.1, wall.height + 0.3), holes):
            sheet(self.mesh, lambda u, v, out: wall.point(u, v, -0.14 - out), part, OUTER_WALL)

    def wall_colliders(self, wall):
        doorways = [as_rect(opening) for opening in holes_in(wall) if not opening.is_window]
        self.solid_behind(wall.point, Rect(wall.start, wall.end, 0, wall.height), WALL_THICKNESS, "Wall", doorways)

    def wall(self, wall, bond):
        self.wall_face(wall, bond)
        self.wall_colliders(wall)
        for opening in holes_in(wall):
            if opening.wall == wall:
                self._frame_opening(opening)

    def shell(self, room, walls, floor, ceiling=CEILING):
        self.floor(room, floor)
        self.ceiling(room, ceiling)
        for wall in room.walls:
            self.wall(wall, walls)

    def lamp(self, name, at, drop=0.3, reach=7, color="dark_green"):
        """A ceiling lamp. The game switches its second material, the bulb."""
        mesh = Mesh()
        mesh.lathe([(0.09, 0), (0.07, -0.04), (0.014, -0.05), (0.014, 0.06 - drop)], (0, 0, 0), "black", 6, caps=False)
        mesh.lathe([(0, 0.08), (0.06, 0.07), (0.08, 0), (0.22, -0.07), (0.3, -0.19), (0.28, -0.19), (0.2, -0.09),
                    (0, -0.04)], (0, -drop, 0), color).paint_faces(lambda _, normal: normal.y < -0.1 and "paper")
        mesh.sphere((0.1, 0.11, 0.1), (0, -drop - 0.16, 0), "white", 8, 5, material=glowing("#FFE9B8"))
        lamp = self.node.child(f"{name}Lamp", mesh, at=self.world(at), occludes=False)
        lamp.child(f"{name}Light", at=(0, -drop - 0.4, 0)).light(LAMPLIGHT, 1.0, reach)

    def _frame_opening(self, opening):
        half, height, depth = opening.width / 2, opening.top - opening.bottom, WALL_THICKNESS + 0.08
        with self.on(opening.wall, opening.middle, opening.bottom, -WALL_THICKNESS / 2) as mesh:
            for x in (-half - 0.06, half + 0.06):
                jamb = mesh.box((0.16, height, depth), (x, height / 2, 0), TRIM, 0.02, cuts=(1, ceil(height / 1.4), 1))
                jamb.trim(is_level)
            beam, cuts = (opening.width + 0.36, 0.16, depth + 0.05), (1 + int(half / 1.1), 1, 1)
            mesh.box(beam, (0, height + 0.06, 0), TRIM, 0.02, cuts=cuts)
            if opening.is_window:
                mesh.box(beam, (0, -0.06, 0), TRIM, 0.02, cuts=cuts)
                count = round(opening.width / 0.23)
                for x in (opening.width * i / count - half for i in range(1, count)):
                    mesh.rod((x, 0, 0), (x, height, 0), 0.022, "iron", 6, caps=False)
