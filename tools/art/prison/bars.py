"""The barred front of a cell and its door, built round the front's middle with +Z towards the hall."""

from kit import Mesh
from prison.masonry import is_level
from prison.plan import COURSE

HEIGHT = 7 * COURSE
DOOR_HEIGHT = 2.2
DOOR_WIDTH = 1.4
RAIL_HEIGHT = 0.95
STEEL = "#4F6088"

# (bottom, top) of the colliders. The look ray passes between them, and a body does not.
SOLID_BANDS = ((0, RAIL_HEIGHT), (2.0, DOOR_HEIGHT))


def grille(mesh, start, end, bottom, top, rails, color=STEEL):
    count = round((end - start) / 0.23)
    heights = (bottom, top) if top - bottom < 1 else (bottom, (bottom + top) / 2, top)
    for x in (start + (end - start) * i / count for i in range(1, count)):
        mesh.tube([(x, y, 0) for y in heights], 0.021, color, 4, caps=False, crease=100)
    for y in rails:
        mesh.box((end - start, 0.07, 0.06), ((start + end) / 2, y, 0), color, 0.012).trim(
            lambda _, normal: abs(normal.x) > 0.1)


def barred_front(section, width, hinge):
    """Everything but the door, which reaches from `hinge` towards +X."""
    mesh, half = section.mesh, width / 2
    grille(mesh, -half, half, DOOR_HEIGHT, HEIGHT, [DOOR_HEIGHT + 0.04])
    section.solid((width, HEIGHT - DOOR_HEIGHT, 0.1), (0, (HEIGHT + DOOR_HEIGHT) / 2, 0))
    for x in (hinge - 0.04, hinge + DOOR_WIDTH + 0.04):
        mesh.box((0.08, DOOR_HEIGHT, 0.09), (x, DOOR_HEIGHT / 2, 0), STEEL, 0.012).trim(is_level)
    for start, end in ((-half, hinge), (hinge + DOOR_WIDTH, half)):
        if end - start > 0.2:
            grille(mesh, start, end, 0, DOOR_HEIGHT, [0.1, RAIL_HEIGHT - 0.04])
            for bottom, top in SOLID_BANDS:
                section.solid((end - start, top - bottom, 0.1), ((start + end) / 2, (bottom + top) / 2, 0))


def cell_door(section, name, hinge, has_bell=False):
    """The leaf as a node of its own, unturned when closed. A negative yaw opens it into the hall."""
    mesh, color, side = Mesh(), "#66799F", 1 if section.yaw == 0 else -1
    door = section.node.child(name, mesh, at=section.world((hinge, 0, 0)), occludes=False)
    with mesh.placed(rot=(0, section.yaw, 0)):
        grille(mesh, 0, DOOR_WIDTH, 0.1, DOOR_HEIGHT - 0.05, [0.1, RAIL_HEIGHT - 0.04, DOOR_HEIGHT - 0.05], color)
        for x in (0.035, DOOR_WIDTH - 0.035):
            mesh.box((0.06, DOOR_HEIGHT - 0.06, 0.07), (x, DOOR_HEIGHT / 2 + 0.02, 0), color, 0.012).trim(is_level)
        for y in (0.45, 1.8):
            mesh.cylinder(0.05, 0.18, (0, y, 0.02), "dark_grey", 6)
        _lock(mesh, DOOR_WIDTH - 0.2, has_bell)
    # The bell answers to the look through the door's face, which the game switches off while the guard stands
    # behind it: a collider of its own hid him from half the cell.
    for bottom, top in SOLID_BANDS:
        door.box_collider((DOOR_WIDTH, top - bottom, 0.1), (side * DOOR_WIDTH / 2, (bottom + top) / 2, 0))


def _lock(mesh, x, has_bell):
    height = 0.68 if has_bell else 0.28
    mesh.box((0.36, height, 0.1), (x, RAIL_HEIGHT + height / 2, 0), "red" if has_bell else "dark_grey", 0.02)
    mesh.cylinder(0.06, 0.12, (x, 1.09, 0), "brass", 8, rot=(90, 0, 0))
    mesh.box((0.02, 0.06, 0.13), (x, 1.09, 0), "black", 0)
    if has_bell:
        mesh.tube([(x, 1.57, -0.04), (x, 1.58, -0.15), (x, 1.5, -0.16)], 0.014, "black", 5)
        mesh.lathe([(0, 0.2), (0.05, 0.185), (0.07, 0.13), (0.078, 0.05), (0.11, 0), (0, 0.02)],
                   (x, 1.32, -0.16), "gold")
        mesh.rod((x, 1.33, -0.16), (x, 1.21, -0.16), 0.008, "cream", 4)
        mesh.sphere(0.025, (x, 1.2, -0.16), "cream", 6, 4)
