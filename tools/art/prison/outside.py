"""What is seen through the windows and the garage's gate: yard, wall, watchtowers and the road out."""

import random

from kit import Vector
from prison.building import Section, prison_model
from prison.masonry import Rect, footprint, level, sheet, without
from prison.plan import DIRT, GARAGE_GATE, SLAB_THICKNESS, WALL_THICKNESS, Room

YARD = Room(-26, 34, -30, 24, 3.0)
GROUND = -0.08
ROAD = Rect(GARAGE_GATE.start - 0.4, GARAGE_GATE.end + 0.4, GARAGE_GATE.wall.offset + WALL_THICKNESS / 2, 70)
WATCHTOWERS = ((-1.5, YARD.north + 1.5), (ROAD.u1 + 4, YARD.north + 1.5), (YARD.west - 1.5, -8), (2, YARD.south - 1.5))
STONE = "#D4C4AC"


@prison_model("outside", reach=1.5)
def outside():
    section = Section("Outside")
    mesh = section.mesh
    for part in without(Rect(-40, 70, -40, 70), [footprint(DIRT, 0.3)]):
        sheet(mesh, level(GROUND), part, "grass", cell=20)
    _road(section)
    for wall in YARD.walls:
        gaps = [Rect(ROAD.u0 - 0.6, ROAD.u1 + 0.6, 0, wall.height)] if wall == YARD.north_wall else []
        for span in without(Rect(wall.start, wall.end, 0, wall.height), gaps):
            with section.on(wall, (span.u0 + span.u1) / 2):
                _yard_wall(mesh, span.u1 - span.u0)
    for x, z in WATCHTOWERS:
        with mesh.placed((x, 0, z)):
            _watchtower(mesh)
    _countryside(mesh)
    return section.node


def _road(section):
    sheet(section.mesh, level(-0.01), ROAD, "#5B5C66", cell=6)
    section.solid_behind(level(0), ROAD._replace(v1=YARD.north), SLAB_THICKNESS, "Ground")
    middle = GARAGE_GATE.middle
    for z in range(-6, 60, 4):
        sheet(section.mesh, level(0.01), Rect(middle - 0.08, middle + 0.08, z, z + 2), "cream")


def _yard_wall(mesh, length):
    height, bays = YARD.height, round(length / 5)
    mesh.box((length, height, 0.5), (0, height / 2 - 0.1, 0), STONE, 0, cuts=(bays, 2, 1))
    mesh.box((length, 0.25, 0.8), (0, height, 0), "concrete", 0)
    for x in (length * (bay / bays - 0.5) for bay in range(bays + 1)):
        mesh.box((0.7, height + 0.5, 0.9), (x, height / 2 + 0.15, 0), "#9F8E79", 0)
    coils = round(length / 0.8)
    mesh.tube([(length * (i / coils - 0.5), height + 0.15 + i % 2 * 0.55, 0) for i in range(coils + 1)],
              0.035, "dark_grey", 3, caps=False, crease=180)


def _watchtower(mesh):
    mesh.cylinder(1.3, 5.2, (0, 2.6, 0), STONE, 4, top=1.1)
    mesh.lathe([(1.1, 4.8), (2, 5.3), (2, 6.1)], (0, 0, 0), "dark_teal", 4, crease=20)
    for x, z in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
        mesh.box((0.18, 1.1, 0.18), (x * 1.25, 6.6, z * 1.25), "dark_wood", 0)
    mesh.lathe([(2.5, 7.1), (0, 8.3)], (0, 0, 0), "dark_red", 4, crease=20)
    mesh.cylinder(0.25, 0.5, (0, 6.45, -1), "yellow", 6, top=0.35, rot=(-100, 0, 0))


def _countryside(mesh):
    chance = random.Random(7)
    for number in range(10):
        side = 1 if number % 2 else -1
        foot = Vector((GARAGE_GATE.middle + side * chance.uniform(4.5, 9), 0, YARD.north + 6 + number * 3))
        mesh.cylinder(0.3, 3, foot + Vector((0, 1.4, 0)), "dark_wood", 5)
        mesh.rock((2.3, 2.6, 2.3), foot + Vector((0, 4.4, 0)), chance.choice(("green", "dark_green")), number)
    for x, height in ((5, 9), (33, 7), (56, 11)):
        mesh.sphere((19, height, 9), (x, -1, 72), "#5E9A62", 10, 6).trim(lambda center, _: center.y < -1)
