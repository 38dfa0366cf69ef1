"""What the warehouse sells for the cell, and the tag that names its price."""

import random

from kit import Mesh, glowing, mix, model, ring, shade, star

from .common import CORNERS, FORWARD, SIDES, bow, facing_up, mug, rounded, solid

CABINET_TOP = 0.7


def _piece(name):
    return model(f"furniture/{name}", ground=0, reach=0.18)


def _pot(mesh, color):
    mesh.lathe([(0.12, 0), (0.16, 0.22), (0.18, 0.22), (0.185, 0.29), (0.155, 0.29), (0.15, 0.25)], (0, 0, 0), color,
               caps=False)
    mesh.cylinder(0.155, 0.01, (0, 0.255, 0), "dark_dirt")


def _legs(mesh, width, depth, height):
    for x, z in CORNERS:
        mesh.tube([(x * width / 2, 0, z * depth / 2), (x * width * 0.44, height, z * depth * 0.44)], [0.016, 0.028],
                  "dark_wood", 6)


def _cabinet(mesh, color):
    mesh.box((0.42, 0.06, 0.36), (0, 0.03, 0), "dark_grey", 0)
    mesh.box((0.46, 0.6, 0.4), (0, 0.36, 0), color, 0.015, cuts=(1, 2, 1))
    mesh.box((0.5, 0.04, 0.44), (0, CABINET_TOP - 0.02, 0), "light_wood", cuts=(3, 1, 3))
    for height, y, knob in ((0.12, 0.57, 0), (0.38, 0.29, 0.14)):
        mesh.box((0.39, height, 0.02), (0, y, 0.205), mix(color, "white", 0.15), 0.008)
        mesh.sphere(0.02, (knob, y, 0.228), "brass", 6, 4)


@_piece("cactus")
def cactus():
    mesh = Mesh()
    _pot(mesh, "copper")
    rows = (0.8, 0.25), (1, 0.45), (1, 0.75), (0.7, 0.83), (0.1, 0.87)
    trunk = mesh.loft([[(x * size, y, z * size) for x, z in star(0.095, 0.072, 7)] for size, y in rows], "green")
    trunk.paint(lambda point: "dark_green" if point.xz.length < 0.075 and point.y < 0.8 else None)
    for side, y in zip(SIDES, (0.44, 0.54)):
        arm = [(side * x, y + rise, 0) for x, rise in ((0.05, 0), (0.15, 0.01), (0.2, 0.07), (0.2, 0.18), (0.2, 0.215))]
        mesh.tube(arm, [0.04, 0.045, 0.048, 0.045, 0.02], "green")
    for spine in range(14):
        (x, z), y = ring(0.09, 7, 90)[spine * 3 % 7], 0.36 + spine * 0.03
        mesh.tube([(x, y, z), (x * 1.4, y + 0.01, z * 1.4)], [0.006, 0], "cream", 3, caps=False)
    mesh.extrude(star(0.06, 0.032, 6), 0.02, (0, 0.875, 0.01), "pink", rot=(110, 0, 0))
    mesh.sphere(0.02, (0, 0.888, 0.015), "yellow", 6, 4)
    return solid("Cactus", mesh)


@_piece("palm")
def palm():
    mesh = Mesh()
    _pot(mesh, "blue")
    mesh.lathe([(0.04 + 0.012 * (i % 2), 0.25 + i * 0.06) for i in range(8)], (0, 0, 0), "wood", 7)
    spine = (0, 0, 0.008), (0.1, 0.13, 0.05), (0.22, 0.18, 0.075), (0.33, 0.15, 0.055), (0.42, 0.05, 0.003)
    leaf = [[(-half, y + half * 0.3, z), (0, y + 0.004, z), (half, y + half * 0.3, z), (0, y - 0.008, z)]
            for z, y, half in spine]
    for number in range(10):
        with mesh.placed((0, 0.65, 0), (-42 * (number % 2), number * 36, 0), 0.85 + 0.15 * (number % 2)):
            mesh.loft(leaf, "green").paint(lambda point: mix("dark_green", "#7CC444", (point.y - 0.6) * 2.6))
    return solid("Palm", mesh)


