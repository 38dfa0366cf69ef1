"""The canteen, at the east end of the hall."""

from prison import dressing, signs
from prison.building import TRIM, Section, prison_model
from prison.masonry import tiling, two_tone
from prison.plan import CANTEEN, WAREHOUSE_DOORWAY, WEST

ROOM = CANTEEN


@prison_model("canteen")
def canteen():
    section = Section("Canteen")
    section.shell(ROOM, two_tone("#D98A3D", "#9C4A2A", "#E3D3B0", length=1.0), tiling("#C4BDB0", "#7FA39B"))
    dressing.roof_beams(section.mesh, ROOM, (9.4, 11.6), TRIM)
    dressing.wall_pipe(section.mesh, ROOM.south_wall, 3.3)
    for x, z, meal in ((8.2, -2.45, "orange"), (10.7, -2.45, "lime"), (10.7, -7.15, "dirt")):
        with section.placed((x, 0, z), 90):
            _table(section, meal)
    with section.placed((13.0, 0, -3.9), WEST):
        _servery(section)
    _walls(section)
    section.lamp("Canteen", (ROOM.x, ROOM.height, ROOM.z), drop=0.6, reach=9, color="red")
    with section.on(ROOM.south_wall, 12.9):
        section.spot("DrinksMachine", (0, 0, 0.45))
    return section.node


def _table(section, meal):
    mesh = section.mesh
    mesh.box((2.0, 0.07, 0.8), (0, 0.76, 0), "light_wood", 0.02, cuts=(3, 1, 1))
    for x in (-0.8, 0.8):
        mesh.box((0.08, 0.73, 0.4), (x, 0.365, 0), "iron", 0)
        mesh.box((0.05, 0.06, 1.3), (x, 0.2, 0), "iron", 0)
    for z in (-0.66, 0.66):
        with mesh.placed((0, 0, z)):
            dressing.bench(mesh, 2.0)
    mesh.box((0.44, 0.025, 0.3), (0.45, 0.807, 0.15), "steel", 0, rot=(0, 8, 0))
    mesh.rock((0.11, 0.05, 0.09), (0.4, 0.83, 0.15), meal, crease=60)
    dressing.mug(mesh, (-0.4, 0.795, -0.15), "blue")
    section.obstacle((2.0, 0.8, 1.66))


def _servery(section):
    mesh = section.mesh
    dressing.counter(section, 4.4, "teal", "steel")
    for seed, (x, food) in enumerate(((-1.5, "lime"), (-0.8, "orange"), (-0.1, "cream"))):
        mesh.box((0.6, 0.08, 0.45), (x, 1.03, 0), "iron", 0.015)
        mesh.rock((0.29, 0.09, 0.21), (x, 1.07, 0), food, seed, crease=60)
    mesh.lathe([(0.26, 0), (0.27, 0.4), (0.3, 0.42), (0.25, 0.42), (0.25, 0.34)], (0.8, 1, 0), "copper").paint_faces(
        lambda center, normal: normal.y > 0.9 and center.y < 1.36 and "yellow")
    mesh.tube([(0.8, 1.3, 0), (0.98, 1.68, 0.05), (1.05, 1.68, 0.06)], 0.015, "steel", 4)
    for number in range(5):
        mesh.box((0.44, 0.022, 0.32), (1.7, 1.012 + number * 0.03, 0), "red", 0, rot=(0, number * 7 % 12, 0))


def _walls(section):
    with section.on(ROOM.east_wall, -4.8, 2.35) as mesh:
        mesh.box((2.0, 1.2, 0.06), (0, 0, 0.03), "wood", 0.015)
        signs.patch(mesh, 1.86, 1.06, (0, 0, 0.065), "#27392F")
        for text, y, color in (("MENU", 0.32, "yellow"), ("SOUP", 0, "white"), ("MORE SOUP", -0.29, "white")):
            signs.lettering(mesh, text, 0.17, (0, y, 0.072), color)
    with section.on(ROOM.east_wall, -2.7, 1.8) as mesh:
        dressing.shelf(mesh, 1.4)
        for x, color in ((-0.45, "red"), (-0.2, "green"), (0.05, "red"), (0.4, "yellow")):
            mesh.cylinder(0.09, 0.24, (x, 0.12, 0.13), color, 8)
    with section.on(ROOM.south_wall, WAREHOUSE_DOORWAY.middle, 2.72) as mesh:
        signs.sign(mesh, "WAREHOUSE", 2.1, "dark_red")
    with section.on(ROOM.south_wall, 10.9, 1.85) as mesh:
        signs.notice_board(mesh, 1.5)
    with section.on(ROOM.west_wall, -2.4, 1.7) as mesh:
        signs.noughts_and_crosses(mesh)
    with section.on(ROOM.west_wall, -7.0, 2.4) as mesh:
        dressing.vent(mesh)
