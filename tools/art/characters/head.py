"""Heads: the face, and the hair and hats that tell one person from another."""

from math import cos, radians

import numpy as np
from kit import Vector, arc, mix, palette, ring, shade

from .form import Form
from .skeleton import EYE_HEIGHT, SIDES

CHIN, MOUTH, BROW, CROWN = 1.395, 1.485, 1.682, 1.825
EYE_SPREAD = 0.072
LASHES = "#2A1C1C"


def _by_bearing(*stops):
    """A height that varies round the head, from (bearing, height) stops for either half."""
    bearings, heights = zip(*stops)
    return lambda bearing: float(np.interp(abs(bearing), bearings, heights))


SHORT_HAIR = _by_bearing((0, 1.755), (45, 1.745), (78, 1.63), (100, 1.65), (130, 1.53), (180, 1.5))
LONG_HAIR = _by_bearing((0, 1.765), (35, 1.735), (60, 1.67), (78, 1.635), (103, 1.635), (128, 1.5), (180, 1.47))


class Head:
    """A skull with ears. Everything is drawn in the model's space, bound to the joint Head."""

    def __init__(self, mesh, skin, jaw=1.0):
        self.mesh, self.skin = mesh, skin
        self.form = Form(mesh, [
            (CHIN, 0.06 * jaw, 0.06, 0.045), (1.42, 0.125 * jaw, 0.12, 0.03), (1.48, 0.165 * jaw, 0.158, 0.016),
            (1.56, 0.09 + 0.09 * jaw, 0.172, 0.006), (1.68, 0.178, 0.174, 0), (1.755, 0.155, 0.155, -0.002),
            (1.805, 0.1, 0.104, -0.004), (CROWN, 0.03, 0.03, -0.004),
        ], sides=14, squareness=2.3)
        self.blush = tuple(channel * kept for channel, kept in zip(palette.color(skin), (0.96, 0.78, 0.76)))
        self.form.solid(skin).paint(self._cheeks)
        for _ in self.both_sides():
            mesh.sphere((0.026, 0.045, 0.03), self.form.point(90, 1.59, 0.008), self.blush, sides=5, rings=3, crease=90)

    def both_sides(self):
        """Whatever a loop over this draws on the right is drawn on the left too."""
        for side in SIDES:
            with self.mesh.placed(scale=(side, 1, 1)):
                yield side

    def eyes(self, iris, size=1.0, lashes=False, sides=SIDES):
        center = self.form.front(EYE_SPREAD, EYE_HEIGHT, -0.004)
        for side in self.both_sides():
            if side not in sides:
                continue
            self._stroke([(EYE_SPREAD + dx, EYE_HEIGHT + dy) for dx, dy in ((-0.028, 0), (0, -0.012), (0.028, 0))],
                         0.005, LASHES, lift=-0.002)
            with self.mesh.placed(center, (0, 12, 0), (1, size, 1), bone="Eyes"):
                self.mesh.lathe([(0.042, -0.012), (0.039, 0.008), (0.026, 0.018)], (0, 0, 0), "#FFFFFF", 10,
                                rot=(90, 0, 0))
                for radius, at, color in ((0.025, (-0.004, 0, 0.0195), iris), (0.016, (-0.004, 0, 0.021), "#120D10"),
                                          (0.006, (0.008 * side - 0.004, 0.009, 0.0225), "#FFFFFF")):
                    self.mesh.polygon(ring(radius, 8), at, color)
                if lashes:
                    lid = [(0.058, 0.026, 0.002), *((x, y, 0.01) for x, y in arc(0.039, 35, 160, 4))]
                    self.mesh.tube(lid, [0, 0.009, 0.008, 0.006, 0], LASHES, sides=4)

    def brows(self, color, frown=0.0, thickness=0.015):
        """A negative `frown` looks worried."""
        for _ in self.both_sides():
            points = [(0.026, BROW - 0.02 * frown), (0.075, BROW + 0.008 - 0.006 * frown),
                      (0.122, BROW - 0.004 + 0.012 * frown)]
            self._stroke(points, [thickness, thickness * 1.15, thickness * 0.7], color, lift=0.007, bone="Brows")

    def nose(self, width=0.034, length=0.04):
        self.mesh.sphere((width, 0.036, length), self.form.front(0, 1.558, 0.008), self.blush, sides=8, rings=4,
                         crease=80)

    def mouth(self, smile=0.0, smirk=0.0, color="#5A2420", thickness=0.008, lift=0.0):
        points = [(0.05 * t, MOUTH + 0.018 * smile * (t * t - 0.4) + 0.01 * smirk * t) for t in (-1, -0.5, 0, 0.5, 1)]
        self._stroke(points, [thickness * part for part in (0.5, 1, 1.15, 1, 0.5)], color, lift)

    def grin(self, lift=0.004):
        rows = [(MOUTH - 0.03, -0.024, 0.024), (MOUTH - 0.012, -0.054, 0.054), (MOUTH + 0.018, -0.07, 0.07)]
        self.form.panel(rows, "#4A1A1A", lift, columns=4)
        self.form.panel([(MOUTH - 0.004, -0.048, 0.048), (MOUTH + 0.013, -0.059, 0.059)], "#FFFFFF", lift + 0.004,
                        columns=4)

    def moustache(self, color, droop=0.02, lift=0.008):
        for _ in self.both_sides():
            self._stroke([(0, 1.522), (0.04, 1.516), (0.075, 1.512 - droop * 0.5), (0.098, 1.512 - droop)],
                         [0.016, 0.024, 0.018, 0.004], color, lift)

    def beard(self, color, length=0.04):
        edge = _by_bearing((0, 1.5), (25, 1.51), (55, 1.54), (82, 1.63), (100, 1.5), (180, 1.44))
        jaw = [point - Vector((0, length * max(0, point.z) * 6, 0)) for point in self.form.loop(1.42, 0.022)]
        loops = [[(0, CHIN - length - 0.02, 0.12)], jaw, self.form.loop(lambda bearing: edge(bearing) - 0.025, 0.02),
                 self.form.loop(edge, -0.004)]
        self.mesh.loft(loops, color, caps=False, crease=80).trim(lambda center, _: center.z < -0.07)

    def hair(self, color, hairline, volume):
        def level(share):
            loop = self.form.loop(lambda bearing: hairline(bearing) + (1.805 - hairline(bearing)) * share, volume)
            return [point + Vector((0, volume * share, 0)) for point in loop]

        loops = [self.form.loop(hairline, -0.004), level(0.06), level(0.55), level(0.82), level(1),
                 [(0, CROWN + volume * 1.3, 0)]]
        self.mesh.loft(loops, color, caps=False, crease=70)

    def hair_under_cap(self, color):
        loops = [self.form.loop(SHORT_HAIR, -0.003), self.form.loop(lambda bearing: SHORT_HAIR(bearing) + 0.015, 0.014),
                 self.form.loop(1.69, 0.012), self.form.loop(1.76)]
        self.mesh.loft(loops, color, caps=False).trim(lambda center, _: center.z > 0.08)

    def fringe(self, color):
        """What is left of the hair, from ear to ear round the back."""
        path = [self.form.point(bearing, 1.63 + 0.06 * (1 + cos(radians(bearing)))) for bearing in range(68, 293, 32)]
        self.mesh.tube(path, [0.012, 0.05, 0.052, 0.048, 0.048, 0.052, 0.05, 0.012], color, sides=5, crease=80)

    def mohawk(self, color):
        for tilt in (38, 12, -14, -40, -68):
            with self.mesh.placed((0, 1.65, 0), (tilt, 0, 0)):
                self.mesh.lathe([(0.055, 0.14), (0.05, 0.21), (0, 0.3)], (0, 0, 0), color, sides=5, caps=False,
                                scale=(0.6, 1, 1), crease=80)

    def afro(self, color):
        self.mesh.sphere((0.23, 0.17, 0.22), (0, 1.755, -0.045), color, sides=12, rings=6, rot=(-22, 0, 0))

    def headband(self, color, lift):
        def level(rise):
            return lambda bearing: 1.69 + rise + 0.035 * cos(radians(bearing))

        loops = [self.form.loop(level(rise), out)
                 for rise, out in ((0, 0), (0.004, lift), (0.042, lift + 0.004), (0.05, 0))]
        self.mesh.loft(loops, color, caps=False)

    def beanie(self, color):
        self.hair(color, _by_bearing((0, 1.74), (180, 1.67)), volume=0.028)
        self.headband(shade(color, 0.7), lift=0.036)

    def peaked_cap(self, color, band, peak, flare=0.0):
        with self.mesh.placed((0, 1.735, -0.004), (-7, 0, 0)):
            crown = [(0.15, -0.014), (0.183, -0.012), (0.186, 0.035), (0.18 + flare, 0.085), (0.14 + flare, 0.118),
                     (0, 0.135)]
            self.mesh.lathe(crown, (0, 0, 0), color, 12, caps=False).paint_faces(
                lambda center, _: band if center.y - 0.12 * center.z < 1.765 else None)
            self.mesh.extrude(arc(0.165, 0, 180, 7), 0.014, (0, 0.022, 0.1), peak, rot=(110, 0, 0))

    def glasses(self, color):
        center = self.form.front(EYE_SPREAD, EYE_HEIGHT, 0.03)
        for _ in self.both_sides():
            self.mesh.torus(0.056, 0.007, center, color, sides=10, section=3, rot=(90, 8, 0), crease=130)
            hinge = center + Vector((0.055, 0.005, -0.008))
            self.mesh.tube([hinge, self.form.point(62, 1.625, 0.012), self.form.point(92, 1.625)], 0.006, color,
                           sides=3, caps=False)
        self.mesh.rod((-0.02, EYE_HEIGHT + 0.01, center.z + 0.006), (0.02, EYE_HEIGHT + 0.01, center.z + 0.006), 0.006,
                      color, 4)

    def eye_patch(self):
        """Over the left eye."""
        self.mesh.sphere((0.05, 0.048, 0.016), self.form.front(-EYE_SPREAD, EYE_HEIGHT), "black", 8, 4, rot=(0, -14, 0))
        loops = [self.form.loop(lambda bearing, y=y: y + 0.075 * cos(radians(bearing - 80)), 0.004)
                 for y in (1.635, 1.651)]
        self.mesh.loft(loops, "black", caps=False)

    def earring(self, side):
        self.mesh.torus(0.022, 0.006, self.form.point(90 * side, 1.535, 0.016), "gold", sides=6, section=3,
                        rot=(90, 0, 0), crease=130)

    def _cheeks(self, point):
        on_cheek = abs(point.y - 1.56) < 0.01 and point.z > 0.08 and abs(point.x) > 0.08
        return mix(self.skin, self.blush, 0.8) if on_cheek else None

    def _stroke(self, points, radius, color, lift, **options):
        self.mesh.tube([self.form.front(x, y, lift) for x, y in points], radius, color, sides=4, crease=95, **options)
