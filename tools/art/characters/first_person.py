"""The player's own hands, as he sees them."""

import random

from kit import Mesh, Node, Vector, arc, mix, model, shade

from .inmates import OVERALLS
from .skeleton import LEFT, RIGHT

SKIN = "#E6AC80"
KNUCKLES = mix(SKIN, "#D9503F", 0.18)
HAND_SPREAD = 0.066


def _finger(mesh, path, radius):
    """A tube with a rounded tip."""
    *joints, before, tip = map(Vector, path)
    onward = (tip - before).normalized() * radius
    radii = [radius * 1.06] * len(joints) + [radius * 1.04, radius * 0.95, radius * 0.66, 0]
    finger = mesh.tube([*joints, before, tip, tip + onward * 0.6, tip + onward * 0.9], radii, SKIN, crease=80)
    finger.paint(lambda point: mix(KNUCKLES, SKIN, (point - tip).length / 0.05))


def _forearm(mesh, wrist, towards_elbow):
    """Long enough to leave the picture."""
    heading = Vector(towards_elbow).normalized()

    def piece(profile, color):
        path = [Vector(wrist) + heading * distance for distance, _ in profile]
        mesh.tube(path, [radius for _, radius in profile], color, sides=12)

    piece([(-0.025, 0.024), (0, 0.029), (0.03, 0.03), (0.08, 0.035)], SKIN)
    piece([(0.04, 0.034), (0.043, 0.042), (0.052, 0.047), (0.1, 0.05), (0.108, 0.044)], shade(OVERALLS, 0.72))
    piece([(0.1, 0.043), (0.135, 0.051), (0.165, 0.049), (0.2, 0.056), (0.32, 0.06), (0.55, 0.066)], OVERALLS)


def _cupped_hand(side):
    mesh = Mesh()
    with mesh.placed(scale=(side, 1, 1)):
        with mesh.placed(rot=(0, -8, 20)):
            mesh.sphere((0.052, 0.021, 0.062), (0, -0.004, -0.008), SKIN, sides=12)
            mesh.sphere((0.025, 0.021, 0.038), (0.024, 0.005, -0.028), SKIN)
            for x, length in ((-0.036, 0.8), (-0.013, 0.98), (0.011, 1.05), (0.035, 0.95)):
                curl = [(0.01, -0.005), (0.058, -0.002), (0.088, 0.016), (0.102, 0.042)]
                _finger(mesh, [(x * (0.85 if z < 0.02 else 1), y * length, z * length) for z, y in curl], 0.013)
            _finger(mesh, [(0.028, 0.004, -0.032), (0.055, 0.016, -0.004), (0.06, 0.026, 0.028)], 0.015)
        _forearm(mesh, (0.002, -0.004, -0.062), (0.1, -0.3, -1))
    return mesh


def _dirt():
    mesh, dice = Mesh(), random.Random(3)
    profile = [(0, -0.034), (0.055, -0.024), (0.078, 0), (0.062, 0.02), (0.042, 0.038), (0.02, 0.054), (0, 0.06)]
    heap = mesh.lathe(profile, (0, 0, 0), "dirt", scale=(1, 1, 0.85), crease=20)
    heap.warp(lambda point: point + Vector([dice.uniform(-0.005, 0.005) for _ in range(3)]))
    heap.paint_faces(lambda *_: shade("dirt", dice.uniform(0.75, 1.15)))
    for seed, point in enumerate(dice.sample([point for point in heap.points if point.y > 0], 14)):
        color = "grey" if seed == 4 else shade("dirt", dice.uniform(0.6, 1.3))
        mesh.rock(dice.uniform(0.007, 0.014), point, color, seed, corners=9)
    return mesh


@model("characters/hands", reach=0.05, strength=0.6)
def hands():
    root = Node("Hands")
    for name, side in (("RightHand", RIGHT), ("LeftHand", LEFT)):
        root.child(name, _cupped_hand(side), at=(side * HAND_SPREAD, 0, 0), occludes=False)
    root.child("Dirt", _dirt(), at=(0, 0.026, 0.018), occludes=False)
    return root


@model("characters/fist", reach=0.05, strength=0.6)
def fist():
    """Closed round a handle that runs along Y through the origin."""
    mesh = Mesh()
    mesh.sphere((0.024, 0.05, 0.05), (0.034, -0.004, -0.018), SKIN, sides=12, rot=(0, -8, 0))
    mesh.sphere((0.028, 0.036, 0.028), (0.018, -0.004, -0.04), SKIN)
    for y, reach in ((0.029, 0.026), (0.006, 0.027), (-0.017, 0.026), (-0.038, 0.024)):
        _finger(mesh, [(x, y, z) for x, z in [(0.036, -0.012), *arc(reach, 25, 240, 7)]], 0.0128)
    _finger(mesh, [(0.024, 0.008, -0.042), (0.004, 0.034, -0.04), (-0.02, 0.042, -0.028), (-0.033, 0.036, -0.01)],
            0.0148)
    _forearm(mesh, (0.036, -0.014, -0.058), (0.32, -0.5, -1))
    return Node("Fist", mesh)
