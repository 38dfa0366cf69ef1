"""Puts a character together: skeleton, skinned mesh, shadow and clips."""

from contextlib import contextmanager

from kit import Clip, Material, Mesh, Node, model, ring

from .body import Body
from .head import Head
from .skeleton import Pose, add_skeleton

SHADOW = Material("Shadow", opacity=0.09)
HEAD_SCALE = (1.1, 1, 1.05)


def character(name):
    """Marks a function that returns a finished figure."""
    return model(f"characters/{name}", ground=0, reach=0.16, strength=0.55)


def _blob_shadow():
    """Faint discs that add up towards the middle, since a vertex has no opacity of its own."""
    mesh = Mesh(SHADOW)
    for layer in range(6):
        outline = ring(0.45 - 0.045 * layer, 14, start=layer * 13)
        mesh.polygon(outline, (0, 0.012 + 0.002 * layer, 0.02), "#000000", rot=(-90, 0, 0))
    return mesh


class Figure:
    def __init__(self, name, build, skin):
        self.root, self.mesh, self.skin = Node(name), Mesh(), skin
        self.joints = add_skeleton(self.root, build.shoulders)
        self.root.child("Body", self.mesh).skin(self.joints.values())
        self.shadow = self.root.child("Shadow", _blob_shadow())
        self.body = Body(self.mesh, self.joints, build, skin)

    @contextmanager
    def head(self, jaw=1.0):
        with self.mesh.placed(scale=HEAD_SCALE, bone="Head"):
            yield Head(self.mesh, self.skin, jaw)

    def finish(self, motions):
        """Adds a clip for each of {name: motion} and returns the model's root."""
        return self.root.animate(*(self._clip(name, motion) for name, motion in motions.items()))

    def _clip(self, name, motion):
        # Every clip keys the same channels, so none inherits anything from the one before it.
        def keys_at(phase):
            pose = Pose(self.joints)
            motion.pose(pose, phase)
            return {**pose.keys, self.shadow: {"scale": 1 if motion.casts_shadow else 0.001}}

        return Clip(name).sample(motion.seconds, keys_at, motion.rate)
