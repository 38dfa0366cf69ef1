"""The warehouse: its locked door, the keeper's counter and the displays."""

from kit import Mesh, ring
from prison import dressing, signs
from prison.building import Section, prison_model
from prison.masonry import Bond, Rect, level, sheet, tiling
from prison.plan import EAST, GARAGE_DOORWAY, NORTH, SOUTH, WALL_THICKNESS, WAREHOUSE, WAREHOUSE_DOORWAY

ROOM = WAREHOUSE
WALLS = Bond(lambda _, row: "#5E6B78" if row < 2 else "#B9714F", length=1.1, variation=0.17)
PLINTH_HEIGHT = 0.5
TAG_POST_HEIGHT = 0.75

FLOOR_BAYS = (*((x, -9.25, SOUTH) for x in (10.6, 12.35, 14.1, 15.85)),
              *((x, -15.95, NORTH) for x in (12.1, 13.95, 15.8)))
PLINTHS = (11.0, 12.5, 14.0)
WALL_DISPLAYS = (-10.85, -14.35)


@prison_model("warehouse")
def warehouse():
    section = Section("Warehouse")
    section.shell(ROOM, WALLS, tiling("#99948A", side=1.25), "#A9A59E")
    dressing.roof_beams(section.mesh, ROOM, (8.0, 10.5, 13.0, 15.5), "dark_teal")
    dressing.wall_pipe(section.mesh, ROOM.north_wall, 3.25, "steel", 0.11)
    _door(section)
    _furniture_displays(section)
    _upgrade_displays(section)
    with section.placed((8.5, 0, -14.7)):
        _keepers_corner(section)
    _signs(section)
    section.lamp("WarehouseWest", (9.25, ROOM.height, -13.0), drop=0.6, reach=8, color="yellow")
    section.lamp("WarehouseEast", (14.25, ROOM.height, ROOM.z), drop=0.6, reach=8, color="yellow")
    return section.node


def _door(section):
    """Hinged on its east edge; a negative yaw opens it into the warehouse."""
    width, height, mesh = WAREHOUSE_DOORWAY.width - 0.04, WAREHOUSE_DOORWAY.top - 0.02, Mesh()
    center = (-width / 2, height / 2, 0)
    mesh.box((width, height, 0.1), center, "#5C7F94", 0.015, cuts=(2, 3, 1))
    for yaw, latch in ((0, -0.58), (180, 0.58)):
        with mesh.placed((-width / 2, 0, 0), (0, yaw, 0)):
            signs.hazard_stripes(mesh, width - 0.06, 0.24, (0, 0.2, 0.055))
            for y in (0.5, 2.0):
                mesh.box((width - 0.06, 0.14, 0.03), (0, y, 0.06), "iron", 0)
                for x in (-0.6, -0.2, 0.2, 0.6):
                    mesh.polygon(ring(0.025, 6), (x, y, 0.08), "silver")
            mesh.box((0.22, 0.38, 0.05), (latch, 1.08, 0.07), "gold", 0.015)
            mesh.polygon(ring(0.035, 8), (latch, 1.03, 0.1), "black")
            signs.patch(mesh, 0.03, 0.09, (latch, 0.98, 0.1), "black")
            mesh.rod((latch, 1.18, 0.12), (latch * 0.6, 1.18, 0.12), 0.022, "silver", 6)
    signs.lettering(mesh, "KEEP OUT", 0.17, (-width / 2, 1.6, 0.056), "white")
    hinge = WAREHOUSE_DOORWAY.wall.point(WAREHOUSE_DOORWAY.end - 0.02, 0, -WALL_THICKNESS + 0.05)
    section.node.child("WarehouseDoor", mesh, at=hinge, occludes=False).box_collider((width, height, 0.12), center)


def _display(section, name, at, tag):
    section.spot(f"{name}Display", at)
    section.spot(f"{name}Tag", tag)


