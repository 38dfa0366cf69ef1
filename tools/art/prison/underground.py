"""The foundations round the dirt, and the old drain below it."""

import random
from dataclasses import replace
from math import atan, cos, degrees, hypot, pi, sin

from kit import arc, glowing, mix, ring
from prison import dressing, signs
from prison.building import Section, prison_model
from prison.masonry import Bond, Rect, footprint, lay, lay_backed, level, sheet, tiling
from prison.plan import DIRT, DIRT_BOTTOM, DRAIN_FLOOR, HOLE, SLAB_THICKNESS, SOUTH, WALL_THICKNESS, Room

STONES = Bond(lambda _, row: mix("#8F8679", "#5F6670", -row / 12), 1.5, 0.9, joint=0.05, variation=0.22,
              is_bevelled=True)
BRICKS = Bond(lambda _, row: mix("#55683F", "#8C5F4C", row / 2.5), 0.8, 0.3125, joint=0.025, variation=0.24)
FLAGS = tiling("#666B68", side=1.0)
# The floor slab seen from below: pale panels with dark joints, which a tunnel cannot take for an opening.
SLAB_PANELS = Bond(lambda *_: "#C4BEB3", 1.5, 0.75, joint=0.04, variation=0.1)
MOONLIGHT = "#A9C8FF"
COLLAR = "#8F8A80"
# Under the slab the hole widens into a shallow collar that reaches out to the walls. A body that climbs up
# anywhere under the slab slides along it into the hole, where a flat underside would hold his head: the rope
# lifts straight up. It is shallow enough that a tunnel dug with the first tool still passes under it.
COLLAR_WIDTH = DIRT.north - HOLE.north
COLLAR_DROP = 0.2 * COLLAR_WIDTH

# The drain's heights are measured from its own floor.
CHAMBER = replace(DIRT, height=DIRT_BOTTOM - DRAIN_FLOOR)
RADIUS, SPRING = 1.1, 1.25  # The vault, and the height at which it leaves the upright.
GIRTH = 2 * SPRING + pi * RADIUS
TUNNEL = Room(-RADIUS, RADIUS, CHAMBER.north, 9.5, SPRING + RADIUS)
SHAFT = Room(-1.3, 1.3, TUNNEL.north, 12.0, 4.375)


@prison_model("foundations")
def foundations():
    section = Section("Foundations")
    for wall in DIRT.walls:
        face = Rect(wall.start, wall.end, DIRT_BOTTOM, -SLAB_THICKNESS)
        lay_backed(section.mesh, wall.point, face, STONES)
        section.solid_behind(wall.point, face._replace(u0=wall.start - 1, u1=wall.end + 1), 1, "Foundation")
    # The collar hides the slab's flat underside all round the hole, so only its collider is made.
    underside, hole = level(-SLAB_THICKNESS, up=-1), [footprint(HOLE)]
    section.solid_behind(underside, footprint(DIRT), SLAB_THICKNESS / 2, "Foundation", hole)
    for yaw in (0, 90, 180, 270):
        with section.placed((0, 0, 0), yaw):
            _collar_side(section, yaw)
    section.spot("Coffin", (2.0, -7.0, 0.4))
    return section.node


