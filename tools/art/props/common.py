"""Turns, outlines and pieces that several props share."""

from kit import Node, arc

# Euler angles that point an upright shape along an axis, and that lay a polygon face up.
FORWARD, SIDEWAYS, FACE_UP = (90, 0, 0), (0, 0, 90), (-90, 0, 0)
SIDES = (-1, 1)
CORNERS = [(x, z) for x in SIDES for z in SIDES]

BOLT = [(-0.25, 1), (0.55, -0.15), (0.08, -0.15), (0.25, -1), (-0.55, 0.2), (-0.08, 0.2)]


def solid(name, mesh):
    """A prop with a box round it, thick enough to be aimed at with a thumb."""
    return Node(name, mesh).fitted_collider(least=0.08)


def rectangle(width, height):
    return [(-width / 2, -height / 2), (width / 2, -height / 2), (width / 2, height / 2), (-width / 2, height / 2)]


def rounded(width, height, radius):
    x, y = width / 2 - radius, height / 2 - radius
    centers = (x, y), (-x, y), (-x, -y), (x, -y)
    return [point for i, center in enumerate(centers) for point in arc(radius, 90 * i, 90 * i + 90, 3, center)]


def bow(radius, start, end, count=6):
    """An arc in the XY plane, as the path of a tube."""
    return [(x, y, 0) for x, y in arc(radius, start, end, count)]


def bolt(mesh, height, at, color="yellow", rot=(0, 0, 0)):
    mesh.extrude(BOLT, 0.12, at, color, rot=rot, scale=height / 2)


def above(height, color):
    """For `paint_faces`: colours what lies above a height."""
    return lambda center, normal: color if center.y > height else None


def facing_up(color):
    """For `paint_faces`: colours what looks straight up."""
    return lambda center, normal: color if normal.y > 0.95 else None


def mug(mesh, at, color, scale=1):
    with mesh.placed(at, scale=scale):
        mesh.lathe([(0.036, 0), (0.045, 0.012), (0.045, 0.1), (0.037, 0.1), (0.037, 0.085)], (0, 0, 0), color,
                   caps=False)
        mesh.cylinder(0.038, 0.004, (0, 0.085, 0), "dark_wood")
        with mesh.placed((-0.042, 0.053, 0)):
            mesh.tube(bow(0.03, 90, 270, 5), 0.008, color, 5)


def long_bone(mesh, length, at, rot=(0, 0, 0)):
    """Lying along X."""
    with mesh.placed(at, rot, length):
        mesh.tube([(-0.4, 0, 0), (0, 0, 0), (0.4, 0, 0)], [0.09, 0.065, 0.09], "bone", 6, caps=False)
        for x, z in CORNERS:
            mesh.sphere(0.11, (x * 0.41, 0, z * 0.075), "bone", 7, 4)


def can(mesh, at, color, scale=1):
    """A drink, 0.16 high and centred on `at`."""
    with mesh.placed(at, scale=scale):
        mesh.cylinder(0.045, 0.13, (0, 0, 0), color, 10)
        for end in SIDES:
            mesh.lathe([(0.045, end * 0.065), (0.037, end * 0.08)], (0, 0, 0), "silver", 10, crease=30)
        bolt(mesh, 0.09, (0, 0, 0.043))
