"""Fixed furnishings that several rooms share. Each faces +Z, from its foot or from its wall."""

from kit import Vector, ring, shade
from prison.masonry import is_level
from prison.signs import stroke

PIPE = "#B0402C"


def pipe(mesh, start, end, color=PIPE, radius=0.05):
    """A straight run with a collar every metre or two."""
    start, end = Vector(start), Vector(end)
    heading, lengths = (end - start).normalized(), max(1, round((end - start).length / 1.7))
    mesh.tube([start.lerp(end, i / lengths / 2) for i in range(2 * lengths + 1)], radius, color, 6)
    for joint in (start.lerp(end, (i + 0.5) / lengths) for i in range(lengths)):
        mesh.rod(joint - heading * 0.04, joint + heading * 0.04, radius * 1.35, shade(color, 0.7), 6)


def wall_pipe(mesh, wall, y, color=PIPE, radius=0.05):
    pipe(mesh, wall.point(wall.start, y, radius + 0.04), wall.point(wall.end, y, radius + 0.04), color, radius)


def roof_beams(mesh, room, xs, color, depth=0.24):
    span = room.north - room.south
    for x in xs:
        mesh.box((0.24, depth, span + 0.1), (x, room.height - depth / 2 + 0.02, room.z), color, 0.025,
                 cuts=(1, 1, round(span / 1.4))).trim(lambda _, normal: normal.y > 0.1 or abs(normal.z) > 0.1)


def shelf(mesh, width, depth=0.26, color="wood"):
    """Its top is at the origin's height."""
    mesh.box((width, 0.045, depth), (0, -0.0225, depth / 2), color, 0.012)
    for x in (0.12 - width / 2, width / 2 - 0.12):
        mesh.extrude([(0, 0), (-depth * 0.8, 0), (0, -0.18)], 0.03, (x, -0.04, 0), "dark_grey", rot=(0, 90, 0))


def books(mesh, at, colors=("red", "yellow", "blue", "green")):
    for number, color in enumerate(colors):
        height = 0.2 + number * 7 % 4 * 0.025
        mesh.box((0.055, height, 0.17), Vector(at) + Vector((number * 0.06, height / 2, 0)), color, 0)


def mug(mesh, at, color):
    mesh.lathe([(0.04, 0), (0.048, 0.1), (0.038, 0.1), (0, 0.05)], at, color, 8)


def sink(mesh):
    mesh.lathe([(0.06, 0.68), (0.19, 0.74), (0.24, 0.88), (0.2, 0.88), (0.15, 0.79), (0, 0.77)],
               (0, 0, 0.18), "porcelain", 10, scale=(1.15, 1, 0.85))
    mesh.tube([(0, 0.7, 0.18), (0, 0.52, 0.17), (0, 0.46, 0.1), (0, 0.46, 0)], 0.025, "steel", 5, caps=False)
    mesh.tube([(0, 1, 0), (0, 1.01, 0.12), (0, 0.95, 0.15)], 0.018, "brass", 5)


def bucket(mesh, at, color="steel"):
    mesh.lathe([(0.13, 0), (0.18, 0.32), (0.16, 0.32), (0.14, 0.2), (0, 0.2)], at, color, 8)


def bench(mesh, length, color="wood"):
    mesh.box((length, 0.06, 0.34), (0, 0.44, 0), color, 0.018, cuts=(2, 1, 1))
    for x in (0.2 - length / 2, length / 2 - 0.2):
        mesh.box((0.06, 0.42, 0.28), (x, 0.21, 0), "iron", 0)


def crate(mesh, at, side=0.8, yaw=0, color="light_wood"):
    with mesh.placed(at, (0, yaw, 0), side):
        mesh.box(0.94, (0, 0.5, 0), shade(color, 0.7), 0)
        for y in (0.06, 0.94):
            mesh.box((1.01, 0.12, 1.01), (0, y, 0), color, 0)
        for turn in range(0, 360, 90):
            with mesh.placed(rot=(0, turn, 0)):
                mesh.box((0.12, 0.76, 0.12), (0.44, 0.5, 0.44), color, 0).trim(is_level)
                stroke(mesh, [(-0.41, 0.1), (0.41, 0.9)], color, 0.13, out=0.485)


def carton(mesh, at, size, color="#C79A62"):
    center = Vector(at) + Vector((0, size[1] / 2, 0))
    mesh.box(size, center, color, 0)
    mesh.box((0.07, size[1] * 0.5, size[2] + 0.012), center + Vector((0, size[1] / 4 + 0.006, 0)), "cream", 0)


def toolbox(mesh, at, color):
    with mesh.placed(at):
        mesh.box((0.5, 0.2, 0.24), (0, 0.1, 0), color, 0.03)
        mesh.tube([(-0.1, 0.2, 0), (-0.08, 0.26, 0), (0.08, 0.26, 0), (0.1, 0.2, 0)], 0.014, "black", 4)


def barrel(mesh, at, color):
    profile = [(0.3, 0), (0.3, 0.27), (0.32, 0.3), (0.3, 0.33), (0.3, 0.57), (0.32, 0.6), (0.3, 0.63), (0.31, 0.9),
               (0.28, 0.9), (0.28, 0.87)]
    mesh.lathe(profile, at, color, 10)


def extinguisher(mesh):
    mesh.lathe([(0.08, 0), (0.08, 0.36), (0.03, 0.44)], (0, 0, 0.1), "red", 8)
    mesh.cylinder(0.084, 0.12, (0, 0.2, 0.1), "white", 8)
    mesh.tube([(0.06, 0.5, 0.1), (-0.02, 0.47, 0.1), (-0.11, 0.4, 0.1), (-0.11, 0.15, 0.1)], 0.018, "black", 4)


def vent(mesh):
    mesh.box((0.55, 0.33, 0.04), (0, 0, 0.02), "grey", 0.012)
    for y in (-0.09, -0.03, 0.03, 0.09):
        stroke(mesh, [(-0.22, y), (0.22, y)], "black", 0.03, out=0.045)


def floor_drain(mesh, x, z):
    with mesh.placed((x, 0, z), (-90, 0, 0)):
        mesh.polygon(ring(0.2, 10), (0, 0, 0.005), "iron")
        for y, half in ((-0.09, 0.11), (0, 0.15), (0.09, 0.11)):
            stroke(mesh, [(-half, y), (half, y)], "black", 0.04, out=0.01)


def counter(section, length, color, top):
    mesh = section.mesh
    mesh.box((length, 0.92, 0.62), (0, 0.46, 0), color, 0.02, cuts=(round(length), 2, 1))
    mesh.box((length + 0.1, 0.08, 0.76), (0, 0.96, 0), top, 0.02, cuts=(round(length), 1, 1))
    panels = round(length / 0.9)
    for x in ((i + 0.5) * length / panels - length / 2 for i in range(panels)):
        mesh.box((length / panels - 0.16, 0.6, 0.04), (x, 0.48, 0.31), shade(color, 1.3), 0.015).trim(
            lambda _, normal: normal.z < -0.1)
    section.obstacle((length, 1, 0.7))