def _collar_side(section, yaw):
    """The quarter of the collar that lies beyond the hole's +Z edge: a wedge whose sloping face looks down."""
    edge, top = HOLE.north, -SLAB_THICKNESS
    rim, bottom = edge + COLLAR_WIDTH, top - COLLAR_DROP
    section.mesh.hull([(x, y, z) for x, z in ((-edge, edge), (edge, edge)) for y in (top, top + 0.02)] +
                      [(x, y, rim) for x in (-rim, rim) for y in (top + 0.02, bottom)], COLLAR)
    slope, length, band = atan(COLLAR_DROP / COLLAR_WIDTH), hypot(COLLAR_WIDTH, COLLAR_DROP), 0.12

    def sloping(along, down, out=0):
        """Just before the collar's face: along its edge, and down the slope from the hole; out into the hole."""
        out += 0.005
        return along, top - down * sin(slope) - out * cos(slope), edge + down * cos(slope) - out * sin(slope)

    # Beyond the mitres the panels lie inside the next wedge, out of sight.
    lay(section.mesh, sloping, Rect(-rim, rim, 0, length), SLAB_PANELS)
    middle = (0, (top + bottom) / 2 + band / 2 * cos(slope), (edge + rim) / 2 + band / 2 * sin(slope))
    section.node.child(f"Collar{yaw}", at=section.world(middle), rot=(degrees(slope), yaw, 0),
                       layer="Foundation").box_collider((2 * rim, band, length))
    # Behind the sloping band, up to the slab, so that no hollow is left inside the wedge.
    section.solid((2 * rim, COLLAR_DROP / 2, COLLAR_WIDTH / 2), (0, top - COLLAR_DROP / 4, rim - COLLAR_WIDTH / 4),
                  "Foundation")
    section.solid((2 * rim + 0.2, COLLAR_DROP, 0.1), (0, top - COLLAR_DROP / 2, rim + 0.05), "Foundation")


@prison_model("drain")
def drain():
    section, floor = Section("Drain"), Rect(CHAMBER.west, CHAMBER.east, CHAMBER.south, SHAFT.north)
    with section.placed((0, DRAIN_FLOOR, 0)):
        _chamber(section)
        _tunnel(section)
        _shaft(section)
        _water(section.mesh)
        section.solid_behind(level(0), floor, 1, "Ground")
    zone = section.node.child("DrainVolume", layer="IgnoreRaycast")
    zone.box_collider((floor.u1 - floor.u0, CHAMBER.height, floor.v1 - floor.v0),
                      (0, DRAIN_FLOOR + CHAMBER.height / 2, (floor.v0 + floor.v1) / 2), trigger=True)
    return section.node


def _brick_room(section, room, tunnel_wall):
    lay_backed(section.mesh, level(0), footprint(room), FLAGS)
    for wall in room.walls:
        face = Rect(wall.start, wall.end, 0, wall.height)
        mouth = [Rect(-RADIUS, RADIUS, -1, CHAMBER.height)] if wall == tunnel_wall else []
        lay_backed(section.mesh, wall.point, face, BRICKS, mouth)
        section.solid_behind(wall.point, face, WALL_THICKNESS, "Foundation", mouth)
    with section.on(tunnel_wall, 0) as mesh:
        _portal(mesh)


def _portal(mesh):
    """An arch of stones, which also hides the corners of the square gap in the bricks."""
    top, edge = CHAMBER.height + 0.02, RADIUS + 0.05
    spandrels = [(edge, SPRING), (edge, top), (-edge, top), *arc(edge, 180, 20, 9, (0, SPRING))]
    mesh.polygon(spandrels, (0, 0, 0.004), "#6B4234")
    for angle in range(10, 180, 20):
        with mesh.placed((0, SPRING, 0), (0, 0, angle)):
            mesh.box((0.3, 0.43, 0.24), (RADIUS + 0.1, 0, 0), "#8F8C82", 0.03)
    for x in (-RADIUS - 0.1, RADIUS + 0.1):
        for course in range(3):
            mesh.box((0.3, SPRING / 3, 0.24), (x, SPRING / 3 * (course + 0.5), 0), "#7C8072", 0.03)


