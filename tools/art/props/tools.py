"""The dig tools, weakest first. The origin is the grip; the blade points along +Z, hollow side up."""

from kit import METAL, Mesh, mix, model, ring

from .common import FORWARD, SIDES, above, bolt, solid

SPADE = [(0, 0.9), (0.1, 1), (0.5, 0.95), (0.75, 0.7), (0.92, 0.3), (1, 0.03)]
SPOON = [(0, 0.15), (0.12, 0.62), (0.35, 0.97), (0.6, 1), (0.85, 0.68), (0.96, 0.35), (1, 0.08)]
TROWEL = [(0, 0.5), (0.14, 1), (0.45, 0.85), (0.75, 0.48), (1, 0.03)]


def _blade(mesh, outline, start, length, width, color, edge, scoop=0.0):
    """A hollow blade. `outline` pairs a share of the length with a share of the width."""
    across, loops = (-1, -0.7, -0.3, 0, 0.3, 0.7, 1), []
    for along, share in outline:
        half = width * share / 2
        top = [(u * half, width * (0.16 * (u * share) ** 2 - scoop * share * (1 - u * u))) for u in across]
        section = top + [(x, y - width * 0.045) for x, y in reversed(top)]
        loops.append([(x, y, start + along * length) for x, y in section])
    blade = mesh.loft(loops, color)
    return blade.paint(lambda point: mix(color, edge, ((point.z - start) / length - 0.4) * 2))


def _shaft(mesh, start, end, radius, color):
    mesh.rod((0, 0, start), (0, 0, end), radius, color)


def _socket(mesh, z, radius, color):
    mesh.tube([(0, 0, z - 0.08), (0, 0, z), (0, -0.002, z + 0.1)], [radius, radius * 1.1, radius * 0.2], color)


def _loop_handle(mesh, z, color, grip):
    for side in SIDES:
        mesh.tube([(0, 0, z + 0.01), (side * 0.05, 0, z - 0.04), (side * 0.055, 0, z - 0.115)], 0.012, color, 6)
    mesh.rod((-0.055, 0, z - 0.1), (0.055, 0, z - 0.1), 0.016, grip)


@model("tools/spoon", reach=0.03, strength=0.5)
def spoon():
    mesh = Mesh(METAL)
    _blade(mesh, SPOON, 0.13, 0.11, 0.075, "steel", "steel", scoop=0.2).paint(
        lambda point: mix("iron", "silver", (point.y + 0.017) * 45))
    path = [(0, 0, -0.07), (0, 0, -0.06), (0, 0.002, -0.035), (0, 0.02, 0.07), (0, 0.015, 0.11), (0, -0.012, 0.14)]
    handle = mesh.tube(path, [0.005, 0.013, 0.016, 0.007, 0.006, 0.008], "steel")
    handle.warp(lambda point: (point.x, point.y * 0.4, point.z))
    return solid("Spoon", mesh)


@model("tools/trowel", reach=0.05)
def trowel():
    mesh = Mesh(METAL)
    grip = [(0, -0.075), (0.016, -0.068), (0.023, -0.03), (0.017, 0.04), (0.021, 0.06)]
    mesh.lathe(grip, (0, 0, 0), "green", 10, rot=FORWARD)
    _shaft(mesh, 0.06, 0.078, 0.016, "brass")
    mesh.tube([(0, 0, 0.07), (0, 0, 0.13), (0, 0, 0.2)], [0.008, 0.008, 0.002], "iron", 6)
    _blade(mesh, TROWEL, 0.11, 0.2, 0.105, "rust", "steel")
    return solid("Trowel", mesh)


@model("tools/folding_shovel", reach=0.06)
def folding_shovel():
    mesh, olive = Mesh(METAL), "#6B7D3E"
    _shaft(mesh, -0.06, 0.22, 0.015, "dark_grey")
    _loop_handle(mesh, -0.06, olive, "black")
    mesh.cylinder(0.024, 0.055, (0, 0, 0.13), "orange", 8, bevel=0.005, rot=FORWARD)
    _socket(mesh, 0.24, 0.018, olive)
    mesh.rod((-0.032, 0, 0.2), (0.032, 0, 0.2), 0.011, "steel", 6)
    _blade(mesh, SPADE, 0.22, 0.2, 0.15, olive, "steel")
    return solid("FoldingShovel", mesh)


@model("tools/shovel", reach=0.06)
def shovel():
    mesh = Mesh(METAL)
    _shaft(mesh, -0.14, 0.3, 0.017, "light_wood")
    _loop_handle(mesh, -0.14, "red", "wood")
    _socket(mesh, 0.3, 0.021, "red")
    _blade(mesh, SPADE, 0.29, 0.27, 0.21, "red", "silver")
    for side in SIDES:
        mesh.rod((side * 0.02, 0, 0.29), (side * 0.098, 0.022, 0.29), 0.009, "dark_red", 6)
    return solid("Shovel", mesh)


@model("tools/power_spade", reach=0.06)
def power_spade():
    mesh = Mesh(METAL)
    _shaft(mesh, -0.1, 0.34, 0.018, "black")
    _loop_handle(mesh, -0.1, "yellow", "black")
    mesh.box((0.11, 0.09, 0.16), (0, 0, 0.15), "yellow", 0.022)
    bolt(mesh, 0.1, (0, 0.045, 0.15), "black", FORWARD)
    for side in SIDES:
        mesh.cylinder(0.028, 0.12, (side * 0.062, 0, 0.15), "dark_grey", 8, bevel=0.008, rot=FORWARD)
    for z in (0.245, 0.27, 0.295):
        mesh.torus(0.024, 0.007, (0, 0, z), "steel", 8, 4, rot=FORWARD)
    _socket(mesh, 0.35, 0.02, "iron")
    _blade(mesh, SPADE, 0.33, 0.28, 0.22, "blue", "silver")
    for side in SIDES:
        for z in (0.37, 0.41, 0.45):
            mesh.tube([(side * 0.095, 0.024, z), (side * 0.135, 0.04, z + 0.02)], [0.016, 0], "silver", 4)
    return solid("PowerSpade", mesh)


@model("tools/golden_shovel", reach=0.06)
def golden_shovel():
    mesh = Mesh(METAL)
    _shaft(mesh, -0.14, 0.3, 0.018, "purple")
    _loop_handle(mesh, -0.14, "gold", "white")
    for z in (-0.12, 0.08, 0.14):
        mesh.torus(0.019, 0.008, (0, 0, z), "gold", 8, 4, rot=FORWARD)
    _socket(mesh, 0.3, 0.023, "gold")
    _blade(mesh, SPADE, 0.3, 0.33, 0.26, "gold", "#FFF0A0")
    wing = [(0.01, -0.03), (0.07, -0.075), (0.075, -0.045), (0.125, -0.06), (0.115, -0.025), (0.17, -0.02),
            (0.12, 0.02), (0.01, 0.02)]
    for side in SIDES:
        mesh.extrude(wing, 0.016, (0, 0.012, 0.28), "white", rot=FORWARD, scale=(side, 1, 1))
    mesh.sphere((0.045, 0.03, 0.062), (0, 0.003, 0.46), "cyan", 6, 3, crease=10).paint_faces(above(0.025, "white"))
    for x, z in ring(0.085, 4, 45):
        mesh.sphere(0.018, (x, 0.012, 0.45 + z), "red", 4, 2, crease=10)
    return solid("GoldenShovel", mesh)
