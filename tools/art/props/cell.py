"""The fixtures of the player's cell."""

import random

from kit import Mesh, Node, Vector, glowing, mix, model, ring, shade

from .common import CORNERS, FACE_UP, FORWARD, SIDES, rectangle, rounded, solid

BED_FRAME = "#4A5F96"
TILE_SIDE, TILE_DEPTH = 0.75, 0.125


def _berth(mesh, height, blanket):
    with mesh.placed((0, height, 0)):
        mesh.box((0.94, 0.06, 1.92), (0, 0, 0), BED_FRAME, 0.015, cuts=(2, 1, 3))
        mesh.box((0.86, 0.14, 1.84), (0, 0.1, 0), "cream", 0.04, cuts=(2, 1, 4))
        mesh.box((0.9, 0.15, 1.2), (0, 0.115, 0.28), blanket, 0.045, cuts=(2, 1, 3))
        mesh.box((0.91, 0.16, 0.14), (0, 0.115, 0.6), mix(blanket, "white", 0.35), 0.042)
        mesh.box((0.92, 0.165, 0.2), (0, 0.12, -0.34), "white", 0.045)
        mesh.box((0.56, 0.12, 0.34), (0, 0.22, -0.7), "white", 0.05, rot=(8, 4, 0))
        mesh.rod((-0.46, 0.36, -0.96), (0.46, 0.36, -0.96), 0.02, BED_FRAME, 6, caps=False)


@model("cell/bunk_bed", ground=0)
def bunk_bed():
    mesh = Mesh()
    for x, z in CORNERS:
        mesh.tube([(x * 0.46, y, z * 0.96) for y in (0, 0.2, 0.9, 1.8)], 0.036, BED_FRAME, caps=False)
        mesh.sphere(0.052, (x * 0.46, 1.82, z * 0.96), "steel", 8, 5)
    _berth(mesh, 0.42, "red")
    _berth(mesh, 1.34, "blue")
    for y in (0.76, 1.05, 1.7):
        mesh.rod((-0.46, y, 0.96), (0.46, y, 0.96), 0.02, BED_FRAME, 6, caps=False)
    root = Node("BunkBed", mesh).box_collider((1, 1.8, 2), (0, 0.9, 0))
    root.child("HiddenTool", at=(-0.33, 0.02, 0))
    return root


