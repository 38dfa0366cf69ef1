"""The way out: the coffin and its key, the ladder and the truck."""

from kit import METAL, Material, Mesh, Node, arc, mix, model, ring, shade

from .common import FORWARD, SIDES, bow, long_bone, rounded, solid

COFFIN = [(-0.2, -0.85), (0.2, -0.85), (0.35, 0.38), (0.22, 0.85), (-0.22, 0.85), (-0.35, 0.38)]
TRUCK_PAINT = "#3F8FD2"


def _closed_coffin():
    mesh = Mesh()
    for board, brightness in enumerate((0.75, 0.95, 0.82)):
        mesh.extrude(COFFIN, 0.12, (0, 0.06 + board * 0.118, 0), shade("wood", brightness), 0.012, rot=FORWARD,
                     scale=(0.94, 0.98, 1), crease=30)
    mesh.extrude(COFFIN, 0.08, (0, 0.39, 0), "wood", 0.025, rot=FORWARD, crease=30)
    for x, z in COFFIN:
        mesh.sphere(0.02, (x * 0.8, 0.43, z * 0.91), "steel", 6, 3)
    for side in SIDES:
        for x, z in ((0.235, -0.5), (0.305, 0.1)):
            with mesh.placed((side * x, 0.24, z), (0, 90 + side * 7, 0)):
                mesh.tube(bow(0.075, 180, 360, 5), 0.014, "brass", 5)
    return mesh


def _cross():
    mesh = Mesh()
    mesh.box((0.07, 0.025, 0.7), (0, 0.437, 0.2), "bone", 0.008)
    mesh.box((0.34, 0.027, 0.07), (0, 0.437, 0.36), "bone", 0.008)
    return mesh


def _skull():
    mesh = Mesh()
    mesh.sphere((0.105, 0.1, 0.11), (0, 0.02, 0), "bone")
    mesh.box((0.12, 0.07, 0.1), (0, -0.06, 0.045), "bone", 0.02)
    mesh.sphere((0.013, 0.018, 0.01), (0, -0.025, 0.098), "black", 4, 2)
    for side in SIDES:
        mesh.sphere((0.029, 0.031, 0.016), (side * 0.042, 0.015, 0.09), "black", 8, 4, rot=(0, side * 24, 0))
    for x in (-0.025, 0, 0.025):
        mesh.box((0.005, 0.03, 0.004), (x, -0.064, 0.096), "dark_grey", 0)
    return mesh


def _ribs():
    mesh = Mesh()
    mesh.rod((0, -0.05, -0.18), (0, -0.05, 0.18), 0.02, "bone", 6)
    for z, radius in ((-0.1, 0.09), (-0.03, 0.115), (0.04, 0.125), (0.11, 0.11)):
        with mesh.placed((0, radius * 0.7 - 0.05, z), scale=(1, 0.7, 1)):
            mesh.tube(bow(radius, 110, 430, 9), 0.015, "bone", 5)
    return mesh


def _limb():
    mesh = Mesh()
    long_bone(mesh, 0.34, (0, 0, 0), (0, 90, 0))
    return mesh


def _plank():
    mesh = Mesh()
    splintered = [(-0.07, -0.3), (0.07, -0.3), (0.07, 0.22), (0.03, 0.3), (0.01, 0.2), (-0.03, 0.27), (-0.07, 0.17)]
    mesh.extrude(splintered, 0.035, (0, 0, 0), "wood", rot=FORWARD)
    return mesh


@model("escape/coffin", reach=0.08)
def coffin():
    root = Node("Coffin")
    root.child("Closed", _closed_coffin(), occludes=False).child("Cross", _cross(), occludes=False)
    root.fitted_collider()
    remains = root.child("Remains", active=False)
    pieces = [(_skull, 0, 0.62), (_ribs, 0, 0.26), (_limb, -0.09, -0.55), (_limb, 0.09, -0.55),
              (_plank, -0.21, 0.05), (_plank, 0.21, 0.05)]
    for number, (build, x, z) in enumerate(pieces):
        remains.child(f"Remain{number}", build(), at=(x, 0.2, z), occludes=False,
                      layer="IgnoreRaycast").fitted_collider()
    remains.child("KeySpot", at=(0, 0.2, -0.15))
    return root


@model("escape/key")
def key():
    mesh = Mesh(Material("Gold", metallic=1, emission=shade("orange", 0.2)))
    mesh.torus(0.048, 0.015, (0, 0, -0.09), "gold")
    mesh.rod((0, 0, -0.04), (0, 0, 0.15), 0.013, "gold")
    mesh.torus(0.015, 0.008, (0, 0, -0.015), "gold", 8, 4, rot=FORWARD)
    for z, length in ((0.085, 0.045), (0.125, 0.06)):
        mesh.box((length, 0.018, 0.024), (length / 2, 0, z), "gold", 0.004)
    return solid("Key", mesh)


@model("escape/ladder", ground=0, reach=0.1)
def ladder():
    mesh = Mesh(METAL)
    for side in SIDES:
        rail = mesh.box((0.05, 4, 0.07), (side * 0.28, 2, 0), "yellow", 0.012, cuts=(1, 8, 1))
        rail.paint(lambda point: mix("rust", "yellow", point.y * 0.8 + 0.2))
        for y in (0.45, 1.95, 3.45):
            mesh.box((0.07, 0.07, 0.2), (side * 0.28, y, -0.06), "iron", 0)
    for rung in range(13):
        y = 0.3 + rung * 0.3
        mesh.tube([(-0.27, y, 0), (0, y, 0), (0.27, y, 0)], 0.021, "steel", 6, caps=False)
    return solid("Ladder", mesh)


