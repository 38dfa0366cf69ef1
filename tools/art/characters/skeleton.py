"""The skeleton that everyone shares, and the means to pose it.

A side is +1 for the right and -1 for the left. Limbs hang along their joints' -Y.
"""

from math import degrees, sqrt

from kit import Vector
from kit.space import placement, rotation
from mathutils import Matrix

RIGHT, LEFT = SIDES = 1, -1
HIP_HEIGHT, CHEST_HEIGHT, SHOULDER_HEIGHT, NECK_HEIGHT, EYE_HEIGHT = 0.8, 0.98, 1.285, 1.41, 1.615
THIGH, SHIN, ANKLE_HEIGHT = 0.36, 0.35, 0.09
UPPER_ARM, FOREARM = 0.27, 0.25
HIP_SPREAD = 0.11
HEEL, TOE = -0.08, 0.17
PALM = Vector((-0.035, -0.075, 0))
PALM_UP = rotation((-90, 0, 0)) @ rotation((0, 90, 0))


def sided(name, side):
    return f"{name}.{'R' if side == RIGHT else 'L'}"


def euler(turn):
    return tuple(round(degrees(angle), 3) for angle in turn.to_euler("ZXY"))


def add_skeleton(root, shoulder_spread):
    """Returns the joints by name. The arms rest away from the body, so they bake no shadow on it."""
    hips = root.child("Hips", at=(0, HIP_HEIGHT, 0))
    chest = hips.child("Chest", at=(0, CHEST_HEIGHT - HIP_HEIGHT, 0))
    head = chest.child("Head", at=(0, NECK_HEIGHT - CHEST_HEIGHT, 0))
    head.child("Eyes", at=(0, EYE_HEIGHT - NECK_HEIGHT, 0.1))
    head.child("Brows", at=(0, EYE_HEIGHT - NECK_HEIGHT, 0))
    for side in SIDES:
        shoulder = (side * shoulder_spread, SHOULDER_HEIGHT - CHEST_HEIGHT, 0)
        arm = chest.child(sided("UpperArm", side), at=shoulder, rot=(0, 0, side * 40))
        arm.child(sided("Forearm", side), at=(0, -UPPER_ARM, 0)).child(sided("Hand", side), at=(0, -FOREARM, 0))
        leg = hips.child(sided("Thigh", side), at=(side * HIP_SPREAD, 0, 0))
        leg.child(sided("Shin", side), at=(0, -THIGH, 0)).child(sided("Foot", side), at=(0, -SHIN, 0))
    joints = {joint.name: joint for joint in hips.walk()}
    joints["Hand.R"].child("Grip", at=PALM, rot=euler(PALM_UP.inverted()))
    return joints


class Pose:
    """One moment of a clip. Set the trunk first; limbs then reach for points in the model's space."""

    def __init__(self, joints):
        self.joints = joints
        self.keys = {}
        self.face()

    def trunk(self, hips_at, hips=(0, 0, 0), chest=(0, 0, 0), head=(0, 0, 0)):
        self.keys[self.joints["Hips"]] = {"at": tuple(hips_at), "rot": hips}
        self.keys[self.joints["Chest"]] = {"rot": chest}
        self.keys[self.joints["Head"]] = {"rot": head}

    def face(self, eyes_open=True, brows=0.0):
        """Shut eyes shrink into the head and uncover the lashes drawn beneath them."""
        self.keys[self.joints["Eyes"]] = {"scale": 1 if eyes_open else (1, 0.2, 0.2)}
        self.keys[self.joints["Brows"]] = {"at": Vector(self.joints["Brows"].at) + Vector((0, brows, 0))}

    def leg(self, side, ankle, foot=(0, 0, 0), knee_towards=(0, 0, 1)):
        self._reach(side, ("Thigh", "Shin"), (THIGH, SHIN), Vector(ankle), Vector(knee_towards), fold=1)
        self._aim(sided("Foot", side), rotation(foot))

    def arm(self, side, wrist, elbow_towards=(0, 0, -1), hand=(0, 0, 0)):
        """`hand` turns the wrist, and is given as for the right one."""
        self._reach(side, ("UpperArm", "Forearm"), (UPPER_ARM, FOREARM), Vector(wrist), Vector(elbow_towards), fold=-1)
        self.keys[self.joints[sided("Hand", side)]] = {"rot": (hand[0], side * hand[1], side * hand[2])}

    def turn_palm_up(self, amount):
        self._aim("Hand.R", self.world(self.joints["Hand.R"]).to_quaternion().slerp(PALM_UP, amount))

    def from_shoulder(self, side, outward, up, forward):
        """A point that moves with the chest."""
        shoulder = Vector(self.joints[sided("UpperArm", side)].at)
        return self.world(self.joints["Chest"]) @ (shoulder + Vector((side * outward, up, forward)))

    def world(self, joint):
        keys = self.keys.get(joint, {})
        local = placement(keys.get("at", joint.at), keys.get("rot", joint.rot))
        return self.world(joint.parent) @ local if joint.parent else local

    def _aim(self, name, turn):
        joint = self.joints[name]
        self.keys[joint] = {"rot": euler(self.world(joint.parent).to_quaternion().inverted() @ turn)}

    def _reach(self, side, names, lengths, target, bend_towards, fold):
        """Bends two bones to end at `target`, or as near as they can. Knees fold by 1, elbows by -1."""
        start = self.world(self.joints[sided(names[0], side)]).translation
        heading = (target - start).normalized()
        span = min((target - start).length, sum(lengths) * 0.999)
        along = (span**2 + lengths[0] ** 2 - lengths[1] ** 2) / (2 * span)
        aside = (bend_towards - heading * bend_towards.dot(heading)).normalized()
        middle = heading * along + aside * sqrt(lengths[0] ** 2 - along**2)
        hinge = aside.cross(heading) * fold
        for name, bone in zip(names, (middle, heading * span - middle)):
            up = -bone.normalized()
            self._aim(sided(name, side), Matrix((hinge, up, hinge.cross(up))).transposed().to_quaternion())