@_piece("coffee_maker")
def coffee_maker():
    mesh = Mesh()
    _cabinet(mesh, "teal")
    with mesh.placed((0.05, CABINET_TOP, 0)):
        mesh.box((0.24, 0.04, 0.3), (0, 0.02, 0), "black")
        mesh.box((0.24, 0.3, 0.11), (0, 0.18, -0.095), "red", 0.02)
        mesh.box((0.25, 0.11, 0.3), (0, 0.33, 0), "red", 0.03)
        mesh.cylinder(0.03, 0.02, (0, 0.33, 0.152), "white", 10, rot=FORWARD)
        mesh.cylinder(0.025, 0.05, (0, 0.255, 0.05), "steel", 8, top=0.06)
        jug = mesh.lathe([(0.06, 0.04), (0.082, 0.08), (0.075, 0.14), (0.05, 0.19), (0.058, 0.21)],
                         (0, 0, 0.05), "sky", 10)
        jug.paint_faces(lambda center, _: "dark_wood" if center.y < CABINET_TOP + 0.14 else None)
        with mesh.placed((0.07, 0.135, 0.08)):
            mesh.tube(bow(0.05, 110, -90, 5), 0.01, "black", 5)
    mug(mesh, (-0.15, CABINET_TOP, 0.1), "white", 0.9)
    return solid("CoffeeMaker", mesh)


@_piece("juicer")
def juicer():
    mesh = Mesh()
    _cabinet(mesh, "cream")
    with mesh.placed((0.06, CABINET_TOP, -0.02)):
        mesh.cylinder(0.115, 0.14, (0, 0.07, 0), "lime", 10, top=0.08, bevel=0.015)
        mesh.cylinder(0.028, 0.03, (0, 0.07, 0.095), "white", 8, rot=(76, 0, 0))
        jug = mesh.lathe([(0.06, 0.14), (0.085, 0.3), (0.095, 0.37)], (0, 0, 0), "#C9EAF5", 10)
        jug.paint_faces(lambda center, _: "orange" if center.y < CABINET_TOP + 0.3 else None)
        mesh.lathe([(0.1, 0.37), (0.1, 0.39), (0.03, 0.4), (0.03, 0.425)], (0, 0, 0), "dark_green", 10)
        with mesh.placed((0.075, 0.27, 0)):
            mesh.tube(bow(0.07, 80, -100, 5), 0.012, "dark_green", 5)
    for x, z in ((-0.15, 0.12), (-0.17, 0.01)):
        mesh.sphere(0.048, (x, CABINET_TOP + 0.046, z), "orange", 8, 5)
    return solid("Juicer", mesh)


@_piece("armchair")
def armchair():
    mesh, cloth = Mesh(), "#B8403C"
    _legs(mesh, 0.66, 0.58, 0.14)
    mesh.box((0.74, 0.2, 0.68), (0, 0.22, 0), shade(cloth, 0.7), 0.04)
    mesh.box((0.52, 0.14, 0.58), (0, 0.38, 0.08), cloth, 0.05, cuts=(2, 1, 2))
    with mesh.placed((0, 0.64, -0.27), (-8, 0, 0)):
        mesh.extrude(rounded(0.68, 0.7, 0.16), 0.18, (0, 0, 0), cloth, 0.05)
        for x, y in ring(0.15, 3, 90):
            mesh.sphere(0.018, (x, y + 0.1, 0.09), "dark_red", 6, 3)
    for side in SIDES:
        mesh.box((0.13, 0.3, 0.64), (side * 0.32, 0.4, 0.02), cloth, 0.03)
        mesh.cylinder(0.09, 0.68, (side * 0.335, 0.56, 0.02), cloth, 10, bevel=0.025, rot=FORWARD)
    mesh.box((0.26, 0.26, 0.09), (0.08, 0.56, -0.1), "yellow", 0.04, rot=(-22, -12, 12))
    return solid("Armchair", mesh)