def _wheel(mesh, z):
    with mesh.placed((0.92, 0.45, z), (0, 0, -90)):
        mesh.cylinder(0.45, 0.32, (0, 0, 0), "black", 16, bevel=0.07)
        mesh.lathe([(0.27, 0.15), (0.25, 0.18), (0.2, 0.165), (0.1, 0.17), (0.07, 0.21)], (0, 0, 0), "silver",
                   crease=30)
    mudguard = arc(0.58, 0, 180, 7) + arc(0.5, 180, 0, 7)
    mesh.extrude(mudguard, 0.36, (0.92, 0.47, z), "navy", rot=(0, 90, 0))


def _truck_side(mesh):
    """All that is on the right-hand side only."""
    for z in (1.5, -1.4):
        _wheel(mesh, z)
    with mesh.placed((0.975, 0, 0), (0, -90, 0)):
        mesh.extrude([(0.62, 1.55), (1.62, 1.55), (1.42, 2.1), (0.62, 2.1)], 0.02, (0, 0, 0), "dark_teal")
    mesh.box((0.04, 0.04, 0.18), (0.99, 1.4, 0.75), "silver")
    mesh.box((0.25, 0.05, 0.45), (0.95, 0.52, 0.68), "steel")
    mesh.box((0.14, 0.26, 0.05), (1.06, 1.7, 1.68), "black", 0.02)
    mesh.cylinder(0.15, 0.1, (0.68, 1.08, 2.36), "silver", bevel=0.02, rot=FORWARD)
    mesh.sphere((0.12, 0.12, 0.04), (0.68, 1.08, 2.41), "#FFF3B8", 10, 4)
    mesh.box((0.22, 0.12, 0.05), (0.8, 0.8, -2.46), "red")
    mesh.box((0.96, 1.6, 0.04), (0.5, 1.85, -2.46), "porcelain", 0.015, cuts=(1, 2, 1))
    mesh.rod((0.12, 1.1, -2.49), (0.12, 2.6, -2.49), 0.02, "iron", 6)
    mesh.box((0.02, 0.2, 2.75), (1.08, 1.25, -1), TRUCK_PAINT, 0, cuts=(1, 1, 3))
    with mesh.placed((1.085, 2.02, -1), (0, 90, 0)):
        _laundry_sign(mesh)


def _laundry_sign(mesh):
    mesh.polygon(ring(0.56, 18), (0, 0, 0), TRUCK_PAINT)
    half = [(0.1, 0.3), (0.24, 0.3), (0.43, 0.12), (0.32, 0), (0.22, 0.08), (0.22, -0.33)]
    mesh.polygon([(0, 0.22)] + half + [(-x, y) for x, y in reversed(half)], (0, 0, 0.008), "white")
    for radius, x, y in ((0.17, 0.85, 0.2), (0.1, 1.08, -0.15), (0.14, -0.85, -0.2), (0.09, -0.8, 0.3),
                         (0.11, -1.12, 0.1)):
        mesh.polygon(ring(radius, 10), (x, y, 0), "sky")


@model("escape/truck", ground=0, reach=0.4)
def truck():
    mesh = Mesh()
    mesh.box((1.5, 0.45, 4.7), (0, 0.7, -0.05), "dark_grey", 0.03, cuts=(1, 1, 4))
    mesh.box((2.16, 1.8, 2.9), (0, 1.87, -1), "white", 0.06, cuts=(3, 3, 4))
    cab = [(0.48, 0.6), (0.95, 0.6), (1.1, 0.95), (1.9, 0.95), (2.05, 0.6), (2.36, 0.6), (2.36, 1.3), (2.25, 1.43),
           (1.82, 1.5), (1.55, 2.2), (1.42, 2.28), (0.48, 2.28)]
    mesh.extrude(cab, 1.95, (0, 0, 0), TRUCK_PAINT, 0.05, rot=(0, -90, 0), crease=50)
    with mesh.placed((0, 1.85, 1.69), (-21, 0, 0)):
        mesh.extrude(rounded(1.65, 0.58, 0.08), 0.02, (0, 0, 0), "dark_teal")
        mesh.polygon([(0.55, -0.29), (0.3, -0.29), (0.05, 0.29), (0.3, 0.29)], (0, 0, 0.014), "#5C9DB0")
    mesh.box((0.9, 0.46, 0.05), (0, 1.02, 2.36), "black", 0.02)
    for y in (0.88, 1.02, 1.16):
        mesh.box((0.86, 0.06, 0.04), (0, y, 2.39), "silver")
    for z in SIDES:
        mesh.box((2.1, 0.2, 0.2), (0, 0.6, z * 2.4), "steel", 0.05)
        mesh.box((0.4, 0.13, 0.02), (0, 0.6, z * 2.5), "yellow", 0)
    for side in SIDES:
        with mesh.placed(scale=(side, 1, 1)):
            _truck_side(mesh)
    root = Node("Truck", mesh).box_collider((2.2, 2.77, 5), (0, 1.385, 0))
    root.child("Driver", at=(-0.45, 1.85, 1))
    return root
