"""The guard and the warehouse keeper."""

from kit import ring, shade, star

from . import motions
from .body import WAIST, Build
from .figure import Figure, character
from .head import LONG_HAIR
from .skeleton import SIDES

SHIRT = "#5B8FD6"
BADGE = [(0, -0.046), (0.032, -0.018), (0.036, 0.03), (0, 0.042), (-0.036, 0.03), (-0.032, -0.018)]


def _guard_uniform(body):
    mesh, trunk = body.mesh, body.trunk
    body.torso(SHIRT, "navy")
    body.collar(shade(SHIRT, 1.4), neckline=SHIRT)
    body.arms(SHIRT, cuff="navy")
    body.legs("navy", "black", sole="dark_grey")
    with body.on_trunk():
        tie = [(0.99, -0.002, 0.002), (1.02, -0.034, 0.034), (1.18, -0.026, 0.026), (1.3, -0.013, 0.013),
               (1.35, -0.03, 0.03)]
        trunk.panel(tie, "navy", lift=0.01)
        trunk.band(WAIST - 0.03, WAIST + 0.025, "black")
        trunk.label(0, WAIST, 0.085, 0.06, "gold", lift=0.016)
        trunk.decal(BADGE, -0.14, 1.19, "gold", lift=0.008)
        trunk.label(0.135, 1.14, 0.09, 0.08, shade(SHIRT, 0.75))
        trunk.label(0.135, 1.19, 0.1, 0.028, "navy", lift=0.008)
    mesh.rod(trunk.point(-115, 0.97, 0.02), trunk.point(-125, 0.78, 0.05), 0.02, "black", sides=5, bone="Hips")


@character("guard")
def guard():
    figure = Figure("Guard", Build(chest=0.255, waist=0.25, belly=0.04, limbs=1.15), "#EBB088")
    _guard_uniform(figure.body)
    with figure.head(jaw=1.1) as head:
        head.eyes("#4C7FA8", size=0.85)
        head.brows("#3B2618", frown=1.1, thickness=0.018)
        head.nose(width=0.04)
        head.mouth(smile=-0.8)
        head.moustache("#4A2F1C", droop=0.035)
        head.hair_under_cap("#4A2F1C")
        head.peaked_cap("navy", band="black", peak="black", flare=0.045)
        figure.mesh.polygon(star(0.036, 0.019), (0, 1.81, 0.208), "gold", rot=(22, 0, 0))
    return figure.finish({
        "Idle": motions.idle(motions.HANDS_ON_HIPS),
        "Walking": motions.MARCH.motion(),
        "Run": motions.SPRINT.motion(),
        "Give": motions.give(0.7, motions.HANDS_ON_HIPS),
    })


def _keeper_overalls(body):
    body.torso("yellow", "teal")
    body.collar("cream", neckline=body.skin)
    body.arms("yellow", cuff="cream")
    body.legs("teal", "leather", sole="dark_wood")
    with body.on_trunk():
        body.trunk.panel([(WAIST, -0.13, 0.13), (1.02, -0.115, 0.115), (1.18, -0.11, 0.11)], "teal", columns=4)
        body.trunk.label(0, 1.08, 0.1, 0.08, "dark_teal", lift=0.008)
        body.trunk.label(0.025, 1.135, 0.014, 0.05, "red", lift=0.011)
        body.trunk.band(WAIST - 0.02, WAIST + 0.02, "leather", lift=0.015)
        for side in SIDES:
            strap = [(y, side * 0.1 - 0.02, side * 0.1 + 0.02) for y in (1.16, 1.18, 1.3, 1.365)]
            body.trunk.panel(strap, "teal", lift=0.006)
            body.trunk.decal(ring(0.015, 6), side * 0.095, 1.17, "gold", lift=0.011)


@character("keeper")
def keeper():
    figure, hair = Figure("Keeper", Build(chest=0.195, waist=0.165, limbs=0.85), "#E9B48C"), "#8A3A1E"
    _keeper_overalls(figure.body)
    with figure.head(jaw=0.88) as head:
        head.eyes("#3F9160", size=1.05, lashes=True)
        head.brows(shade(hair, 0.6), frown=-0.2, thickness=0.009)
        head.nose(width=0.023, length=0.026)
        head.mouth(smile=1, color="#C2303C", thickness=0.012)
        head.hair(hair, LONG_HAIR, volume=0.03)
        figure.mesh.sphere(0.095, (0, 1.865, -0.11), hair, sides=8, rings=5)
        figure.mesh.torus(0.075, 0.02, (0, 1.83, -0.085), "red", sides=8, section=4, rot=(-35, 0, 0), crease=95)
    return figure.finish({"Idle": motions.idle(motions.HANDS_ON_HIPS)})
