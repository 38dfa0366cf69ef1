"""The player's cell, whose back wall moves north as it is enlarged."""

from kit import Node, Vector
from prison import dressing, signs
from prison.bars import DOOR_WIDTH, RAIL_HEIGHT, barred_front, cell_door
from prison.building import CELL_FLOOR, CELL_WALLS, TRIM, Section, prison_model
from prison.masonry import Rect, footprint, sheet
from prison.plan import (CELL_GROWTH, DIRT, DRAIN_FLOOR, EAST, HOLE, LARGEST_PLAYER_CELL, PLAYER_CELL, SLAB_THICKNESS,
                         WALL_THICKNESS, WEST, Room)

CELL = PLAYER_CELL
TOILET_Z = 1.6


@prison_model("player_cell")
def player_cell():
    cell = Section("PlayerCell")
    _shell(cell)
    _front(cell)
    _west_side(cell)
    _east_side(cell)
    _floor_spots(cell)
    _volume(cell)
    cell.lamp("PlayerCell", (0, CELL.height, -0.1), drop=0.22)
    return cell.node


def _shell(cell):
    cell.floor(LARGEST_PLAYER_CELL, CELL_FLOOR, [footprint(HOLE)])
    for edge in HOLE.walls:
        sheet(cell.mesh, edge.point, Rect(edge.start, edge.end, -SLAB_THICKNESS, 0), "concrete", cell=0.75)
    cell.ceiling(CELL)
    cell.wall(CELL.south_wall, CELL_WALLS)
    for wall in (CELL.west_wall, CELL.east_wall):
        cell.wall_face(wall, CELL_WALLS)
        with cell.on(wall, CELL.north) as mesh:
            mesh.box((0.3, CELL.height, 0.24), (0, CELL.height / 2, -0.05), TRIM, 0.02, cuts=(1, 4, 1))
    for wall in (LARGEST_PLAYER_CELL.west_wall, LARGEST_PLAYER_CELL.east_wall):
        cell.wall_colliders(wall)
    cell.mesh.box((4.7, 0.26, 0.3), (0, CELL.height, CELL.north), TRIM, 0.02, cuts=(5, 1, 1))


@prison_model("player_cell_back_wall", ground=0)
def back_wall():
    """The wall with its own length of side walls and ceiling, which slide out from inside the fixed ones.

    So the window has open sky behind it at every size. As a model of its own it is not shaded by what hides it.
    """
    annex, room, recess = Section("PlayerCellBackWall"), LARGEST_PLAYER_CELL, 0.08
    sleeve = Room(room.west - recess, room.east + recess, CELL.north, room.north, room.height + recess)
    with annex.placed((0, 0, -room.north)) as mesh:
        annex.wall(room.north_wall, CELL_WALLS)
        annex.ceiling(sleeve)
        for wall in (sleeve.west_wall, sleeve.east_wall):
            annex.wall_face(wall, CELL_WALLS)
            with annex.on(wall, room.north) as post:
                post.box((0.16, sleeve.height, 0.24), (0, sleeve.height / 2, 0), TRIM, 0.02, cuts=(1, 4, 1))
        mesh.box((4.8, 0.14, 0.12), (0, room.height + 0.03, room.north), TRIM, 0.02, cuts=(5, 1, 1))
        mesh.box((4.8, 0.12, 0.08), (0, 0.04, room.north), "dark_grey", 0.015, cuts=(5, 1, 1))
        with annex.on(room.north_wall, 1.55, 2.4):
            dressing.vent(mesh)
    annex.node.at = (0, 0, CELL.north)
    holder = Node("PlayerCellAnnex")
    holder.adopt(annex.node)
    return holder


def _front(cell):
    with cell.placed((0, 0, CELL.south - WALL_THICKNESS / 2), 180) as mesh:
        barred_front(cell, CELL.east - CELL.west - 0.3, -DOOR_WIDTH / 2)
        cell_door(cell, "PlayerCellDoor", -DOOR_WIDTH / 2, has_bell=True)
        tray, center = (1.1, 0.04, 0.42), (-1.45, RAIL_HEIGHT - 0.02, -0.23)
        mesh.box(tray, center, "steel", 0.012, cuts=(2, 1, 1))
        cell.solid(tray, center)
        for x in (-1.9, -1.0):
            mesh.rod((x, 0.6, 0), (x, RAIL_HEIGHT - 0.03, -0.38), 0.012, "iron", 4)
        cell.spot("Soup", (-1.2, RAIL_HEIGHT, -0.25), 180)
        cell.spot("Letter", (-1.72, RAIL_HEIGHT, -0.25), 170)


def _west_side(cell):
    wall = CELL.west_wall
    dressing.wall_pipe(cell.mesh, wall, 2.78, "iron", 0.035)
    with cell.on(wall, -0.45, 1.2) as mesh:
        dressing.shelf(mesh, 0.9)
        dressing.books(mesh, (-0.38, 0, 0.11))
        cell.spot("Spoon", (0.08, 0.02, 0.15), 70)
    with cell.on(wall, -1.65, 2.06) as mesh:
        signs.tally(mesh, 23)
    with cell.on(wall, -0.5, 1.85) as mesh:
        signs.postcard(mesh, 0.42)


def _east_side(cell):
    wall = CELL.east_wall
    dressing.wall_pipe(cell.mesh, wall, 2.75)
    dressing.pipe(cell.mesh, wall.point(TOILET_Z, 0, 0.06), wall.point(TOILET_Z, 2.75, 0.06), radius=0.035)
    with cell.on(wall, 0.55) as mesh:
        dressing.sink(mesh)
        cell.solid((0.5, 0.2, 0.36), (0, 0.78, 0.18))
        cell.spot("Mirror", (0, 1.55, 0))
    with cell.on(wall, -0.75, 1.95):
        cell.spot("Countdown")
    with cell.on(wall, -2.0, 1.5):
        signs.noughts_and_crosses(mesh)


def _floor_spots(cell):
    cell.spot("Spawn", (0.3, 0, -1.7), -10)
    cell.spot("WakeUp", (-0.8, 0, 1.35), 160)
    cell.spot("Bed", (-1.75, 0, 1.12), 180)
    cell.spot("Table", (-1.92, 0, -1.7), EAST)
    cell.spot("Stool", (-1.7, 0, -0.5), EAST)
    cell.spot("Toilet", (1.88, 0, TOILET_Z), WEST)
    cell.spot("DirtPile", (0.35, 0, 1.65), 180)
    cell.spot("Carpet")
    cell.spot("GuardTrade", (0.05, 0, -2.6), 0)
    for number, (x, z) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)), 1):
        cell.spot(f"Tile{number}", (x * HOLE.east / 2, 0, z * HOLE.north / 2))


def _volume(cell):
    """One trigger for the largest cell, and one for all that lies underground."""
    volume = cell.node.child("PlayerCellVolume", layer="IgnoreRaycast")
    boxes = (((CELL.west, -2.5, CELL.south), (CELL.east, CELL.height, CELL.north + CELL_GROWTH)),
             ((DIRT.west - 1, DRAIN_FLOOR - 1, DIRT.south - 1), (DIRT.east + 1, -0.3, 14)))
    for low, high in (map(Vector, box) for box in boxes):
        volume.box_collider(high - low, (low + high) / 2, trigger=True)
