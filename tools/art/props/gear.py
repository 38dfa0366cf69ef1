"""What the player carries or is guided by, and the machine that sells drinks."""

from math import cos, sin

from kit import METAL, Mesh, Node, glowing, model, ring, star

from .common import FACE_UP, FORWARD, SIDES, bolt, can, rounded, solid


@model("gear/rope", strength=0)
def rope():
    """Three strands that hang 3 m from the origin."""
    mesh = Mesh()
    for strand, color in enumerate(("sand", "light_wood", "#C79A5B")):
        angles = [step * 0.9 + strand * 2.094 for step in range(61)]
        mesh.tube([(0.013 * cos(a), -0.05 * step, 0.013 * sin(a)) for step, a in enumerate(angles)], 0.014, color, 4,
                  crease=100)
    mesh.sphere((0.042, 0.05, 0.042), (0, -2.96, 0), "light_wood", 8, 4)
    return Node("Rope", mesh)


@model("gear/guide_arrow")
def guide_arrow():
    mesh = Mesh(glowing("orange", 0.45))
    outline = [(-0.05, -0.18), (0.05, -0.18), (0.05, 0.02), (0.13, 0.02), (0, 0.2), (-0.13, 0.02), (-0.05, 0.02)]
    arrow = mesh.extrude(outline, 0.055, (0, 0, 0), "yellow", 0.012, rot=FORWARD, crease=20)
    arrow.paint_faces(lambda _, normal: "rust" if abs(normal.y) < 0.5 else None)
    return Node("GuideArrow", mesh)


@model("gear/dynamite", reach=0.05)
def dynamite():
    mesh = Mesh()
    for x, z in ring(0.031, 3, 90):
        stick = mesh.cylinder(0.028, 0.24, (x, 0, z), "red", 8, bevel=0.005)
        stick.paint_faces(lambda _, normal: "cream" if abs(normal.y) > 0.9 else None)
    strap = [point for corner, center in enumerate(ring(0.031, 3, 90))
             for point in ring(0.031, 9, 30 + 120 * corner, center)[:4]]
    for y in (-0.065, 0.065):
        mesh.extrude(strap, 0.028, (0, y, 0), "black", rot=FORWARD)
    mesh.tube([(0, 0.11, 0), (0, 0.15, 0), (0.015, 0.175, 0), (0.04, 0.185, 0)], 0.005, "cream", 5)
    for turn in (0, 90):
        mesh.extrude(star(0.026, 0.011, 6), 0.005, (0.045, 0.187, 0), "yellow", rot=(0, turn, 0))
    root = solid("Dynamite", mesh)
    root.child("Fuse", at=(0.045, 0.187, 0))
    return root


@model("gear/glowstick")
def glowstick():
    mesh = Mesh(glowing("#58F56A", 0.7))
    mesh.lathe([(0, -0.12), (0.014, -0.113), (0.02, -0.095), (0.02, 0.08)], (0, 0, 0), "lime", 8)
    mesh.cylinder(0.024, 0.03, (0, 0.09, 0), "black", 8, bevel=0.005)
    mesh.torus(0.013, 0.005, (0, 0.115, 0), "black", 8, 4, rot=FORWARD)
    return Node("Glowstick", mesh).fitted_collider()


@model("gear/compass", reach=0.03)
def compass():
    mesh, needle = Mesh(METAL), Mesh()
    mesh.lathe([(0.08, 0), (0.09, 0.01), (0.09, 0.035), (0.078, 0.04), (0.074, 0.025)], (0, 0, 0), "brass", 16)
    mesh.polygon(ring(0.075, 16), (0, 0.027, 0), "paper", rot=FACE_UP)
    mesh.polygon(star(0.05, 0.016, 4), (0, 0.028, 0), "sand", rot=(-90, 45, 0))
    mesh.polygon(star(0.07, 0.016, 4), (0, 0.029, 0), "navy", rot=FACE_UP)
    mesh.torus(0.02, 0.005, (0, 0.02, 0.105), "brass", 10, 4)
    for end, color in zip(SIDES, ("white", "red")):
        needle.extrude([(-0.013, 0), (0.013, 0), (0, end * 0.062)], 0.004, (0, 0, 0), color, rot=FORWARD)
    needle.sphere(0.007, (0, 0.002, 0), "gold", 6, 4)
    root = solid("Compass", mesh)
    root.child("Needle", needle, at=(0, 0.034, 0), occludes=False)
    return root


