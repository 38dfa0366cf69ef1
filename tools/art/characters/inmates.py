"""The six inmates of the cell block."""

from kit import ring, shade

from . import motions
from .body import INK, WAIST, Build
from .figure import Figure, character
from .skeleton import LEFT, RIGHT

OVERALLS = "orange"
MOTIONS = {
    "Idle": motions.idle(motions.ARMS_HANGING),
    "Walking": motions.STROLL.motion(),
    "Training1": motions.SQUATS,
    "Training2": motions.JUMPING_JACKS,
    "Sleeping": motions.SLEEP,
    "Give": motions.give(0.45, motions.ARMS_HANGING),
}


def _in_overalls(build, skin, **arms):
    figure = Figure("Inmate", build, skin)
    body, badge = figure.body, -build.chest * 0.5
    body.torso(OVERALLS, OVERALLS)
    body.collar(shade(OVERALLS, 0.7), neckline="white")
    body.buttons((0.97, 1.07, 1.17), "dark_wood")
    body.arms(OVERALLS, **arms)
    body.legs(OVERALLS, "navy", sole="white")
    with body.on_trunk():
        body.trunk.band(WAIST - 0.015, WAIST + 0.015, shade(OVERALLS, 0.65), lift=0.005)
        body.trunk.label(badge, 1.205, 0.1, 0.048, "white", lift=0.005)
        for digit in (-0.028, -0.01, 0.012, 0.028):
            body.trunk.label(badge + digit, 1.205, 0.009, 0.026, "black", lift=0.009)
    return figure


def _in_vest(build, skin, vest, **arms):
    """The top of the overalls is rolled down to the waist."""
    figure = Figure("Inmate", build, skin)
    body = figure.body
    body.torso(vest, OVERALLS)
    body.arms(**arms)
    body.legs(OVERALLS, "black", sole="white")
    with body.on_trunk():
        neckline = [(1.235, -0.04, 0.04), (1.26, -0.075, 0.075), (1.3, -0.095, 0.095), (1.365, -0.1, 0.1),
                    (1.393, -0.07, 0.07)]
        body.trunk.panel(neckline, skin, columns=4)
        body.trunk.band(WAIST - 0.03, WAIST + 0.03, shade(OVERALLS, 0.8), lift=0.022)
    return figure


@character("inmate_1")
def bruiser():
    figure = _in_vest(Build(chest=0.29, waist=0.22, limbs=1.38), "skin", "white", tattooed=True)
    with figure.head(jaw=1.12) as head:
        head.eyes("dark_wood", size=0.78)
        head.brows("black", frown=1, thickness=0.02)
        head.nose(width=0.044)
        head.beard("#2B2426", length=0.06)
        head.mouth(smile=-0.3, color="#B5655A", lift=0.022)
        head.earring(LEFT)
    return figure.finish(MOTIONS)


@character("inmate_2")
def professor():
    figure = _in_overalls(Build(chest=0.185, waist=0.175, belly=0.012, limbs=0.78), "pale_skin", long_sleeves=True)
    with figure.head(jaw=0.86) as head:
        head.eyes("#5C8DB0")
        head.brows("white", frown=-0.9, thickness=0.017)
        head.nose(width=0.03, length=0.058)
        head.mouth(smile=0.4)
        head.moustache("white", droop=0.03)
        head.fringe("#E2E2E6")
        head.glasses("black")
    return figure.finish(MOTIONS)


@character("inmate_3")
def cook():
    figure = _in_overalls(Build(chest=0.255, waist=0.29, belly=0.075, limbs=1.2), "#A86B42")
    with figure.head(jaw=1.18) as head:
        head.eyes("dark_wood", size=0.92)
        head.brows("black", frown=-0.4)
        head.nose(width=0.046)
        head.grin()
        head.beanie("red")
    return figure.finish(MOTIONS)


@character("inmate_4")
def punk():
    figure = _in_vest(Build(chest=0.19, waist=0.165, limbs=0.82), "#F3CDB0", "dark_grey", tattooed=True)
    with figure.head(jaw=0.88) as head:
        head.eyes("green")
        head.brows("dark_green", frown=0.7, thickness=0.012)
        head.nose(width=0.026, length=0.045)
        head.mouth(smile=0.6, smirk=1.2)
        head.mohawk("lime")
        head.earring(RIGHT)
        head.form.decal([*ring(0.011, 6, start=150)[:5], (0, 0.022)], -0.098, 1.545, INK)
    return figure.finish(MOTIONS)


@character("inmate_5")
def athlete():
    figure = _in_overalls(Build(chest=0.24, waist=0.185, limbs=1.08), "#8A5738", cuff="white")
    with figure.head() as head:
        head.eyes("dark_wood")
        head.brows("#17131A", frown=0.1)
        head.nose(width=0.04, length=0.034)
        head.mouth(smile=1, smirk=-0.5, color="#2A100E", thickness=0.009)
        head.afro("#2A2026")
        head.headband("cyan", lift=0.024)
    return figure.finish(MOTIONS)


@character("inmate_6")
def sailor():
    figure, ginger = _in_overalls(Build(chest=0.225, waist=0.22, belly=0.025), "#EDB08E"), "#B4491C"
    with figure.head(jaw=1.04) as head:
        head.eyes("blue", size=0.9, sides=[RIGHT])
        head.eye_patch()
        head.brows(ginger, frown=0.5, thickness=0.017)
        head.nose(width=0.038, length=0.046)
        head.beard(ginger, length=0.02)
        head.mouth(smile=0.7, smirk=-0.8, lift=0.022)
        head.hair_under_cap(ginger)
        head.peaked_cap("dark_teal", band="dark_teal", peak="black")
    return figure.finish(MOTIONS)
