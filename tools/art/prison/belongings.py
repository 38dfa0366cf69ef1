"""What makes each inmate's cell his own.

The cell's bars are at z = 0 and its walls at x = -1.5, x = 1.5 and z = -3.95. The cot stands along -X.
"""

from prison import dressing, signs


def _above_cot(section):
    return section.placed((-1.5, 1.7, -2.35), 90)


def _opposite_cot(section, y):
    return section.placed((1.5, y, -2.0), -90)


def _in_corner(section, height):
    section.obstacle((0.9, height, 0.9), 1.0, -3.45)
    return section.placed((1.0, 0, -3.45))


def workshop(section):
    with _in_corner(section, 0.8) as mesh:
        dressing.crate(mesh, (0, 0, 0))
        dressing.toolbox(mesh, (0, 0.8, 0.1), "red")
    with _opposite_cot(section, 1.7) as mesh:
        signs.patch(mesh, 1.0, 0.7, (0, 0, 0.006), "blue")
        signs.stroke(mesh, [(0.4, 0.2), (-0.4, 0.2)], "white", out=0.012)
        signs.stroke(mesh, [(0.25, 0.2), (0.25, -0.2), (-0.1, -0.2), (-0.25, -0.05)], "white", out=0.012)
        signs.lettering(mesh, "X", 0.12, (-0.3, 0.03, 0.012), "yellow")
    with _above_cot(section) as mesh:
        signs.tally(mesh, 27)


def hoard(section):
    with _in_corner(section, 1.3) as mesh:
        dressing.carton(mesh, (0, 0, 0), (0.85, 0.6, 0.8))
        dressing.carton(mesh, (0.08, 0.6, -0.05), (0.6, 0.45, 0.6), "#B5834E")
        dressing.carton(mesh, (0, 1.05, -0.05), (0.4, 0.3, 0.4))
    with _opposite_cot(section, 1.4) as mesh:
        dressing.shelf(mesh, 1.0)
        for x, y in ((-0.2, 0), (-0.03, 0), (0.14, 0), (-0.11, 0.15), (0.06, 0.15)):
            mesh.cylinder(0.08, 0.145, (x, y + 0.075, 0.13), "white", 8)
    with _above_cot(section) as mesh:
        signs.noughts_and_crosses(mesh)


def gym(section):
    with _in_corner(section, 1.8) as mesh:
        mesh.rod((0, 1.8, 0), (0, 3, 0), 0.012, "black", 4)
        mesh.cylinder(0.24, 1.05, (0, 1.3, 0), "dark_red", 10, bevel=0.07)
        mesh.cylinder(0.245, 0.14, (0, 1.3, 0), "white", 10)
        mesh.rod((-0.3, 0.13, 0.3), (0.3, 0.13, 0.3), 0.02, "steel", 5)
        for x in (-0.22, 0.22):
            mesh.cylinder(0.13, 0.1, (x, 0.13, 0.3), "black", 8, rot=(0, 0, 90))
    with _above_cot(section) as mesh:
        signs.lettering(mesh, "MOM", 0.24, (0, 0, 0.006), "dark_red", tilt=6)


def garden(section):
    with _in_corner(section, 1.0) as mesh:
        mesh.cylinder(0.2, 0.4, (0, 0.2, 0), "rust", 8, top=0.28)
        mesh.rod((0, 0.4, 0), (0.03, 1, 0), 0.03, "dark_wood", 5)
        for seed, at in enumerate(((0, 1.3, 0), (-0.17, 1.0, 0.1), (0.18, 0.95, 0))):
            mesh.rock(0.3, at, "green" if seed else "grass", seed)
    with _opposite_cot(section, 1.35) as mesh:
        dressing.shelf(mesh, 1.0)
        for x, petals in ((-0.3, "red"), (0, "yellow"), (0.3, "pink")):
            mesh.cylinder(0.06, 0.12, (x, 0.06, 0.13), "rust", 6, top=0.08)
            mesh.rod((x, 0.1, 0.13), (x, 0.3, 0.13), 0.01, "green", 3)
            mesh.rock(0.07, (x, 0.32, 0.13), petals, corners=10)
    with _above_cot(section) as mesh:
        signs.postcard(mesh, 0.8)


def library(section):
    with _in_corner(section, 0.7) as mesh:
        for number, color in enumerate(("blue", "dark_red", "cream", "dark_green", "purple", "orange")):
            mesh.box((0.5, 0.11, 0.36), (0, 0.055 + number * 0.11, 0), color, 0, rot=(0, number * 37 % 40, 0))
    for y, colors in ((1.3, ("navy", "red", "cream", "teal")), (1.8, ("purple", "yellow", "dark_green", "orange"))):
        with _opposite_cot(section, y) as mesh:
            dressing.shelf(mesh, 1.0)
            dressing.books(mesh, (y - 1.7, 0, 0.11), colors + colors[1::-1])
    with _above_cot(section) as mesh:
        signs.lettering(mesh, "E=mc2", 0.2, (0, 0, 0.006), signs.SOOT, tilt=-4)


def kitchen(section):
    with _in_corner(section, 0.9) as mesh:
        dressing.barrel(mesh, (0, 0, 0), "blue")
        dressing.bucket(mesh, (0, 0.87, 0), "copper")
    mesh.tube([(-1.5, 2.5, -3), (0, 2.36, -3), (1.5, 2.5, -3)], 0.008, "cream", 3)
    sock = [(0, 0), (0.12, 0), (0.12, -0.24), (0.22, -0.28), (0.2, -0.37), (0, -0.32)]
    for x, color in ((-0.7, "white"), (-0.3, "red"), (0.5, "sky")):
        mesh.extrude(sock, 0.02, (x, 2.37 + abs(x) * 0.09, -3), color)
    with _opposite_cot(section, 1.7):
        signs.postcard(mesh, 0.7, "orange", "purple")