@_piece("television")
def television():
    mesh = Mesh()
    _legs(mesh, 0.6, 0.38, 0.36)
    mesh.box((0.7, 0.5, 0.42), (0, 0.6, 0), "wood", 0.035, cuts=(2, 2, 1))
    mesh.extrude(rounded(0.63, 0.43, 0.03), 0.02, (0, 0.6, 0.21), "cream")
    mesh.extrude(rounded(0.48, 0.38, 0.05), 0.02, (0.06, 0.6, 0.218), "black")
    for bar, color in enumerate(("white", "yellow", "cyan", "green", "red", "blue")):
        mesh.box((0.07, 0.31, 0.004), (0.235 - bar * 0.07, 0.6, 0.231), color, 0, material=glowing("white", 0.08))
    for y in (0.73, 0.64):
        mesh.cylinder(0.03, 0.03, (-0.245, y, 0.23), "dark_grey", 8, rot=FORWARD)
    for y in (0.46, 0.5, 0.54):
        mesh.box((0.08, 0.014, 0.01), (-0.245, y, 0.222), "dark_wood", 0)
    mesh.sphere((0.06, 0.04, 0.06), (0, 0.85, 0), "dark_grey", 8, 4)
    for side in SIDES:
        mesh.rod((0, 0.86, 0), (side * 0.18, 1.14, 0), 0.007, "steel", 5)
        mesh.sphere(0.017, (side * 0.18, 1.14, 0), "red", 6, 4)
    return solid("Television", mesh)


def _books(mesh, y, dice):
    x = 0.31
    for color in dice.sample(("red", "blue", "green", "yellow", "purple", "teal", "orange"), dice.randint(6, 7)):
        width, height = dice.uniform(0.055, 0.075), dice.uniform(0.21, 0.3)
        mesh.box((width - 0.005, height, 0.2), (x - width / 2, y + height / 2, 0.03), color, 0)
        mesh.box((width - 0.015, 0.03, 0.004), (x - width / 2, y + height * 0.72, 0.132), "cream", 0)
        x -= width
    mesh.box((0.05, 0.25, 0.2), (x - 0.07, y + 0.126, 0.03), "cream", 0, rot=(0, 0, -20))


@_piece("bookshelf")
def bookshelf():
    mesh, dice = Mesh(), random.Random(5)
    mesh.box((0.68, 1.2, 0.02), (0, 0.62, -0.14), "dark_wood", 0, cuts=(2, 6, 1))
    mesh.box((0.78, 0.05, 0.34), (0, 1.245, 0), "wood")
    for side in SIDES:
        mesh.box((0.04, 1.22, 0.3), (side * 0.345, 0.61, 0), "wood", cuts=(1, 3, 1))
    for y in (0.08, 0.46, 0.84):
        mesh.box((0.66, 0.04, 0.28), (0, y, 0), "light_wood", 0.008)
        _books(mesh, y + 0.02, dice)
    return solid("Bookshelf", mesh)


@_piece("floor_lamp")
def floor_lamp():
    mesh = Mesh()
    stem = [(0.17, 0), (0.17, 0.025), (0.05, 0.06), (0.018, 0.12), (0.018, 0.66), (0.04, 0.7), (0.018, 0.74),
            (0.018, 1.3)]
    mesh.lathe(stem, (0, 0, 0), "brass", 10)
    cloth = [(0.24, 1.16), (0.23, 1.19), (0.14, 1.47), (0.13, 1.5), (0.12, 1.5), (0.23, 1.16), (0.24, 1.16)]
    lampshade = mesh.lathe(cloth, (0, 0, 0), "sand", caps=False, material=glowing("#FFB45C", 0.45))
    lampshade.paint_faces(lambda center, _: "dark_red" if abs(center.y - 1.33) > 0.14 else None)
    mesh.sphere(0.05, (0, 1.33, 0), "white", 8, 4)
    mesh.rod((0.08, 1.3, 0.04), (0.08, 1.03, 0.04), 0.004, "brass", 4)
    mesh.sphere(0.015, (0.08, 1.02, 0.04), "brass", 6, 4)
    root = solid("FloorLamp", mesh)
    root.child("Bulb", at=(0, 1.33, 0))
    return root


