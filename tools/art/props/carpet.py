"""The carpet that hides the hole. It is woven in greys, for the game tints it by level."""

from math import cos, degrees, pi, sin, sqrt

from kit import Clip, Mesh, Node, model, shade

SIDE, CELLS, THICKNESS = 1.9, 22, 0.016
CELL = SIDE / CELLS
CORE_RADIUS, LAYER = 0.05, 0.026
ROLLED_LENGTH, ROLL_SECONDS = CELL * (CELLS - 0.8), 0.6


def _weave(x, z):
    """The brightness of the pattern, at a point given in cells from the middle."""
    border, diamond = int(CELLS / 2 - max(abs(x), abs(z))), abs(x) + abs(z)
    if border < 3:
        return (0.3, 1 if int(diamond) % 2 else 0.45, 0.22)[border]
    return (1, 0.25, 0.6, 1, 0.3, 0.3, 1, 0.55, 0.55, 0.55, 0.55, 0.55, 0.3, 1, 0.3, 0.3)[int(diamond)]


def _row(point):
    return {f"Row{round(point.z / CELL + CELLS / 2)}": 1}


def _pile(mesh):
    """The upper side: one quarter, mirrored, so that every cell is split along the diamonds."""
    width = CELLS // 2 + 1
    points = [(i * CELL, THICKNESS, j * CELL) for j in range(width) for i in range(width)]
    firsts = [j * width + i for j in range(width - 1) for i in range(width - 1)]
    faces = [face for n in firsts for face in ([n, n + width, n + 1], [n + 1, n + width, n + width + 1])]
    for mirror in ((1, 1, 1), (-1, 1, 1), (1, 1, -1), (-1, 1, -1)):
        quarter = mesh.add((points, faces), (0, 0, 0), "white", scale=mirror, bone=_row)
        quarter.paint_faces(lambda center, _: shade("white", _weave(center.x / CELL, center.z / CELL)))


def _backing(mesh):
    backing = mesh.box((SIDE, THICKNESS, SIDE), (0, THICKNESS / 2, 0), "white", 0, (11, 1, CELLS), bone=_row)
    backing.trim(lambda _, normal: normal.y > 0.5)
    backing.paint_faces(lambda center, _: shade("white", 0.8 if 0.6 < abs(center.x) < 0.78 else 0.4))


def _radius(length):
    return sqrt(CORE_RADIUS ** 2 + LAYER * length / pi)


def _rolled(along, rolled):
    """The pose of the row that lies `along` from the free edge, when a length is rolled up."""
    if along >= rolled:
        return {"at": (0, 0, along - SIDE / 2), "rot": (0, 0, 0)}
    inner, outer = _radius(along), _radius(rolled)
    angle = 2 * pi * (outer - inner) / LAYER
    return {"at": (0, outer - inner * cos(angle), rolled - SIDE / 2 - inner * sin(angle)),
            "rot": (degrees(angle), 0, 0)}


@model("cell/carpet", strength=0)
def carpet():
    mesh = Mesh()
    _pile(mesh)
    _backing(mesh)
    root = Node("Carpet")
    rows = [root.child(f"Row{row}", **_rolled(row * CELL, 0)) for row in range(CELLS + 1)]
    root.child("Cloth", mesh).skin(rows)
    root.box_collider((SIDE, 0.04, SIDE))
    root.box_collider((SIDE, 0.26, 0.26), (0, 0.13, ROLLED_LENGTH - SIDE / 2))

    def pose(phase):
        rolled = ROLLED_LENGTH * phase * phase * (3 - 2 * phase)
        return {row: _rolled(number * CELL, rolled) for number, row in enumerate(rows)}

    return root.animate(Clip("Open").sample(ROLL_SECONDS, pose, rate=60),
                        Clip("Close").sample(ROLL_SECONDS, lambda phase: pose(1 - phase), rate=60))
