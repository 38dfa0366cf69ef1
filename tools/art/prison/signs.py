"""Lettering, signs and scribbles. All lie in the XY plane and are read from +Z."""

import random
from pathlib import Path

import bpy

from kit import Vector, ring, shade

FONT = str(Path(__file__).resolve().parents[3] / "content" / "fonts" / "Lato-Black.ttf")
SOOT = "#3B2F2A"
FLOOR_PAINT = "#D9B23A"


def lettering(mesh, text, height, at, color, tilt=0):
    """Centred on `at`; `height` is that of the capitals."""
    curve = bpy.data.curves.new("Lettering", "FONT")
    curve.body, curve.font = text, bpy.data.fonts.load(FONT, check_existing=True)
    curve.resolution_u, curve.align_x = 2, "CENTER"
    glyphs = bpy.data.meshes.new_from_object(bpy.data.objects.new("Lettering", curve))
    top = max(vertex.co.y for vertex in glyphs.vertices)
    # A reader who looks along -Z has -X on his right.
    points = [(-vertex.co.x / top, vertex.co.y / top - 0.5, 0) for vertex in glyphs.vertices]
    faces = [list(face.vertices)[::-1 if face.normal.z > 0 else 1] for face in glyphs.polygons]
    mesh.add((points, faces), at, color, rot=(0, 0, tilt), scale=height)


def patch(mesh, width, height, at, color, tilt=0):
    outline = [(x * width / 2, y * height / 2) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    mesh.polygon(outline, at, color, rot=(0, 0, tilt))


def stroke(mesh, path, color=SOOT, width=0.018, out=0.006):
    for start, end in zip(path, path[1:]):
        start, end = Vector(start), Vector(end)
        side = (end - start).normalized().orthogonal() * width / 2
        mesh.polygon([start - side, end - side, end + side, start + side], (0, 0, out), color)


def sign(mesh, text, width, color, ink="white", height=0.36):
    mesh.box((width, height, 0.05), (0, 0, 0.025), ink, 0.012)
    patch(mesh, width - 0.07, height - 0.07, (0, 0, 0.056), color)
    lettering(mesh, text, height * 0.48, (0, 0, 0.064), ink)


def arrow(mesh, at, color, size=0.2, tilt=0):
    """Points to the reader's right."""
    outline = [(1, 0.3), (0, 0.3), (0, 0.75), (-1, 0), (0, -0.75), (0, -0.3), (1, -0.3)]
    mesh.polygon(outline, at, color, rot=(0, 0, tilt), scale=size)


def tally(mesh, days):
    chance = random.Random(days)
    for day in range(days):
        group, mark = divmod(day, 5)
        left, y = 0.36 - group % 3 * 0.27, -0.375 * (group // 3)
        if mark == 4:
            stroke(mesh, [(left + 0.03, y - 0.06), (left - 0.17, y + 0.06)], out=0.008)
        else:
            x = left - mark * 0.046
            stroke(mesh, [(x, y - 0.1), (x + chance.uniform(-0.015, 0.015), y + chance.uniform(0.08, 0.12))])


def noughts_and_crosses(mesh, color=SOOT):
    for line in (-0.08, 0.08):
        stroke(mesh, [(line, -0.24), (line + 0.015, 0.24)], color)
        stroke(mesh, [(-0.24, line), (0.24, line - 0.015)], color)
    for step in (-0.16, 0, 0.16):
        for slope in (-0.045, 0.045):
            stroke(mesh, [(step - 0.045, step - slope), (step + 0.045, step + slope)], color)
    for center in ((-0.16, 0.16), (0.16, 0)):
        circle = ring(0.05, 7, center=center)
        stroke(mesh, circle + circle[:1], color)


def postcard(mesh, width, sky="sky", land="green"):
    """Somewhere else: hills under a sun."""
    with mesh.placed(rot=(0, 0, 3), scale=(width, width, 1)):
        patch(mesh, 1, 0.74, (0, 0, 0.006), "paper")
        patch(mesh, 0.9, 0.64, (0, 0, 0.01), sky)
        mesh.polygon(ring(0.1, 8), (-0.24, 0.16, 0.014), "yellow")
        mesh.polygon([(0.45, -0.32), (0.45, -0.1), (0.2, 0.14), (-0.05, -0.15), (-0.22, -0.03), (-0.45, -0.2),
                      (-0.45, -0.32)], (0, 0, 0.014), land)


def notice_board(mesh, width=1.2):
    chance = random.Random(width)
    mesh.box((width, 0.85, 0.05), (0, 0, 0.025), "dark_wood", 0.015)
    patch(mesh, width - 0.1, 0.75, (0, 0, 0.055), "light_wood")
    count = int(width / 0.33)
    for number in range(count):
        at = ((number - (count - 1) / 2) * 0.33, chance.uniform(-0.14, 0.14), 0.06)
        with mesh.placed(at, (0, 0, chance.uniform(-8, 8))):
            patch(mesh, 0.26, 0.36, (0, 0, 0), ("paper", "sky", "pink", "paper")[number % 4])
            mesh.polygon(ring(0.018, 6), (0, 0.15, 0.005), "red")
            for y in (0.07, 0, -0.07):
                patch(mesh, chance.uniform(0.12, 0.2), 0.018, (0, y, 0.005), shade("grey", 0.6))


def hazard_stripes(mesh, width, height, at):
    count = round(width / 0.2)
    step = width / count
    for number in range(count):
        low, high = [[max(-width / 2, min(width / 2, (number + edge + lean) * step - width / 2)) for edge in (0, 1)]
                     for lean in (-0.5, 0.5)]
        low[1], high[0] = (width / 2 if number == count - 1 else low[1]), (high[0] if number else -width / 2)
        outline = [(low[0], -height / 2), (low[1], -height / 2), (high[1], height / 2), (high[0], height / 2)]
        mesh.polygon(outline, at, "black" if number % 2 else "yellow")