@model("cell/table", ground=0)
def table():
    mesh = Mesh()
    for plank, brightness in enumerate((0.95, 1.06, 0.88, 1)):
        mesh.box((1.3, 0.06, 0.175), (0, 0.75, (plank - 1.5) * 0.175), shade("light_wood", brightness * 0.85),
                 cuts=(3, 1, 1))
    mesh.box((1.14, 0.1, 0.56), (0, 0.67, 0), "wood", cuts=(2, 1, 1))
    for x, z in CORNERS:
        mesh.box((0.08, 0.72, 0.08), (x * 0.55, 0.36, z * 0.26), "wood", cuts=(1, 2, 1))
    mesh.box((0.44, 0.075, 0.02), (0, 0.67, 0.285), "light_wood", 0.006)
    mesh.sphere(0.02, (0, 0.67, 0.305), "brass", 6, 4)
    root = solid("Table", mesh)
    # A spot for each find of a full pocket and more, for those that share a spot sink into each other.
    for spot in range(12):
        root.child(f"ItemSpot{spot}", at=((spot % 4 - 1.5) * 0.3, 0.86, (spot // 4 - 1) * 0.2))
    return root


@model("cell/stool", ground=0, reach=0.2)
def stool():
    mesh = Mesh()
    mesh.cylinder(0.21, 0.06, (0, 0.45, 0), "light_wood", 16, bevel=0.018)
    rungs = [(x, 0.17, z) for x, z in ring(0.17, 3, 90)]
    for leg, (x, z) in enumerate(ring(1, 3, 90)):
        path = [(x * spread, y, z * spread) for spread, y in ((0.2, 0), (0.16, 0.22), (0.12, 0.43))]
        mesh.tube(path, [0.024, 0.031, 0.027], "wood")
        mesh.rod(rungs[leg - 1], rungs[leg], 0.015, "wood", 6, caps=False)
    return solid("Stool", mesh)


def _fragment(outline):
    """A broken piece of tile round its own centre, and where that centre lies."""
    center = sum((Vector(point) for point in outline), Vector((0, 0))) / len(outline)
    mesh = Mesh()
    piece = mesh.extrude([Vector(point) - center for point in outline], TILE_DEPTH, (0, 0, 0), "tile", 0.008,
                         rot=FORWARD, crease=20)
    piece.paint_faces(lambda _, normal: shade("concrete", 0.7) if normal.y < 0.9 else None)
    return mesh, (center.x, -TILE_DEPTH / 2, center.y)


@model("cell/floor_tile", strength=0)
def floor_tile():
    size, center, half = (TILE_SIDE, TILE_DEPTH, TILE_SIDE), (0, -TILE_DEPTH / 2, 0), TILE_SIDE / 2
    whole = Mesh()
    slab = whole.box(size, center, "tile", 0.012, cuts=(4, 1, 4))
    slab.paint(lambda point: shade("tile", 0.55) if point.y < -0.005 else None)
    root = Node("FloorTile", layer="Ground").box_collider(size, center)
    root.child("Whole", whole)
    fragments = root.child("Fragments", active=False)
    impact = (0.04, -0.03)
    rims = [[(-0.08, half), (half, half), (half, 0.14)], [(half, 0.14), (half, -half), (0.2, -half)],
            [(0.2, -half), (-half, -half), (-half, -0.24)], [(-half, -0.24), (-half, 0.17)],
            [(-half, 0.17), (-half, half), (-0.08, half)]]
    for number, rim in enumerate(rims):
        mesh, at = _fragment([impact, *rim])
        # Small enough not to overlap its neighbours, which would fling them apart.
        fragments.child(f"Fragment{number}", mesh, at=at, layer="IgnoreRaycast").box_collider((0.17, 0.11, 0.17))
    return root


@model("cell/dirt_pile", reach=0.2)
def dirt_pile():
    mesh, dice = Mesh(), random.Random(4)
    profile = [(0.55, 0), (0.5, 0.1), (0.44, 0.24), (0.38, 0.38), (0.31, 0.5), (0.22, 0.6), (0.11, 0.66), (0, 0.68)]
    heap = mesh.lathe(profile, (0, 0, 0), "dirt", 14, caps=False, crease=25)
    heap.warp(lambda point: point + Vector([dice.uniform(-0.04, 0.04) * (point.y > 0) for _ in range(3)]))
    heap.paint(lambda point: mix("dark_dirt", "dirt", point.y * 1.6 + dice.uniform(0.1, 0.6)))
    for clod in range(28):
        radius, y = profile[clod // 4]
        size = 0.045 if clod % 5 == 0 else dice.uniform(0.06, 0.11)
        x, z = ring(radius + 0.025 - size * 0.7, 1, clod * 137)[0]
        color = "grey" if clod % 5 == 0 else shade("dirt", dice.uniform(0.7, 1.35))
        mesh.rock((size, size * 0.75, size), (x, y + 0.025, z), color, seed=clod, corners=12)
    return solid("DirtPile", mesh)


@model("cell/exclamation_mark")
def exclamation_mark():
    mesh = Mesh(glowing("red", 0.6))
    mesh.lathe([(0, 0.13), (0.028, 0.145), (0.065, 0.37), (0.045, 0.41), (0, 0.42)], (0, 0, 0), "red", 10)
    mesh.sphere(0.048, (0, 0.048, 0), "red")
    return Node("ExclamationMark", mesh)


@model("cell/mirror", reach=0.04)
def mirror():
    mesh = Mesh()
    mesh.extrude(rounded(0.5, 0.68, 0.07), 0.04, (0, 0, 0.02), "iron", 0.012)
    glass = mesh.polygon(rounded(0.42, 0.6, 0.04), (0, 0, 0.042), "sky")
    glass.paint(lambda point: mix("#6FA3C4", "#D5F0FA", 0.5 + point.y * 1.5))
    for low, width in ((-0.1, 0.09), (-0.17, 0.03)):
        streak = [(0.21, low), (0.21, low + width), (-0.21 + width, 0.38 + low), (-0.21, 0.38 + low)]
        mesh.polygon(streak, (0, 0, 0.045), "#EAF8FD")
    mesh.box((0.5, 0.025, 0.12), (0, -0.35, 0.06), "iron", 0.008)
    mesh.box((0.1, 0.035, 0.06), (0.13, -0.32, 0.08), "pink", 0.012)
    mesh.cylinder(0.025, 0.07, (-0.17, -0.303, 0.085), "yellow", 8, top=0.03)
    mesh.rod((-0.17, -0.3, 0.085), (-0.195, -0.2, 0.085), 0.006, "red", 5)
    mesh.box((0.022, 0.03, 0.012), (-0.187, -0.205, 0.085), "white", 0)
    return solid("Mirror", mesh)


@model("cell/letter", strength=0)
def letter():
    mesh = Mesh()
    mesh.box((0.28, 0.01, 0.19), (0, 0.005, 0), "paper", 0.003)
    with mesh.placed((0, 0.011, 0), FACE_UP):
        mesh.polygon([(-0.135, 0.09), (0.135, 0.09), (0, -0.03)], (0, 0, 0), shade("sand", 0.7))
        mesh.polygon([(-0.13, 0.09), (0.13, 0.09), (0, -0.02)], (0, 0, 0.001), "cream")
        for dash in range(7):
            mesh.polygon(rectangle(0.026, 0.012), ((dash - 3) * 0.038, -0.083, 0), "blue" if dash % 2 else "red")
    mesh.cylinder(0.024, 0.01, (0, 0.015, 0.015), "red", 9, bevel=0.003)
    return solid("Letter", mesh)


@model("cell/countdown_sign", reach=0.04)
def countdown_sign():
    mesh = Mesh()
    mesh.box((0.9, 0.42, 0.07), (0, 0, 0.035), "iron", 0.02)
    mesh.extrude(rounded(0.76, 0.32, 0.03), 0.01, (0, 0, 0.072), "black")
    for x, y in CORNERS:
        mesh.sphere(0.013, (x * 0.41, y * 0.17, 0.07), "steel", 6, 4)
    _hourglass(mesh, (0.29, 0, 0.078))
    root = solid("CountdownSign", mesh)
    # The digits count down to the guard's visit: an hourglass beside them, and no alarm-clock bells, so that
    # nobody reads them as the time of day.
    root.child("Text", at=(-0.06, 0, 0.082))
    return root


def _hourglass(mesh, at):
    x, y, z = at
    for cap in SIDES:
        mesh.polygon(rectangle(0.1, 0.022), (x, y + cap * 0.115, z), "brass")
    mesh.polygon([(-0.04, 0.1), (0.04, 0.1), (0, 0.008)], (x, y, z), "cream")
    mesh.polygon([(-0.012, -0.072), (0.012, -0.072), (0, -0.008)], (x, y, z), "sand")
    mesh.polygon([(-0.04, -0.1), (0.04, -0.1), (0.012, -0.072), (-0.012, -0.072)], (x, y, z), "sand")
    for side in SIDES:
        mesh.polygon(rectangle(0.01, 0.21), (x + side * 0.048, y, z), "brass")
