"""The tree of named nodes that a model becomes in the game."""

from mathutils import Vector

from .space import ORIGIN, placement


def _numbers(vector):
    return [round(value, 4) + 0.0 for value in vector]


class Node:
    """A node with or without a mesh, placed relative to its parent. Its setters chain.

    `data` is scene data such as layer="Ground" or active=False. A node that moves or switches
    should have occludes=False: it then shades itself, but leaves no shadow on the others.
    """

    def __init__(self, name, mesh=None, at=ORIGIN, rot=ORIGIN, scale=1, occludes=True, **data):
        self.name, self.mesh, self.at, self.rot, self.scale = name, mesh, at, rot, scale
        self.occludes, self.data = occludes, data
        self.parent, self.children, self.joints, self.clips = None, [], [], []

    def child(self, name, mesh=None, **options):
        return self.adopt(Node(name, mesh, **options))

    def adopt(self, node):
        node.parent = self
        self.children.append(node)
        return node

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def world(self):
        local = placement(self.at, self.rot, self.scale)
        return self.parent.world() @ local if self.parent else local

    def skin(self, joints):
        """Binds the mesh to these nodes as they stand now; its shapes name them as their `bone`."""
        self.joints = list(joints)
        return self

    def animate(self, *clips):
        self.clips += clips
        return self

    def component(self, kind, **fields):
        components = self.data.setdefault("components", {})
        count = sum(key.split("#")[0] == kind for key in components)
        components[f"{kind}#{count + 1}" if count else kind] = fields
        return self

    def box_collider(self, size, center=ORIGIN, trigger=False):
        fields = {"isTrigger": True} if trigger else {}
        return self.component("BoxCollider", center=_numbers(center), size=_numbers(size), **fields)

    def fitted_collider(self, least=0.0, trigger=False):
        """A box round this node's meshes and those below it, no side shorter than `least`."""
        low, high = self.bounds()
        return self.box_collider([max(side, least) for side in high - low], (low + high) / 2, trigger)

    def light(self, color, intensity, reach):
        return self.component("PointLight", color=color, intensity=intensity, range=reach)

    def bounds(self):
        inverse, points = self.world().inverted(), []
        for node in self.walk():
            if node.mesh:
                matrix = inverse @ node.world()
                points += [matrix @ point for shape in node.mesh.shapes for point in shape.points]
        return Vector(map(min, zip(*points))), Vector(map(max, zip(*points)))
