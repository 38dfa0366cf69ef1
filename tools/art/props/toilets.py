"""The toilet at each of its levels. Its back stands at z = -0.36."""

from kit import METAL, Mesh, mix, model, ring

from .common import FORWARD, SIDES, rounded, solid

BOWL, OVAL = (0, 0, 0.1), (1, 1, 1.2)


def _bowl(mesh, color, seat, water="cyan"):
    profile = [(0.17, 0), (0.165, 0.04), (0.12, 0.1), (0.125, 0.19), (0.19, 0.29), (0.21, 0.4), (0.16, 0.4),
               (0.12, 0.3)]
    body = mesh.lathe(profile, BOWL, color, 14, caps=False, scale=OVAL)
    mesh.cylinder(0.135, 0.01, (0, 0.315, 0.1), water, 10, scale=OVAL)
    mesh.torus(0.185, 0.042, (0, 0.42, 0.1), seat, 14, scale=(1, 0.6, 1.2))
    mesh.box((0.22, 0.42, 0.28), (0, 0.21, -0.2), color, 0.04)
    return body


def _cistern(mesh, color, lid, lever):
    tank = mesh.box((0.46, 0.4, 0.2), (0, 0.62, -0.25), color, 0.035, cuts=(2, 2, 1))
    mesh.box((0.5, 0.05, 0.23), (0, 0.835, -0.245), lid, 0.018)
    mesh.box((0.1, 0.025, 0.03), (0.15, 0.75, -0.135), lever, 0.008, rot=(0, 0, -10))
    return tank


def _toilet(mesh):
    root, clog = solid("Toilet", mesh), Mesh()
    clog.sphere((0.165, 0.09, 0.2), (0, 0.41, 0.1), "dirt", 10, 4)
    for seed, (x, z) in enumerate(ring(0.09, 5) + [(0, 0)]):
        clog.rock(0.055, (x, 0.51 - abs(x) / 2, z + 0.1), mix("dirt", "dark_dirt", seed % 3 / 2), seed, corners=9)
    clog.rod((0.02, 0.52, 0.12), (0.1, 0.92, 0.18), 0.013, "light_wood", 6)
    clog.lathe([(0.08, 0), (0.065, 0.05), (0.02, 0.085)], (0.02, 0.51, 0.12), "red", 10, rot=(8, 0, -11))
    root.child("Clog", clog, active=False, occludes=False)
    root.child("DirtParticles", at=(0, 0.46, 0.1), rot=(-90, 0, 0))
    return root


@model("cell/toilet_0", ground=0, reach=0.2)
def rusty():
    mesh = Mesh()
    _bowl(mesh, "steel", "wood", "#8FA860").paint(lambda point: mix("rust", "steel", point.y * 4 + point.x * 2))
    tank = _cistern(mesh, "steel", "iron", "rust")
    tank.paint(lambda point: mix("rust", "steel", (point.y - 0.42) * 4 + point.x * 2))
    for tilt, z in ((35, -0.146), (-30, -0.149)):
        mesh.box((0.15, 0.035, 0.004), (-0.09, 0.65, z), "sand", 0, rot=(0, 0, tilt))
    return _toilet(mesh)


@model("cell/toilet_1", ground=0, reach=0.2)
def porcelain():
    mesh = Mesh()
    _bowl(mesh, "porcelain", "white")
    _cistern(mesh, "porcelain", "white", "iron")
    mesh.cylinder(0.17, 0.025, (0, 0.61, -0.125), "sky", 14, bevel=0.008, rot=(86, 0, 0), scale=(1, 1, 1.1))
    return _toilet(mesh)


@model("cell/toilet_2", ground=0, reach=0.2)
def turbo():
    mesh = Mesh()
    _bowl(mesh, "navy", "white")
    mesh.extrude(rounded(0.4, 0.56, 0.09), 0.2, (0, 0.66, -0.25), "white", 0.025)
    mesh.cylinder(0.09, 0.02, (0, 0.77, -0.145), "navy", rot=FORWARD)
    mesh.cylinder(0.07, 0.02, (0, 0.77, -0.14), "cyan", rot=FORWARD)
    mesh.box((0.012, 0.07, 0.01), (-0.015, 0.79, -0.127), "red", 0, rot=(0, 0, 35))
    for button, color in enumerate(("lime", "yellow", "red")):
        mesh.cylinder(0.022, 0.02, ((1 - button) * 0.07, 0.6, -0.145), color, 8, rot=FORWARD)
    for side in SIDES:
        mesh.cylinder(0.055, 0.36, (side * 0.25, 0.62, -0.27), "cyan", 8, bevel=0.025)
        mesh.tube([(side * 0.25, 0.45, -0.27), (side * 0.24, 0.3, -0.27), (side * 0.1, 0.22, -0.25)], 0.022, "steel", 6)
    return _toilet(mesh)


@model("cell/toilet_3", ground=0, reach=0.2)
def golden():
    mesh = Mesh(METAL)
    _bowl(mesh, "gold", "red")
    _cistern(mesh, "gold", "gold", "white")
    mesh.box((0.3, 0.24, 0.05), (0, 0.6, -0.14), "red", 0.022)
    crown = [(-0.17, 0), (0.17, 0), (0.22, 0.18), (0.09, 0.09), (0, 0.24), (-0.09, 0.09), (-0.22, 0.18)]
    mesh.extrude(crown, 0.06, (0, 0.86, -0.26), "gold", 0.012)
    for x, y in crown[2::2]:
        mesh.sphere(0.028, (x, 0.86 + y, -0.26), "white", 6, 4)
    mesh.sphere(0.035, (0, 0.94, -0.23), "cyan", 4, 2, crease=20)
    for side in SIDES:
        arm = [(side * 0.22, 0.6, -0.2), (side * 0.27, 0.6, 0.05), (side * 0.26, 0.54, 0.13), (side * 0.19, 0.36, 0.12)]
        mesh.tube(arm, 0.025, "gold", 6)
    return _toilet(mesh)
