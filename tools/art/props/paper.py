"""Toilet paper, the prison's money."""

from kit import Material, Mesh, Node, model

from .common import SIDES, solid

RADIUS, HEIGHT = 0.055, 0.105
FOIL = Material("Foil", opacity=0.3)


def _roll():
    mesh, half = Mesh(), HEIGHT / 2
    profile = [(0.021, -half), (RADIUS - 0.006, -half), (RADIUS, 0.006 - half), (RADIUS, half - 0.006),
               (RADIUS - 0.006, half), (0.021, half), (0.021, -half)]
    roll = mesh.lathe(profile, (0, 0, 0), "white", caps=False)
    roll.paint_faces(lambda center, _: "wood" if center.xz.length < 0.023 else None)
    return mesh


def _foil(layers):
    mesh, height = Mesh(FOIL), HEIGHT * layers
    mesh.box((RADIUS * 6 + 0.014, height + 0.012, RADIUS * 4 + 0.014), (0, height / 2, 0), "sky", 0.016)
    for side in SIDES:
        mesh.box((0.2, height * 0.5, 0.002), (0, height / 2, side * (RADIUS * 2 + 0.009)), "blue", 0)
    return mesh


@model("gear/paper_roll", reach=0.04)
def paper_roll():
    mesh = _roll()
    mesh.box((0.075, HEIGHT - 0.012, 0.003), (-0.036, 0, RADIUS - 0.002), "white", 0, rot=(0, 4, 0))
    return solid("PaperRoll", mesh)


@model("gear/paper_pack", reach=0.04)
def paper_pack():
    root = Node("PaperPack")
    for roll in range(12):
        at = ((roll % 3 - 1) * RADIUS * 2, (roll // 6 + 0.5) * HEIGHT, (roll // 3 % 2 - 0.5) * RADIUS * 2)
        root.child(f"Roll{roll}", _roll(), at=at, occludes=False)
    root.child("SmallFoil", _foil(1), active=False)
    root.child("BigFoil", _foil(2))
    return root.fitted_collider()
