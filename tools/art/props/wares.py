"""What the inmates hold out through their bars: a model for every level of every upgrade."""

from kit import METAL, Mesh, model, ring, shade, star

from .common import CORNERS, FORWARD, SIDES, SIDEWAYS, above, bolt, bow, mug, rounded, solid


def _ware(name):
    return model(f"wares/{name}", reach=0.07, strength=0.7)


def _buckled_strap(mesh, x, top, length, z):
    mesh.box((0.026, length, 0.008), (x, top - length / 2, z), "dark_wood", 0)
    mesh.box((0.038, 0.028, 0.014), (x, top - length * 0.75, z), "gold", 0.004)


def _rucksack(mesh, height, color, trim):
    mesh.extrude(rounded(0.27, height, 0.07), 0.16, (0, height / 2, 0), color, 0.03)
    mesh.box((0.19, 0.12, 0.06), (0, 0.095, 0.095), trim, 0.02)
    mesh.box((0.14, 0.008, 0.006), (0, 0.125, 0.126), "silver", 0)
    for side in SIDES:
        mesh.box((0.05, 0.12, 0.1), (side * 0.15, 0.1, 0), trim, 0.018)
        with mesh.placed((side * 0.07, height / 2, -0.07), (0, 90, 0), (0.6, 1, 2)):
            mesh.tube(bow(height * 0.38, -90, 90), 0.01, "dark_grey", 4)


@_ware("backpack_0")
def sack():
    mesh = Mesh()
    mesh.lathe([(0.07, 0), (0.12, 0.04), (0.125, 0.11), (0.09, 0.19), (0.035, 0.24), (0.07, 0.3), (0.03, 0.285)],
               (0, 0, 0), "#C4A26B", 9)
    mesh.torus(0.04, 0.011, (0, 0.24, 0), "dark_wood", 8, 4)
    mesh.tube([(0.02, 0.24, 0.04), (0.05, 0.21, 0.075), (0.06, 0.16, 0.1)], 0.007, "dark_wood", 4)
    mesh.box((0.07, 0.06, 0.016), (-0.01, 0.085, 0.118), "teal", 0.004, rot=(0, 0, 12))
    return solid("Sack", mesh)


@_ware("backpack_1")
def satchel():
    mesh = Mesh()
    mesh.box((0.3, 0.21, 0.1), (0, 0.105, 0), "leather", 0.025)
    mesh.box((0.31, 0.12, 0.116), (0, 0.16, 0.002), "wood", 0.022)
    for side in SIDES:
        _buckled_strap(mesh, side * 0.08, 0.195, 0.14, 0.062)
    with mesh.placed((0, 0.19, 0), scale=(1, 1, 2)):
        mesh.tube(bow(0.145, 0, 180, 8), 0.009, "dark_wood", 4)
    return solid("Satchel", mesh)


@_ware("backpack_2")
def school_bag():
    mesh = Mesh()
    _rucksack(mesh, 0.33, "blue", "yellow")
    mesh.extrude(star(0.045, 0.021), 0.008, (0, 0.23, 0.082), "white")
    with mesh.placed((0, 0.325, 0)):
        mesh.tube(bow(0.04, 0, 180), 0.009, "yellow", 5)
    return solid("SchoolBag", mesh)


@_ware("backpack_3")
def hiking_pack():
    mesh = Mesh()
    _rucksack(mesh, 0.38, "red", "dark_red")
    mesh.box((0.275, 0.12, 0.18), (0, 0.325, 0.003), "orange", 0.03)
    mesh.cylinder(0.055, 0.36, (0, 0.435, 0), "green", 10, bevel=0.012, rot=SIDEWAYS)
    for side in SIDES:
        _buckled_strap(mesh, side * 0.07, 0.35, 0.16, 0.094)
        mesh.cylinder(0.059, 0.024, (side * 0.07, 0.435, 0), "dark_wood", 10, rot=SIDEWAYS)
    return solid("HikingPack", mesh)


@_ware("energy_0")
def chocolate():
    mesh = Mesh()
    mesh.box((0.14, 0.25, 0.016), (0, 0.125, 0), shade("dark_wood", 0.7), 0.003)
    for x, y in CORNERS:
        mesh.box((0.06, 0.042, 0.032), (x * 0.034, 0.2 + y * 0.024, 0), "dark_wood", 0.008, crease=20)
    mesh.box((0.152, 0.03, 0.04), (0, 0.148, 0), "silver", 0.005, rot=(0, 0, 6))
    mesh.box((0.15, 0.14, 0.036), (0, 0.07, 0), "red", 0.006)
    bolt(mesh, 0.1, (0, 0.07, 0.018))
    return solid("Chocolate", mesh)


