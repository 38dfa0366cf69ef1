"""The food, each standing on its foot."""

from kit import Mesh, Vector, arc, mix, model, ring

from .common import FACE_UP, FORWARD, SIDES, solid

CRUST = "#C98236"


def _dish(name):
    return model(f"food/{name}", ground=0, reach=0.06, strength=0.6)


@_dish("bread")
def bread():
    mesh = Mesh()
    profile = [(0, -0.16), (0.04, -0.145), (0.067, -0.1), (0.075, 0), (0.067, 0.1), (0.04, 0.145), (0, 0.16)]
    loaf = mesh.lathe(profile, (0, 0.04, 0), CRUST, 10, rot=(0, 0, 90))
    loaf.warp(lambda point: (point.x, max(0, point.y), point.z))
    loaf.paint(lambda point: mix("sand", CRUST, point.y * 16))
    for x in (-0.07, 0, 0.07):
        mesh.sphere((0.014, 0.02, 0.052), (x, 0.097 - abs(x) * 0.08, 0), "cream", 6, 4, rot=(0, 25, 0))
    return solid("Bread", mesh)


@_dish("apple")
def apple():
    mesh = Mesh()
    profile = [(0, 0.008), (0.03, 0), (0.056, 0.025), (0.072, 0.07), (0.064, 0.108), (0.04, 0.127), (0.016, 0.123),
               (0, 0.11)]
    mesh.lathe(profile, (0, 0, 0), "red").paint(lambda point: mix("red", "orange", point.x * 8 - point.y * 2))
    mesh.tube([(0, 0.11, 0), (0.002, 0.14, 0), (0.012, 0.16, 0)], 0.005, "dark_wood", 5)
    mesh.sphere((0.032, 0.005, 0.017), (-0.028, 0.147, 0), "green", 6, 4, rot=(25, 0, -25))
    return solid("Apple", mesh)


@_dish("cheese")
def cheese():
    mesh, hole = Mesh(), "#C98A1B"
    mesh.extrude([(0, 0.12)] + arc(0.22, 245, 295, 5, (0, 0.12)), 0.1, (0, 0.05, 0), "yellow", 0.006, rot=FORWARD,
                 crease=30).paint_faces(lambda _, normal: "red" if normal.z < -0.6 else None)
    for radius, x, z in ((0.02, 0.025, -0.045), (0.013, -0.035, -0.06), (0.013, -0.005, 0.03)):
        mesh.polygon(ring(radius, 8), (x, 0.101, z), hole, rot=FACE_UP)
    for side in SIDES:
        with mesh.placed((0, 0, 0.12), (0, side * 65, 0)):
            for radius, along, y in ((0.022, 0.16, 0.06), (0.015, 0.1, 0.03), (0.013, 0.055, 0.068)):
                mesh.polygon(ring(radius, 8), (side * along, y, 0.001), hole)
    return solid("Cheese", mesh)


@_dish("drumstick")
def drumstick():
    mesh = Mesh()
    profile = [(0, -0.13), (0.04, -0.118), (0.064, -0.075), (0.06, -0.025), (0.033, 0.025), (0.022, 0.055)]
    meat = mesh.lathe(profile, (0, 0.062, 0), CRUST, 10, rot=(0, 0, 90))
    meat.paint(lambda point: mix(CRUST, "rust", point.y * 6 + point.x * 3))
    mesh.rod((-0.04, 0.062, 0), (-0.115, 0.062, 0), 0.013, "bone", 6)
    for side in SIDES:
        mesh.sphere(0.02, (-0.12, 0.062 + side * 0.014, 0), "bone", 7, 4)
    return solid("Drumstick", mesh)


@_dish("burger")
def burger():
    mesh = Mesh()
    mesh.cylinder(0.088, 0.03, (0, 0.015, 0), "light_wood", bevel=0.01)
    mesh.cylinder(0.095, 0.03, (0, 0.044, 0), "dark_wood", bevel=0.01)
    mesh.box((0.16, 0.006, 0.16), (0, 0.062, 0), "yellow", 0, (2, 1, 2)).warp(
        lambda point: point - Vector((0, max(0, point.xz.length - 0.09) * 0.6, 0)))
    mesh.cylinder(0.085, 0.014, (0, 0.072, 0), "red")
    for x, z in ring(0.065, 7):
        mesh.sphere((0.038, 0.009, 0.038), (x, 0.083, z), "lime", 6, 2)
    mesh.lathe([(0.085, 0.086), (0.092, 0.1), (0.078, 0.128), (0.045, 0.147), (0, 0.152)], (0, 0, 0), CRUST)
    for radius, y, turn in ((0.025, 0.15, 0), (0.058, 0.139, 36)):
        for x, z in ring(radius, 5, turn):
            mesh.sphere((0.007, 0.004, 0.005), (x, y, z), "cream", 4, 2)
    return solid("Burger", mesh)


def _soup(name, bowl, broth, morsels):
    mesh = Mesh()
    profile = [(0.06, 0), (0.062, 0.012), (0.105, 0.04), (0.127, 0.08), (0.132, 0.1), (0.12, 0.1), (0.113, 0.07)]
    mesh.lathe(profile, (0, 0, 0), bowl, 14, caps=False).paint_faces(
        lambda center, _: "white" if center.y > 0.083 else None)
    mesh.lathe([(0.118, 0.078), (0.08, 0.08), (0, 0.081)], (0, 0, 0), broth, 14, caps=False)
    for number in range(8):
        x, z = ring(0.02 + number * 0.009, 1, number * 137)[0]
        mesh.rock((0.02, 0.011, 0.016), (x, 0.083, z), morsels[number % len(morsels)], number, corners=8)
    mesh.tube([(-0.05, 0.07, -0.03), (-0.11, 0.115, -0.06), (-0.16, 0.14, -0.085)], [0.006, 0.006, 0.011], "steel", 6)
    return solid(name, mesh)


@_dish("gruel")
def gruel():
    return _soup("Gruel", "iron", "#C4B58E", ["cream", "sand"])


@_dish("pea_soup")
def pea_soup():
    return _soup("PeaSoup", "orange", "#86B53F", ["dark_green", "lime", "pink"])


@_dish("tomato_soup")
def tomato_soup():
    return _soup("TomatoSoup", "blue", "red", ["cream", "green"])


@_dish("stew")
def stew():
    return _soup("Stew", "teal", "#A5622A", ["dark_wood", "orange", "yellow"])
