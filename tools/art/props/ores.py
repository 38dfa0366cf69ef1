"""What lies in the dirt: each about 0.25 across, round its centre, and bright enough to be spotted."""

from kit import METAL, Material, Mesh, Vector, mix, model, ring, shade, star

from .common import FORWARD, SIDES, above, long_bone, rounded, solid


def _find(name):
    return model(f"ores/{name}", reach=0.06, strength=0.6)


def _sparkling(tint):
    return Mesh(Material("Gem", metallic=1, emission=shade(tint, 0.18)))


def _faceted(shape, dark, light):
    """Gives neighbouring facets different tones, as if each caught the light its own way."""
    shape.paint_faces(lambda _, normal: mix(dark, light, (normal.x * 2.3 + normal.y * 3.1 + normal.z * 1.7) % 1))


def _veined(name, rock, metal, seed):
    mesh = Mesh(METAL)
    mesh.rock((0.105, 0.09, 0.1), (0, 0, 0), rock, seed, corners=20)
    for nugget in range(9):
        height = 0.9 - nugget * 0.22
        x, z = ring((1 - height ** 2) ** 0.5, 1, nugget * 137 + seed * 40)[0]
        lump = mesh.rock(0.036 + nugget % 3 * 0.008, Vector((x, height, z)) * 0.08, metal, seed + nugget, corners=10)
        _faceted(lump, metal, mix(metal, "white", 0.2))
    return solid(name, mesh)


def _ingot(mesh, at, tint, turn=0):
    layers = (0.22, 0.1, 0), (0.23, 0.11, 0.008), (0.2, 0.08, 0.058), (0.185, 0.066, 0.065)
    with mesh.placed(at, (0, turn, 0)):
        mesh.loft([[(x, y, z) for x, z in rounded(length, width, 0.008)] for length, width, y in layers], tint,
                  crease=35)
        mesh.box((0.09, 0.003, 0.03), (0, 0.065, 0), shade(tint, 0.6), 0)


def _coin(mesh, at, rot, scale=1):
    with mesh.placed(at, rot, scale):
        rim = [(0.078, -0.01), (0.084, -0.017), (0.1, -0.014), (0.1, 0.014), (0.084, 0.017), (0.078, 0.01)]
        mesh.lathe(rim, (0, 0, 0), "gold", 14, caps=False, rot=FORWARD, crease=35)
        mesh.cylinder(0.079, 0.02, (0, 0, 0), "#D98C14", 14, rot=FORWARD)
        mesh.extrude(star(0.062, 0.028), 0.034, (0, 0, 0), "#FFDD66")


@_find("stone")
def stone():
    mesh = Mesh()
    _faceted(mesh.rock((0.125, 0.09, 0.105), (0, 0, 0), "grey", 3, corners=22), "#9EA2AA", "light_grey")
    mesh.rock(0.045, (0.09, -0.04, 0.07), "light_grey", 5, corners=10)
    return solid("Stone", mesh)


@_find("coal")
def coal():
    mesh = _sparkling("dark_grey")
    for seed, (radius, at) in enumerate(((0.095, (0, 0.01, 0)), (0.06, (0.08, -0.03, 0.04)),
                                         (0.055, (-0.08, -0.03, 0.03)))):
        _faceted(mesh.rock(radius, at, "black", seed + 7, corners=14), "#101118", "#4E5873")
    return solid("Coal", mesh)


@_find("bone")
def bone():
    mesh = Mesh()
    long_bone(mesh, 0.28, (0, 0, 0), (40, 0, 15))
    return solid("Bone", mesh)


@_find("old_boot")
def old_boot():
    mesh, hide = Mesh(), "#C99A55"
    mesh.box((0.105, 0.025, 0.25), (0, -0.085, 0), "dark_grey")
    mesh.box((0.1, 0.025, 0.08), (0, -0.105, -0.08), "dark_grey", 0.006)
    mesh.sphere((0.056, 0.052, 0.1), (0, -0.05, 0.035), hide)
    leg = mesh.lathe([(0.05, -0.08), (0.047, 0.06), (0.06, 0.075), (0.06, 0.1), (0.045, 0.1), (0.04, 0.05)],
                     (0, 0, -0.065), hide, 10, scale=(1, 1, 1.15))
    leg.paint_faces(above(0.07, "cream"))
    leg.paint_faces(lambda center, _: "black" if (center - Vector((0, 0.06, -0.065))).length < 0.05 else None)
    for y, z in ((0.005, 0.03), (0.018, 0), (0.045, -0.008)):
        mesh.rod((-0.028, y - 0.004, z), (0.028, y + 0.004, z), 0.006, "red", 5)
    return solid("OldBoot", mesh)


@_find("copper")
def copper():
    return _veined("Copper", "#5FA394", "copper", 1)


@_find("iron")
def iron():
    return _veined("Iron", "#B5654A", "steel", 2)


@_find("silver")
def silver():
    mesh = _sparkling("#8FA0B8")
    _ingot(mesh, (0, -0.033, 0), "#C4CEDC")
    return solid("Silver", mesh)


@_find("gold")
def gold():
    mesh = _sparkling("orange")
    for side in SIDES:
        _ingot(mesh, (0, -0.065, side * 0.057), "gold")
    _ingot(mesh, (0, 0, 0), "gold", 20)
    return solid("Gold", mesh)


@_find("ruby")
def ruby():
    mesh = _sparkling("red")
    mesh.rock((0.085, 0.04, 0.08), (0, -0.085, 0), "grey", 2, corners=12)
    for size, rot in ((1, (0, 0, 5)), (0.75, (10, 0, -40)), (0.7, (-10, 0, 45)), (0.55, (50, 0, 0)),
                      (0.6, (-45, 20, 0))):
        crystal = mesh.lathe([(0.025, 0), (0.048, 0.15), (0, 0.22)], (0, -0.09, 0), "red", 6, rot=rot, scale=size,
                             crease=10)
        _faceted(crystal, "#A80C2C", "#FF4560")
    return solid("Ruby", mesh)


@_find("diamond")
def diamond():
    mesh = _sparkling("cyan")
    girdles = (0.07, 0.085, 22.5), (0.13, 0.03, 0), (0.065, -0.05, 22.5)
    points = [(x, y, z) for radius, y, turn in girdles for x, z in ring(radius, 8, turn)]
    _faceted(mesh.hull(points + [(0, -0.11, 0)], "cyan", crease=3), "#2FA8E0", "#D5F8FF")
    return solid("Diamond", mesh)


@_find("coin")
def coin():
    mesh = _sparkling("orange")
    _coin(mesh, (0, 0, 0), (0, 0, 0))
    return solid("Coin", mesh)


@_find("coin_pouch")
def coin_pouch():
    mesh = Mesh(METAL)
    profile = [(0.06, -0.12), (0.11, -0.085), (0.115, -0.03), (0.085, 0.025), (0.045, 0.06), (0.075, 0.1), (0.04, 0.09)]
    mesh.lathe(profile, (0, 0, 0), "purple", 10)
    mesh.torus(0.048, 0.01, (0, 0.058, 0), "sand", 10, 4)
    _coin(mesh, (0, -0.04, 0.11), (-5, 0, 0), 0.48)
    for side in SIDES:
        _coin(mesh, (side * 0.022, 0.11, side * 0.012), (side * 15, side * 25, 0), 0.36)
    return solid("CoinPouch", mesh)
