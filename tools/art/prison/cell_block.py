"""The hall, the six inmates' cells along it, and the guard's post at its west end."""

from functools import partial

from kit import shade
from prison import belongings, dressing, signs
from prison.bars import RAIL_HEIGHT, barred_front, cell_door
from prison.building import CELL_FLOOR, CELL_WALLS, TRIM, Section, prison_model
from prison.masonry import Rect, level, sheet, tiling, two_tone
from prison.plan import (CANTEEN_DOORWAY, GUARD_POST, HALL, INMATE_CELLS, PLAYER_CELL, POST_DOORWAY, SOUTH,
                         WALL_THICKNESS, front_wall)

# For each cell: the paint of its walls, its blanket, and what its inmate keeps there.
INMATES = (
    ("#4F8A5B", "red", belongings.workshop),
    ("#4A73A8", "yellow", belongings.hoard),
    ("#A85A48", "blue", belongings.gym),
    ("#B8913F", "green", belongings.garden),
    ("#7463A0", "orange", belongings.library),
    ("#3F8F9B", "pink", belongings.kitchen),
)
INMATE_HINGE = -1.27
MATTRESS_TOP = 0.5


@prison_model("hall")
def hall():
    section = Section("Hall")
    section.shell(HALL, CELL_WALLS, tiling("#8A8E99", "#7C818E"))
    dressing.roof_beams(section.mesh, HALL, (-4.95, -1.65, 1.65, 4.95), TRIM)
    dressing.wall_pipe(section.mesh, HALL.north_wall, 3.38)
    dressing.wall_pipe(section.mesh, HALL.south_wall, 3.38, "iron", 0.07)
    for z in (HALL.south + 0.75, HALL.north - 0.85):
        sheet(section.mesh, level(0.004), Rect(HALL.west, HALL.east, z, z + 0.1), signs.FLOOR_PAINT, cell=0.75)
    _hall_signs(section)
    _hall_corners(section)
    section.lamp("HallWest", (-3.3, HALL.height, HALL.z), drop=0.55, reach=9)
    section.lamp("HallEast", (3.3, HALL.height, HALL.z), drop=0.55, reach=9)
    section.spot("GuardStanding", (0.15, 0, HALL.north - 0.65))
    return section.node


def _hall_signs(section):
    for number, cell in enumerate((*INMATE_CELLS, PLAYER_CELL), 1):
        with section.on(HALL.north_wall if cell.z > HALL.z else HALL.south_wall, cell.x, 3.02) as mesh:
            signs.sign(mesh, str(number), 0.45, "orange" if cell is PLAYER_CELL else "navy")
    with section.on(HALL.east_wall, CANTEEN_DOORWAY.middle, 3.1) as mesh:
        signs.sign(mesh, "CANTEEN", 1.9, "dark_green", height=0.46)
    with section.on(HALL.west_wall, POST_DOORWAY.middle, 2.7) as mesh:
        signs.sign(mesh, "GUARDS", 1.4, "navy")
    with section.on(HALL.west_wall, -3.65, 1.7) as mesh:
        signs.notice_board(mesh, 1.1)


def _hall_corners(section):
    with section.on(HALL.north_wall, 6.0, 0.9) as mesh:
        dressing.extinguisher(mesh)
    with section.on(HALL.north_wall, -6.05) as mesh:
        dressing.bucket(mesh, (0, 0, 0.3), "yellow")
        mesh.rod((0, 0.2, 0.32), (-0.1, 1.5, 0.03), 0.018, "light_wood", 5)
        mesh.rock((0.13, 0.1, 0.13), (0, 0.3, 0.3), "cream")
    dressing.floor_drain(section.mesh, 1.12, -4.88)


def inmate_cell(number, room, paint, blanket, add_belongings):
    name, front = f"Inmate{number}", front_wall(room)
    section = Section(f"{name}Cell")
    section.shell(room, two_tone(paint, shade(paint, 0.45), "sandstone", length=1.0), CELL_FLOOR)
    with section.placed(front.point(room.x, 0, -WALL_THICKNESS / 2), (front.facing + 180) % 360) as mesh:
        barred_front(section, room.east - room.west - 0.3, INMATE_HINGE)
        cell_door(section, f"{name}Door", INMATE_HINGE)
        mesh.box((0.7, 0.04, 0.45), (0.75, RAIL_HEIGHT - 0.02, 0.24), "steel", 0.012)
        with section.placed((-1.0, 0, -2.92)):
            _cot(section, blanket)
            section.spot(f"{name}Sleep", (0, MATTRESS_TOP, 0.15))
        add_belongings(section)
        section.spot(f"{name}Bed", (0.1, 0, -2.3))
        section.spot(f"{name}Idling", (-0.25, 0, -1.2))
        section.spot(f"{name}Selling", (0.75, 0, -0.72))
        section.spot(f"{name}Offer", (0.75, 1.15, 0.28))
        section.spot(f"{name}GuardStand", (-0.55, 0, 1.0), 180)
    return section.node