@_piece("radio")
def radio():
    mesh = Mesh()
    _cabinet(mesh, "wood")
    with mesh.placed((0, CABINET_TOP + 0.125, 0)):
        mesh.extrude(rounded(0.42, 0.25, 0.05), 0.16, (0, 0, 0), "cyan", 0.015)
        mesh.cylinder(0.088, 0.012, (0.09, 0, 0.082), "cream", rot=FORWARD)
        for y, width in ((-0.045, 0.11), (-0.015, 0.15), (0.015, 0.15), (0.045, 0.11)):
            mesh.box((width, 0.014, 0.004), (0.09, y, 0.09), "dark_teal", 0)
        mesh.box((0.15, 0.06, 0.012), (-0.1, 0.045, 0.082), "paper", 0)
        mesh.box((0.008, 0.05, 0.004), (-0.12, 0.045, 0.09), "red", 0)
        for x in (-0.06, -0.14):
            mesh.cylinder(0.025, 0.03, (x, -0.045, 0.09), "black", 8, rot=FORWARD)
        mesh.tube([(-0.11, 0.12, 0), (-0.09, 0.17, 0), (0.09, 0.17, 0), (0.11, 0.12, 0)], 0.011, "dark_grey", 6)
        mesh.rod((-0.16, 0.11, -0.04), (-0.23, 0.38, -0.04), 0.006, "steel", 5)
    return solid("Radio", mesh)


@_piece("mini_fridge")
def mini_fridge():
    mesh, enamel = Mesh(), "#8FD8C4"
    mesh.box((0.44, 0.05, 0.4), (0, 0.025, 0), "dark_grey", 0)
    mesh.box((0.52, 0.74, 0.44), (0, 0.41, -0.02), enamel, 0.04, cuts=(2, 2, 2)).paint_faces(facing_up("white"))
    for height, y in ((0.21, 0.665), (0.49, 0.3)):
        mesh.box((0.51, height, 0.07), (0, y, 0.225), enamel, 0.025)
        mesh.box((0.03, height * 0.45, 0.04), (0.19, y + height * 0.08, 0.275), "silver")
    for turn in (0, 60, 120):
        mesh.box((0.014, 0.12, 0.006), (-0.05, 0.665, 0.262), "blue", 0, rot=(0, 0, turn))
    mesh.box((0.13, 0.16, 0.003), (-0.08, 0.36, 0.262), "paper", 0, rot=(0, 0, 8))
    mesh.sphere(0.017, (-0.088, 0.42, 0.265), "red", 6, 4)
    root = solid("MiniFridge", mesh)
    root.child("FoodSpot", at=(0, 0.78, 0))
    return root


@model("furniture/price_tag", ground=0, reach=0.06)
def price_tag():
    mesh = Mesh()
    mesh.box((0.2, 0.025, 0.12), (0, 0.0125, 0), "dark_grey", 0.008)
    mesh.rod((0, 0.02, -0.015), (0, 0.14, -0.015), 0.012, "steel", 6)
    outline = [(-0.19, -0.085), (0.13, -0.085), (0.21, -0.03), (0.21, 0.03), (0.13, 0.085), (-0.19, 0.085)]
    mesh.extrude(outline, 0.02, (0, 0.165, 0), "yellow", 0.005)
    mesh.polygon(rounded(0.3, 0.135, 0.015), (-0.025, 0.165, 0.012), "black")
    mesh.polygon(ring(0.014, 8), (0.17, 0.165, 0.012), "dark_grey")
    root = solid("PriceTag", mesh)
    root.child("Text", at=(-0.025, 0.165, 0.016))
    return root