@model("gear/energy_drink", reach=0.02)
def energy_drink():
    mesh = Mesh(METAL)
    can(mesh, (0, 0.08, 0), "blue")
    bolt(mesh, 0.09, (0, 0.08, -0.043), rot=(0, 180, 0))
    mesh.torus(0.011, 0.003, (0, 0.162, 0.008), "grey", 6, 3)
    return solid("EnergyDrink", mesh)


def _machine_front(mesh):
    """The frame round the shelves, the coin panel and the tray."""
    mesh.box((0.9, 0.34, 0.16), (0, 1.73, 0.24), "blue", 0.025)
    mesh.box((0.9, 0.66, 0.16), (0, 0.39, 0.24), "blue", 0.025, cuts=(3, 2, 1))
    mesh.box((0.07, 0.9, 0.15), (0.41, 1.14, 0.24), "blue", 0.02)
    mesh.box((0.23, 0.9, 0.15), (-0.33, 1.14, 0.24), "navy", 0.02)
    mesh.box((0.14, 0.08, 0.02), (-0.33, 1.42, 0.315), "lime", 0.005)
    mesh.box((0.1, 0.14, 0.02), (-0.33, 0.87, 0.315), "steel", 0.005)
    mesh.box((0.015, 0.08, 0.01), (-0.33, 0.87, 0.324), "black", 0)
    for row, color in enumerate(("red", "yellow", "green")):
        mesh.cylinder(0.032, 0.03, (-0.33, 1.28 - row * 0.1, 0.32), color, 8, rot=FORWARD)
    mesh.extrude(rounded(0.56, 0.24, 0.04), 0.01, (0, 0.48, 0.322), "black")
    mesh.box((0.6, 0.04, 0.2), (0, 0.34, 0.39), "steel", 0.012)


@model("gear/drinks_machine", ground=0, reach=0.2)
def drinks_machine():
    mesh = Mesh()
    mesh.box((0.9, 1.84, 0.58), (0, 0.98, -0.11), "blue", 0.025, cuts=(2, 4, 2))
    mesh.box((0.82, 0.08, 0.62), (0, 0.04, -0.04), "black")
    _machine_front(mesh)
    for side in SIDES:
        bolt(mesh, 0.9, (side * 0.435, 1.1, -0.1), rot=(0, side * 90, 0))
    for shelf, color in enumerate(("blue", "red", "green")):
        y = 0.75 + shelf * 0.27
        mesh.box((0.6, 0.02, 0.12), (0.08, y, 0.24), "steel", 0)
        for x in (-0.11, 0.08, 0.27):
            can(mesh, (x, y + 0.106, 0.245), color, 1.2)
    lit = glowing("cyan", 0.45)
    mesh.box((0.62, 0.86, 0.01), (0.08, 1.14, 0.183), "sky", 0, material=lit)
    mesh.extrude(rounded(0.76, 0.24, 0.05), 0.01, (0, 1.73, 0.322), "blue", material=lit)
    for x in (-0.2, 0, 0.2):
        bolt(mesh, 0.2, (x, 1.73, 0.33))
    root = Node("DrinksMachine", mesh).box_collider((0.9, 1.9, 0.72), (0, 0.95, -0.04))
    root.box_collider((0.6, 0.04, 0.2), (0, 0.34, 0.39))
    root.child("CanSpot", at=(0, 0.365, 0.41))
    return root