def _jar(mesh, radius, height, color, label, lid):
    mesh.cylinder(radius, height, (0, height / 2, 0), color, 14, bevel=radius * 0.2)
    mesh.cylinder(radius + 0.002, height * 0.6, (0, height * 0.48, 0), label, 14)
    mesh.cylinder(radius * 0.82, 0.045, (0, height + 0.02, 0), lid, 14, bevel=0.006)
    bolt(mesh, height * 0.52, (0, height * 0.48, radius))


@_ware("energy_1")
def vitamins():
    mesh = Mesh()
    _jar(mesh, 0.065, 0.17, "orange", "dark_green", "white")
    for x, z, turn in ((0.09, 0.06, 30), (-0.08, 0.08, -50)):
        with mesh.placed((x, 0.015, z), (90, turn, 0)):
            for end, color in zip(SIDES, ("white", "red")):
                mesh.lathe([(0.015, 0), (0.015, end * 0.022), (0, end * 0.034)], (0, 0, 0), color, 7)
    return solid("Vitamins", mesh)


@_ware("energy_2")
def protein():
    mesh = Mesh()
    _jar(mesh, 0.11, 0.25, "black", "purple", "yellow")
    return solid("Protein", mesh)


@_ware("energy_3")
def battery():
    mesh = Mesh(METAL)
    mesh.box((0.3, 0.19, 0.17), (0, 0.095, 0), "green", 0.015)
    mesh.box((0.315, 0.045, 0.185), (0, 0.2, 0), "black")
    bolt(mesh, 0.15, (0, 0.095, 0.085))
    for side, color in zip(SIDES, ("red", "blue")):
        mesh.cylinder(0.032, 0.02, (side * 0.1, 0.23, 0), color, 8)
        mesh.cylinder(0.017, 0.04, (side * 0.1, 0.255, 0), "gold", 8)
        mesh.box((0.05, 0.014, 0.004), (side * 0.095, 0.11, 0.086), "white", 0)
    mesh.box((0.014, 0.05, 0.005), (-0.095, 0.11, 0.086), "white", 0)
    return solid("Battery", mesh)


@_ware("refill")
def refill():
    mesh = Mesh()
    mug(mesh, (0, 0, 0), "red", 1.8)
    bolt(mesh, 0.11, (0, 0.095, 0.078))
    for x in (-0.025, 0.025):
        steam = [(x + sway, 0.19 + step * 0.028, 0) for step, sway in enumerate((0, 0.012, -0.006, 0.008))]
        mesh.tube(steam, [0.003, 0.01, 0.008, 0], "white", 5)
    return solid("Refill", mesh)


def _pair(name, shoe, **options):
    """Two of what `shoe` makes, which is a right shoe."""
    mesh = Mesh(**options)
    for side in SIDES:
        with mesh.placed((side * 0.068, 0, 0), (0, side * 7, 0), (side, 1, 1)):
            shoe(mesh)
    return solid(name, mesh)


def _sole(mesh, color):
    mesh.extrude(rounded(0.11, 0.28, 0.045), 0.028, (0, 0.014, 0), color, 0.006, rot=FORWARD)


def _laced_shoe(mesh, color, sole, height):
    _sole(mesh, sole)
    arches = [(-0.125, 0.03, 0.07), (-0.09, 0.05, 0.09), (-0.01, 0.051, 0.09),
              (0.075, 0.051, 0.052), (0.115, 0.04, 0.036), (0.133, 0.02, 0.01)]
    loops = [[(x * half, 0.026 + y * rise, z) for x, y, _ in bow(1, 0, 180)] for z, half, rise in arches]
    upper = mesh.loft(loops, color)
    upper.paint_faces(lambda center, _: sole if center.z > 0.08 else None)
    mesh.cylinder(0.046, height - 0.04, (0, height / 2 + 0.02, -0.07), color, 10, scale=(1, 1, 1.2))
    mesh.torus(0.04, 0.011, (0, height, -0.07), sole, 10, 4, scale=(1, 1, 1.2))
    mesh.cylinder(0.036, 0.004, (0, height + 0.002, -0.07), "black", 10, scale=(1, 1, 1.2))
    for z in (0.005, 0.03, 0.055):
        mesh.box((0.05, 0.008, 0.01), (0, 0.11 - z * 0.44, z), "white", 0)


@_ware("shoes_0")
def slippers():
    def slipper(mesh):
        _sole(mesh, "cream")
        mesh.sphere((0.057, 0.048, 0.085), (0, 0.04, 0.055), "pink", 10, 5)
        mesh.sphere(0.012, (0, 0.055, 0.136), "red", 6, 3)
        for side in SIDES:
            mesh.sphere((0.015, 0.045, 0.01), (side * 0.025, 0.115, 0.04), "white", 6, 4, rot=(-15, 0, side * -14))
            mesh.sphere(0.008, (side * 0.022, 0.072, 0.105), "black", 6, 3)
    return _pair("Slippers", slipper)