def _bay(section, name, width, depth):
    """A mat for something large, with a post for its price tag."""
    mesh, x, z = section.mesh, width / 2 - 0.12, depth / 2
    sheet(mesh, level(0.004), Rect(-width / 2, width / 2, -z, z), signs.FLOOR_PAINT, cell=1)
    sheet(mesh, level(0.008), Rect(0.06 - width / 2, width / 2 - 0.06, 0.06 - z, z - 0.06), "#4E6470", cell=1)
    mesh.lathe([(0.11, 0), (0.1, 0.03), (0.016, 0.05), (0.016, TAG_POST_HEIGHT - 0.01)], (x, 0, z), "dark_grey", 6)
    mesh.box((0.42, 0.02, 0.14), (x, TAG_POST_HEIGHT - 0.01, z), "dark_grey", 0)
    _display(section, name, (0, 0.01, -0.05), (x, TAG_POST_HEIGHT, z))


def _furniture_displays(section):
    names = (f"Furniture{number}" for number in range(1, 13))
    for x, z, yaw in FLOOR_BAYS:
        with section.placed((x, 0, z), yaw):
            _bay(section, next(names), 1.35, 1.15)
    for x in PLINTHS:
        with section.placed((x, 0, ROOM.z)) as mesh:
            mesh.box((1.0, PLINTH_HEIGHT - 0.06, 0.9), (0, PLINTH_HEIGHT / 2 - 0.03, 0), "dark_teal", 0.02)
            mesh.box((1.1, 0.06, 1.0), (0, PLINTH_HEIGHT - 0.03, 0), "light_wood", 0.015)
            section.obstacle((1.0, PLINTH_HEIGHT, 0.9))
            _display(section, next(names), (-0.08, PLINTH_HEIGHT, -0.1), (0.32, PLINTH_HEIGHT, 0.4))
    for z in WALL_DISPLAYS:
        with section.on(ROOM.east_wall, z) as mesh:
            mesh.box((1.0, 1.4, 0.04), (0, 1.65, 0.02), "cream", 0.012, cuts=(1, 2, 1))
            mesh.box((1.0, 0.04, 0.22), (0, 0.95, 0.11), "wood", 0.012)
            _display(section, next(names), (0, 1.78, 0.055), (0, 0.97, 0.13))


def _upgrade_displays(section):
    with section.placed((7.4, 0, -10.4), EAST):
        _bay(section, "ToiletUpgrade", 1.2, 1.2)
    with section.placed((7.85, 0, -12.2), EAST):
        _bay(section, "CarpetUpgrade", 2.1, 2.1)


def _keepers_corner(section):
    mesh = section.mesh
    dressing.counter(section, 3.4, "dark_wood", "light_wood")
    for name, x, y in (("Dynamite", -1.1, 1.17), ("Glowstick", -0.3, 1.13), ("Compass", 1.5, 1.0)):
        _display(section, name, (x, y, 0.18), (x - 0.35, 1.0, 0.2))
    section.spot("Keeper", (0.4, 0, -0.75))
    with section.placed((0, 0, -1.68)):
        _rack(section)
    dressing.crate(mesh, (2.15, 0, -1.45))
    dressing.crate(mesh, (2.15, 0.8, -1.45), 0.55, 20)
    section.obstacle((0.8, 1.35, 0.8), 2.15, -1.45)


def _rack(section):
    mesh = section.mesh
    for x in (-1.6, 0, 1.6):
        mesh.box((0.07, 2.3, 0.42), (x, 1.15, 0), "blue", 0, cuts=(1, 2, 1))
    for row, y in enumerate((0.5, 1.15, 1.8)):
        mesh.box((3.2, 0.06, 0.4), (0, y - 0.03, 0), "orange", 0, cuts=(3, 1, 1))
        for column, x in enumerate((-1.2, -0.5, 0.45, 1.15)):
            step = (row * 2 + column) % 3
            dressing.carton(mesh, (x, y, 0), (0.55 - step * 0.1, 0.28 + step * 0.08, 0.34),
                            ("#C79A62", "#B5834E", "#D8B684")[step])
    section.obstacle((3.3, 2.3, 0.42))


def _signs(section):
    with section.on(ROOM.east_wall, GARAGE_DOORWAY.middle, 3.08) as mesh:
        signs.sign(mesh, "GARAGE", 1.6, "dark_green", height=0.42)
    with section.on(ROOM.south_wall, 11.75, 2.75) as mesh:
        signs.sign(mesh, "SALE", 1.5, "red", "yellow", height=0.6)
    with section.on(ROOM.west_wall, -12.2, 1.95) as mesh:
        signs.notice_board(mesh, 1.5)
    with section.on(ROOM.north_wall, 7.15, 0.9) as mesh:
        dressing.extinguisher(mesh)
