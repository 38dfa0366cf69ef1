"""Everything below the neck."""

from contextlib import contextmanager
from dataclasses import dataclass

from kit import ring, shade, star

from .form import Form, round_form
from .motions import ease
from .skeleton import ANKLE_HEIGHT, CHEST_HEIGHT, FOREARM, HEEL, SHIN, SIDES, THIGH, TOE, UPPER_ARM, sided

WAIST = 0.89
INK = "#27405C"


@dataclass(frozen=True)
class Build:
    """Half widths in metres, how far the belly juts, and the thickness of the limbs."""

    chest: float
    waist: float
    belly: float = 0.0
    limbs: float = 1.0

    @property
    def shoulders(self):
        return self.chest + 0.006


def _trunk_weights(point):
    upper = ease(point.y, WAIST, CHEST_HEIGHT + 0.12)
    return {"Hips": 1 - upper, "Chest": upper}


class Body:
    """Dresses a skeleton piece by piece. `trunk` takes pockets, badges and the like."""

    def __init__(self, mesh, joints, build, skin):
        self.mesh, self.joints, self.build, self.skin = mesh, joints, build, skin
        chest, waist, belly = build.chest, build.waist, build.belly
        hips = max(0.19 + 0.025 * build.limbs, waist * 0.92)
        self.trunk = Form(mesh, [
            (0.70, hips * 0.55, 0.07, 0),
            (0.78, hips, 0.125 + belly * 0.4, belly * 0.2),
            (WAIST, waist, 0.135 + belly * 0.8, belly * 0.7),
            (1.02, waist * 0.8 + chest * 0.2, 0.14 + belly, belly),
            (1.18, chest, chest * 0.66 + belly * 0.3, 0.008 + belly * 0.3),
            (1.30, chest + 0.012, chest * 0.56, 0),
            (1.365, chest * 0.8, chest * 0.42, 0),
            (1.395, 0.08, 0.07, 0),
        ], sides=12, squareness=2.4)

    def on_trunk(self):
        return self.mesh.placed(bone=_trunk_weights)

    def torso(self, top, trousers):
        with self.on_trunk():
            self.trunk.solid(top).paint_faces(lambda center, _: trousers if center.y < WAIST else None)
        round_form(self.mesh, [(1.36, 0.085), (1.46, 0.075)]).solid(self.skin, caps=False, bone="Chest")

    def collar(self, color, neckline):
        with self.on_trunk():
            self.trunk.panel([(1.24, -0.002, 0.002), (1.3, -0.04, 0.04), (1.365, -0.07, 0.07), (1.394, -0.06, 0.06)],
                             neckline)
            for side in SIDES:
                with self.mesh.placed(scale=(side, 1, 1)):
                    self.trunk.panel([(1.262, 0.085, 0.09), (1.3, 0.03, 0.11), (1.365, 0.055, 0.125)], color,
                                     lift=0.014)
            stand = self.mesh.lathe([(0.125, 1.355), (0.11, 1.41), (0.08, 1.4)], (0, 0, -0.005), color, 8, caps=False)
            stand.trim(lambda center, _: abs(center.x) < 0.01 and center.z > 0)

    def buttons(self, heights, color):
        with self.on_trunk():
            for y in heights:
                self.trunk.decal(ring(0.012, 6), 0, y, color)

    def arms(self, sleeve=None, cuff=None, long_sleeves=False, tattooed=False):
        thick = self.build.limbs
        end = -0.45 if long_sleeves else -0.19
        bare = [(-UPPER_ARM - FOREARM - 0.012, 0.034), (-0.36, 0.06), (-0.3, 0.057), (-0.24, 0.057), (-0.14, 0.074),
                (-0.03, 0.076), (0.025, 0.06), (0.05, 0.022)]
        for side in SIDES:
            with self._limb(side, "UpperArm", "Forearm", UPPER_ARM):
                arm = round_form(self.mesh, [(y, radius * thick) for y, radius in bare])
                shown = [y for y in arm.heights if not sleeve or y < end + 0.1]
                self.mesh.loft([arm.loop(y) for y in shown], self.skin, caps=not sleeve, crease=75)
                if sleeve:
                    self._sleeve(arm, end, sleeve, cuff or shade(sleeve, 0.8))
                if tattooed:
                    self._tattoos(arm, side)
            self._hand(side)

    def legs(self, trousers, shoe, sole):
        thick = 0.4 + 0.6 * self.build.limbs
        profile = [(-THIGH - SHIN + 0.035, 0.076), (-0.62, 0.074), (-0.41, 0.08), (-0.31, 0.086), (-0.1, 0.098),
                   (0.05, 0.066)]
        for side in SIDES:
            with self._limb(side, "Thigh", "Shin", THIGH):
                leg = round_form(self.mesh, [(y, radius * thick) for y, radius in profile]).solid(trousers, caps=False)
                leg.paint_faces(lambda center, _: shade(trousers, 0.72) if center.y < 0.18 else None)
            self._shoe(side, shoe, sole)

    @contextmanager
    def _limb(self, side, upper, lower, length):
        """Draws in the upper joint's space, as for the right side, bending `length` below it."""
        joint = self.joints[sided(upper, side)]
        to_limb = joint.world().inverted()

        def weights(point):
            bent = ease(-(to_limb @ point).y, length - 0.07, length + 0.07)
            return {joint.name: 1 - bent, sided(lower, side): bent}

        with self.mesh.placed(joint.world().translation, joint.rot, (side, 1, 1), bone=weights):
            yield

    def _sleeve(self, arm, end, color, cuff):
        above = [y for y in arm.heights if y > end + 0.045]
        self.mesh.loft([arm.loop(y, 0.011) for y in (end + 0.04, *above)], color, crease=75)
        self.mesh.loft([arm.loop(end, -0.004), arm.loop(end, 0.018), arm.loop(end + 0.045, 0.016)], cuff)

    def _tattoos(self, arm, side):
        for y in (-0.4, -0.44) if side > 0 else (-0.2,):
            self.mesh.loft([arm.loop(y, 0.002), arm.loop(y + 0.022, 0.002)], INK, caps=False)
        with self.mesh.placed(rot=(0, 35, 0)):
            arm.decal(star(0.04 * self.build.limbs, 0.018 * self.build.limbs), 0, -0.085,
                      INK if side > 0 else "dark_red", lift=0.006)

    def _hand(self, side):
        joint, size = self.joints[sided("Hand", side)], 0.55 + 0.5 * self.build.limbs
        with self.mesh.placed(joint.world().translation, (0, 0, side * 40), (side * size, size, size), bone=joint.name):
            self.mesh.sphere((0.04, 0.072, 0.058), (0, -0.038, 0), self.skin, sides=6, rings=4, crease=80)
            for z in (-0.032, 0, 0.032):
                self._finger([(0.004, -0.06, z * 0.6), (0, -0.115, z), (-0.014, -0.145, z), (-0.02, -0.156, z)])
            self._finger([(0, -0.03, 0.02), (-0.012, -0.056, 0.066), (-0.02, -0.084, 0.076), (-0.023, -0.096, 0.078)])

    def _finger(self, path):
        self.mesh.tube(path, [0.021, 0.022, 0.018, 0], self.skin, sides=4, caps=False, crease=100)

    def _shoe(self, side, color, sole):
        joint, length, middle = self.joints[sided("Foot", side)], (TOE - HEEL) / 2 + 0.012, (TOE + HEEL) / 2
        shoe = Form(self.mesh, [(0, 0.074, length, middle), (0.03, 0.076, length, middle),
                                (0.085, 0.066, length - 0.018, middle - 0.005), (0.14, 0.052, 0.058, 0)], 8, 2.8)
        with self.mesh.placed((joint.world().translation.x, 0, 0), bone=joint.name):
            shoe.solid(color).paint_faces(lambda center, _: sole if center.y < ANKLE_HEIGHT / 3 else None)