@_ware("shoes_1")
def plimsolls():
    return _pair("Plimsolls", lambda mesh: _laced_shoe(mesh, "blue", "white", 0.118))


@_ware("shoes_2")
def high_tops():
    def high_top(mesh):
        _laced_shoe(mesh, "red", "yellow", 0.18)
        bolt(mesh, 0.09, (0.048, 0.11, -0.07), rot=(0, 90, 0))
    return _pair("HighTops", high_top)


@_ware("shoes_3")
def winged_boots():
    def boot(mesh):
        _laced_shoe(mesh, "gold", "white", 0.19)
        wing = [(0, 0), (0.07, 0), (0.1, 0.03), (0.075, 0.035), (0.13, 0.075), (0.09, 0.072), (0.14, 0.135),
                (0.03, 0.08)]
        mesh.extrude(wing, 0.012, (0.048, 0.11, -0.04), "white", rot=(0, 55, 0))
    return _pair("WingedBoots", boot, material=METAL)


@_ware("prices_0")
def handbook():
    mesh = Mesh()
    mesh.box((0.17, 0.225, 0.04), (0, 0.12, 0), "paper", 0)
    mesh.box((0.02, 0.24, 0.06), (0.085, 0.12, 0), "dark_green", 0.008)
    for side in SIDES:
        mesh.box((0.18, 0.24, 0.01), (0, 0.12, side * 0.024), "green", 0.003)
    for bar in range(3):
        height = 0.045 + bar * 0.04
        mesh.box((0.03, height, 0.004), (0.035 - bar * 0.042, 0.055 + height / 2, 0.03), "gold", 0)
    mesh.box((0.02, 0.04, 0.003), (-0.03, 0.25, 0), "red", 0)
    return solid("Handbook", mesh)


@_ware("prices_1")
def calculator():
    mesh = Mesh()
    mesh.box((0.18, 0.26, 0.035), (0, 0.13, 0), "dark_grey", 0.012)
    mesh.box((0.14, 0.05, 0.006), (0, 0.212, 0.018), "lime", 0)
    for x in (-0.05, -0.028, -0.006):
        mesh.box((0.012, 0.03, 0.002), (x, 0.212, 0.022), "dark_green", 0)
    for key in range(12):
        at = (0.05 - key % 3 * 0.05, 0.04 + key // 3 * 0.038, 0.02)
        mesh.box((0.038, 0.028, 0.014), at, "orange" if key % 3 == 2 else "white", 0)
    return solid("Calculator", mesh)


@_ware("prices_2")
def scales():
    mesh = Mesh(METAL)
    mesh.lathe([(0.08, 0), (0.075, 0.018), (0.015, 0.04), (0.01, 0.28), (0.022, 0.3), (0, 0.33)], (0, 0, 0),
               "brass", 10)
    mesh.rod((-0.14, 0.25, 0), (0.14, 0.29, 0), 0.009, "brass", 6)
    for side in SIDES:
        with mesh.placed((side * 0.135, 0.12 + side * 0.02, 0)):
            mesh.lathe([(0.025, -0.022), (0.065, 0), (0.058, 0), (0, -0.012)], (0, 0, 0), "gold", 10)
            for x, z in ring(0.058, 3):
                mesh.rod((x, 0, z), (0, 0.15, 0), 0.003, "dark_grey", 3, caps=False)
    mesh.rock(0.03, (-0.135, 0.115, 0), "red", corners=10)
    return solid("Scales", mesh)


@_ware("prices_3")
def briefcase():
    mesh = Mesh(METAL)
    mesh.box((0.36, 0.06, 0.24), (0, 0.03, 0), "dark_grey", 0.014)
    with mesh.placed((0, 0.055, -0.12), (-12, 0, 0)):
        mesh.box((0.36, 0.23, 0.035), (0, 0.115, -0.01), "dark_grey", 0.014)
        mesh.box((0.32, 0.19, 0.006), (0, 0.115, 0.008), "dark_red", 0)
    for bundle in range(6):
        at = ((bundle % 3 - 1) * 0.108, 0.07, (bundle // 3 - 0.5) * 0.1)
        mesh.box((0.1, 0.04, 0.09), at, "dark_green", 0).paint_faces(above(0.08, "#6FC45A"))
        mesh.box((0.025, 0.044, 0.094), at, "paper", 0)
    with mesh.placed((0, 0.03, 0.12), FORWARD):
        mesh.tube(bow(0.05, 0, 180), 0.01, "gold", 5)
    for side in SIDES:
        mesh.box((0.035, 0.03, 0.012), (side * 0.115, 0.04, 0.122), "gold", 0.003)
    return solid("Briefcase", mesh)