def _cot(section, blanket):
    mesh = section.mesh
    mesh.box((0.88, 0.18, 1.92), (0, MATTRESS_TOP - 0.11, 0), "cream", 0.05)
    mesh.box((0.92, 0.2, 1.3), (0, MATTRESS_TOP - 0.1, 0.28), blanket, 0.05, cuts=(1, 1, 2))
    mesh.box((0.56, 0.12, 0.34), (0, MATTRESS_TOP + 0.02, -0.72), "white", 0.05)
    mesh.box((0.9, 0.06, 1.96), (0, 0.28, 0), "navy", 0)
    for z, top in ((-0.98, 0.85), (0.98, 0.62)):
        path = [(-0.45, 0), (-0.45, top - 0.08), (-0.37, top), (0.37, top), (0.45, top - 0.08), (0.45, 0)]
        mesh.tube([(x, y, z) for x, y in path], 0.028, "navy", 5, caps=False)
    section.obstacle((0.95, MATTRESS_TOP, 2.0))


for cell_number, (cell_room, inmate) in enumerate(zip(INMATE_CELLS, INMATES), 1):
    prison_model(f"inmate_cell_{cell_number}")(partial(inmate_cell, cell_number, cell_room, *inmate))


@prison_model("guard_post")
def guard_post():
    section, room = Section("GuardPost"), GUARD_POST
    section.shell(room, two_tone("#3E5C96", "navy", "#D8CCB4", length=1.0), tiling("#8C7A68"))
    with section.on(room.west_wall, -4.9, out=0.45):
        _desk(section)
    with section.on(room.north_wall, -9.6):
        _lockers(section)
    with section.on(room.south_wall, -8.8, 1.7) as mesh:
        signs.notice_board(mesh, 1.5)
    with section.on(room.south_wall, -8.2, out=0.25) as mesh:
        dressing.bench(mesh, 1.5)
        section.obstacle((1.5, 0.47, 0.36))
    section.lamp("GuardPost", (room.x, room.height, room.z), drop=0.22, reach=5, color="navy")
    section.spot("GuardBase", (-7.7, 0, -3.1), SOUTH)
    return section.node


def _desk(section):
    mesh = section.mesh
    mesh.box((1.7, 0.07, 0.8), (0, 0.76, 0), "wood", 0.02, cuts=(2, 1, 1))
    for x in (-0.58, 0.58):
        mesh.box((0.45, 0.73, 0.7), (x, 0.365, 0), "dark_wood", 0.015)
        for y in (0.2, 0.53):
            signs.patch(mesh, 0.36, 0.25, (x, y, 0.355), "wood")
            signs.patch(mesh, 0.14, 0.03, (x, y + 0.04, 0.36), "gold")
    with mesh.placed((0.45, 1.01, -0.05), (0, -15, 0)):
        mesh.box((0.52, 0.43, 0.42), (0, 0, 0), "cream", 0.04)
        signs.patch(mesh, 0.4, 0.3, (0, 0.01, 0.215), "dark_teal")
        signs.lettering(mesh, "z z Z", 0.1, (0, 0.01, 0.22), "cyan")
    mesh.torus(0.06, 0.032, (-0.2, 0.83, 0.15), "pink", 8, 5)
    dressing.mug(mesh, (-0.45, 0.795, 0.05), "white")
    section.obstacle((1.7, 0.8, 0.8))


def _lockers(section):
    mesh = section.mesh
    for x in (-0.52, 0, 0.52):
        mesh.box((0.51, 1.9, 0.48), (x, 0.95, 0.25), "#5F8672", 0.02, cuts=(1, 2, 1))
        signs.patch(mesh, 0.04, 0.16, (x + 0.17, 1.0, 0.495), "silver")
        for y in (1.55, 1.62, 1.69):
            signs.patch(mesh, 0.3, 0.025, (x, y, 0.495), "black")
    section.obstacle((1.56, 1.9, 0.5), z=0.25)