def _chamber(section):
    _brick_room(section, CHAMBER, CHAMBER.north_wall)
    with section.on(CHAMBER.south_wall, 0, 0.65) as mesh:
        mesh.torus(0.55, 0.1, (0, 0, 0.02), "rust", 12, 4, rot=(90, 0, 0))
        mesh.polygon(ring(0.55, 12), (0, 0, 0.01), "#101416")
        for x in (-0.3, -0.1, 0.1, 0.3):
            mesh.rod((x, -0.48, 0.06), (x, 0.48, 0.06), 0.022, "rust", 4)
    for wall in (CHAMBER.west_wall, CHAMBER.east_wall):
        dressing.wall_pipe(mesh, wall, 1.9, "iron", 0.1)
    for x, tilt in ((-2.2, 0), (2.2, 180)):
        with section.on(CHAMBER.north_wall, x, 1.4):
            signs.arrow(mesh, (0, 0, 0.006), "cream", 0.3, tilt)
    chance = random.Random(3)
    for seed, (x, z) in enumerate(ring(3.6, 14, 8)):
        if abs(x) > 1.4:
            size = chance.uniform(0.15, 0.32)
            mesh.rock((size, size * 0.6, size), (x, 0.05, z), chance.choice(("grey", "brick")), seed, 10)
    section.node.child("DrainLight", at=section.world((0, 1.7, 3.2))).light(MOONLIGHT, 0.6, 7)


def _vault(z, around, out):
    """The tunnel's lining: `around` runs from the floor up one side, over the top and down the other."""
    turn = max(0, min(pi, (around - SPRING) / RADIUS))
    upright = min(around, SPRING, GIRTH - around)
    return (-(RADIUS - out) * cos(turn), upright + (RADIUS - out) * sin(turn), z)


def _tunnel(section):
    rows, lining = 19, Rect(TUNNEL.south, TUNNEL.north, 0, GIRTH)
    bond = replace(BRICKS, paint=lambda column, row: BRICKS.paint(column, min(row, rows - 1 - row)),
                   height=GIRTH / rows, is_bevelled=True)
    lay(section.mesh, _vault, lining, bond)
    sheet(section.mesh, _vault, lining, "black", cell=1, out=-0.2)
    lay_backed(section.mesh, level(0), footprint(TUNNEL), FLAGS)
    passage = replace(TUNNEL, west=TUNNEL.west + 0.1, east=TUNNEL.east - 0.1, height=TUNNEL.height - 0.1)
    for wall in (passage.west_wall, passage.east_wall):
        section.solid_behind(wall.point, Rect(wall.start, wall.end, 0, wall.height), WALL_THICKNESS, "Foundation")
    section.solid_behind(level(passage.height, up=-1), footprint(TUNNEL), WALL_THICKNESS, "Foundation")


def _shaft(section):
    _brick_room(section, SHAFT, SHAFT.south_wall)
    sheet(section.mesh, level(SHAFT.height, up=-1), footprint(SHAFT, 0.06), "#6A6C70", cell=0.7)
    with section.placed((0, SHAFT.height, SHAFT.north - 0.65)) as mesh:
        mesh.polygon(ring(0.55, 14), (0, -0.01, 0), MOONLIGHT, rot=(90, 0, 0), material=glowing(MOONLIGHT))
        mesh.torus(0.56, 0.06, (0, -0.03, 0), "iron", 14, 4)
        for x in (-0.33, -0.11, 0.11, 0.33):
            mesh.box((0.04, 0.04, 1.1 - abs(x) * 0.6), (x, -0.04, 0), "black", 0)
    section.node.child("ManholeLight", at=section.world((0, 2.8, SHAFT.z))).light(MOONLIGHT, 1.4, 7)
    section.spot("Ladder", (0, 0, SHAFT.north - 0.16), SOUTH)


def _water(mesh):
    """A trickle that leads from the chamber's inlet to the ladder."""
    def stream(z, across, out):
        return (across * (1 + 0.25 * sin(z * 2.1)) + 0.16 * sin(z * 0.9), 0.008 + out, z)

    sheet(mesh, stream, Rect(CHAMBER.south, SHAFT.north - 0.8, -0.3, 0.3), "teal", cell=0.45).paint(
        lambda point: mix("#2F6462", "#6FB5C4", (point.z - CHAMBER.south) / 16))
    mesh.polygon(ring(0.7, 11), (0, 0.014, SHAFT.z + 0.2), "#7DBBD2", rot=(-90, 0, 0))
