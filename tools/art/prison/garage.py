"""The garage, whose gate opens on the road out."""

from kit import Mesh, ring
from prison import dressing, signs
from prison.building import Section, prison_model
from prison.masonry import Rect, level, sheet, tiling, two_tone
from prison.plan import GARAGE, GARAGE_GATE, WALL_THICKNESS

ROOM = GARAGE
WALLS = two_tone("#4F5866", "#D2A83C", "#C4BBA8", length=1.3)


@prison_model("garage")
def garage():
    section, lane = Section("Garage"), GARAGE_GATE.middle
    section.shell(ROOM, WALLS, tiling("#7D7C7E", side=1.25), "#9C9993")
    dressing.roof_beams(section.mesh, ROOM, (18.6, 22.2), "rust", 0.3)
    dressing.wall_pipe(section.mesh, ROOM.west_wall, 3.5)
    for x in (lane - 1.6, lane + 1.5):
        sheet(section.mesh, level(0.004), Rect(x, x + 0.1, ROOM.south + 0.9, ROOM.north), signs.FLOOR_PAINT, cell=1.25)
    with section.placed((lane - 0.3, 0.005, -9.9)) as mesh:
        for at, radius in (((0, 0, 0), 0.36), ((0.55, 0, 0.25), 0.2), ((-0.4, 0, 0.35), 0.08)):
            mesh.polygon(ring(radius, 9), at, "#4A4950", rot=(-90, 0, 0))
    _gate(section)
    with section.on(ROOM.west_wall, -9.4):
        _workbench(section)
    _stores(section)
    section.lamp("Garage", (20.0, ROOM.height, -11.5), drop=0.7, reach=10, color="red")
    section.spot("Truck", (lane, 0, -13.8))
    section.spot("EscapeCamera", (17.7, 2.6, -17.1), 30, pitch=6)
    section.spot("EscapeCameraTarget", (18.2, 1.7, -14.6), 30, pitch=2)
    return section.node


def _gate(section):
    """Slides up inside the wall."""
    width, height, slats, mesh = GARAGE_GATE.width, GARAGE_GATE.top, 8, Mesh()
    mesh.box((width, height, 0.03), (0, height / 2, 0), "black", 0)
    for slat in range(slats):
        mesh.box((width, height / slats, 0.1), (0, (slat + 0.5) * height / slats, 0),
                 "#4C83B5" if slat % 2 else "#4477A6", 0.03, cuts=(3, 1, 1))
    with mesh.placed(rot=(0, 180, 0)):
        signs.hazard_stripes(mesh, width, 0.3, (0, 0.19, 0.055))
    at = GARAGE_GATE.wall.point(GARAGE_GATE.middle, 0, -WALL_THICKNESS / 2)
    gate = section.node.child("GarageDoor", mesh, at=at, occludes=False)
    gate.box_collider((width, height, 0.12), (0, height / 2, 0))
    with section.on(ROOM.north_wall, GARAGE_GATE.middle, 3.55):
        signs.sign(section.mesh, "EXIT", 1.3, "green", height=0.5)


def _workbench(section):
    mesh = section.mesh
    with section.placed((0, 0, 0.38)):
        dressing.counter(section, 2.0, "dark_red", "wood")
    dressing.toolbox(mesh, (0.5, 1, 0.35), "blue")
    mesh.box((1.8, 0.9, 0.04), (0, 1.75, 0.02), "light_wood", 0.012, cuts=(2, 1, 1))
    jaw = [(-7, 7), (-7, -3), (0, -7), (7, -3), (7, 7), (3, 7), (3, 0), (-3, 0), (-3, 7)]
    for x, length in ((-0.65, 0.55), (-0.4, 0.45), (-0.17, 0.35)):
        signs.stroke(mesh, [(x, 2), (x, 2 - length)], "iron", 0.045, out=0.046)
        mesh.polygon(jaw, (x, 2.03, 0.05), "iron", scale=0.01)
    mesh.torus(0.22, 0.04, (0.45, 1.75, 0.08), "green", 10, 4, rot=(90, 0, 0))


def _stores(section):
    mesh = section.mesh
    for x, z, color in ((23.1, -8.7, "red"), (23.1, -9.4, "blue"), (23.1, -17.15, "yellow")):
        dressing.barrel(mesh, (x, 0, z), color)
        section.obstacle((0.6, 0.9, 0.6), x, z)
    for tyre in range(3):
        mesh.torus(0.28, 0.125, (23.05 + tyre % 2 * 0.04, 0.11 + tyre * 0.22, -10.4), "black", 10, 6)
    section.obstacle((0.8, 0.7, 0.8), 23.05, -10.4)
    dressing.crate(mesh, (17.55, 0, -15.0))
    section.obstacle((0.8, 0.8, 0.8), 17.55, -15.0)
