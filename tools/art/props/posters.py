"""Posters: layers of flat colour on a sheet of 0.6 by 0.8, facing +Z."""

from itertools import count

from kit import Mesh, arc, mix, model, ring, star

from .common import CORNERS, SIDES, rectangle, solid


def _sheet(mesh):
    """Pins up a blank sheet and returns a function that paints outlines on it, each over the last."""
    mesh.box((0.6, 0.8, 0.006), (0, 0, 0), "paper", 0)
    for x, y in CORNERS:
        mesh.sphere(0.014, (x * 0.28, y * 0.38, 0.008), "red", 6, 4)
    layers = count()
    return lambda outline, color, at=(0, 0), turn=0: mesh.polygon(
        outline, (*at, 0.004 + next(layers) * 0.0006), color, rot=(0, 0, turn))


@model("furniture/beach_poster", strength=0)
def beach_poster():
    mesh = Mesh()
    draw = _sheet(mesh)
    draw(rectangle(0.54, 0.46), "sky", (0, 0.14)).paint(lambda point: mix("#FFB34D", "#E0568E", point.y * 2.4 + 0.2))
    draw(ring(0.12, 16), "#FFF0A0", (-0.08, -0.04))
    draw(rectangle(0.54, 0.28), "teal", (0, -0.23)).paint(lambda point: mix("cyan", "blue", point.y * 3.5 + 1.3))
    for width, y in ((0.2, -0.115), (0.12, -0.15), (0.06, -0.185)):
        draw(rectangle(width, 0.012), "#FFF0A0", (-0.08, y))
    draw([(0.27, -0.37), (0.27, -0.2), (0.12, -0.22), (-0.05, -0.29), (-0.17, -0.37)], "sand")
    draw([(0.2, -0.27), (0.19, -0.05), (0.12, 0.17), (0.1, 0.16), (0.15, -0.05), (0.145, -0.27)], "dark_wood")
    frond = [(0, 0), (0.05, 0.035), (0.11, 0.03), (0.16, -0.02), (0.08, -0.008)]
    for side in SIDES:
        for turn in (-35, 10, 55):
            draw([(side * x, y) for x, y in frond], "dark_green", (0.11, 0.165), side * turn)
    return solid("BeachPoster", mesh)


@model("furniture/rocket_poster", strength=0)
def rocket_poster():
    mesh = Mesh()
    draw = _sheet(mesh)
    draw(rectangle(0.54, 0.74), "navy").paint(lambda point: mix("purple", "navy", point.y * 2 + 0.8))
    for at in ((0.2, 0.28), (0.08, 0.32), (0.21, 0.08), (-0.22, 0), (-0.05, -0.29)):
        draw(star(0.028, 0.012), "yellow", at)
    draw([(0, 0)] + arc(0.18, 0, 90, 7), "light_grey", (-0.27, -0.37))
    draw(ring(0.028, 8), "grey", (-0.2, -0.3))
    rocket = [([(-0.05, -0.13), (-0.06, -0.2), (0, -0.35), (0.06, -0.2), (0.05, -0.13)], "orange"),
              ([(-0.03, -0.13), (0, -0.26), (0.03, -0.13)], "yellow"),
              ([(-0.13, -0.18), (-0.12, -0.07), (0, 0.04), (0.12, -0.07), (0.13, -0.18), (0, -0.1)], "red"),
              ([(-0.05, -0.14), (-0.08, 0.02), (-0.062, 0.15), (0.062, 0.15), (0.08, 0.02), (0.05, -0.14)], "white"),
              ([(-0.062, 0.15), (-0.038, 0.21), (0, 0.26), (0.038, 0.21), (0.062, 0.15)], "red"),
              (ring(0.045, 10, center=(0, 0.06)), "iron"), (ring(0.032, 10, center=(0, 0.06)), "cyan")]
    for outline, color in rocket:
        draw(outline, color, (-0.02, 0.04), 25)
    return solid("RocketPoster", mesh)
