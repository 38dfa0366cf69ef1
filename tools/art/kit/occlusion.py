"""Ambient occlusion at the vertices, from a fixed fan of rays so that it never varies."""

from dataclasses import dataclass
from math import cos, sin, sqrt
from typing import Optional

from mathutils import Vector
from mathutils.bvhtree import BVHTree


@dataclass(frozen=True)
class Occlusion:
    reach: float = 0.35
    ground: Optional[float] = None  # the height of a floor that is not part of the model
    strength: float = 0.8
    rays: int = 40


def _fan(count):
    heights = [(i + 0.5) / count for i in range(count)]
    return [Vector((sqrt(h) * cos(i * 2.39996), sqrt(h) * sin(i * 2.39996), sqrt(1 - h)))
            for i, h in enumerate(heights)]


def _tree(nodes, primitives):
    points, triangles = [], []
    for node in nodes:
        matrix = node.world()
        for material, (corners, triples) in primitives[node].items():
            if material.opacity == 1:
                triangles += [[len(points) + index for index in triple] for triple in triples]
                points += [matrix @ Vector(corner.position) for corner in corners]
    return BVHTree.FromPolygons(points, triangles, all_triangles=True)


def _probes(matrix, corners, triples, reach):
    """Where each vertex is measured: a little way into its faces, for it may itself be buried."""
    points = [matrix @ Vector(corner.position) for corner in corners]
    inward = [Vector() for _ in corners]
    for triple in triples:
        center = sum((points[index] for index in triple), Vector()) / 3
        for index in triple:
            inward[index] += center - points[index]
    turn = matrix.to_3x3().inverted_safe().transposed()
    for point, step, corner in zip(points, inward, corners):
        normal = (turn @ Vector(corner.normal)).normalized()
        step -= normal * step.dot(normal)
        yield point + step.normalized() * min(step.length * 0.1, reach * 0.08) + normal * reach * 0.012, normal


def _openness(trees, point, normal, fan, settings):
    turn, reach, blocked = normal.to_track_quat("Z", "Y").to_matrix(), settings.reach, 0
    for ray in fan:
        direction, nearest = turn @ ray, reach
        if settings.ground is not None and direction.y < 0:
            nearest = min(reach, max(0, point.y - settings.ground) / -direction.y)
        for tree in trees:
            _, facing, _, distance = tree.ray_cast(point, direction, nearest)
            # Leaving a solid does not count, or a buried vertex would blacken its whole face.
            if facing is not None:
                nearest = distance if facing.dot(direction) < 0 else min(nearest, reach * 0.7)
        blocked += 1 - (nearest / reach) ** 2
    return 1 - settings.strength * blocked / len(fan)


def bake(primitives, settings):
    """From {node: its primitives} to {(node, material): the openness of each vertex}."""
    fan = _fan(settings.rays)
    scenery = _tree([node for node in primitives if node.occludes], primitives)
    baked = {}
    for node, groups in primitives.items():
        trees = [scenery] if node.occludes else [scenery, _tree([node], primitives)]
        for material, (corners, triples) in groups.items():
            lit = any(material.emission) or material.opacity < 1 or not settings.strength
            baked[node, material] = [1 if lit else _openness(trees, point, normal, fan, settings)
                                     for point, normal in _probes(node.world(), corners, triples, settings.reach)]
    return baked
