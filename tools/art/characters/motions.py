"""What the characters do. A motion poses a figure for a phase that runs from 0 to 1."""

from dataclasses import dataclass
from math import cos, pi, sin, tau
from typing import Callable

from kit import Vector
from kit.space import rotation

from .skeleton import ANKLE_HEIGHT, HEEL, HIP_HEIGHT, HIP_SPREAD, LEFT, PALM, PALM_UP, RIGHT, SIDES, TOE

STANDING_HIPS = HIP_HEIGHT - 0.012


@dataclass(frozen=True)
class Motion:
    seconds: float
    pose: Callable
    rate: int = 15
    casts_shadow: bool = True


def ease(value, start=0.0, end=1.0):
    t = max(0, min(1, (value - start) / (end - start)))
    return t * t * (3 - 2 * t)


def _held(phase, start, end):
    return ease(phase, start, start + 0.08) - ease(phase, end - 0.08, end)


def _plant_feet(pose, spread=0.135):
    for side in SIDES:
        pose.leg(side, (side * spread, ANKLE_HEIGHT, 0), (0, side * 9, 0), (side * 0.25, 0, 1))


@dataclass(frozen=True)
class RestingArms:
    """Given as for the right arm; the wrist is measured from the shoulder."""

    wrist: tuple
    elbow_towards: tuple
    hand: tuple

    def rest(self, pose, side):
        outward, up, forward = self.elbow_towards
        pose.arm(side, pose.from_shoulder(side, *self.wrist), (side * outward, up, forward), self.hand)


ARMS_HANGING = RestingArms((0.12, -0.488, 0.06), (0.3, 0, -1), (0, -15, -6))
HANDS_ON_HIPS = RestingArms((0.075, -0.32, 0.04), (1, 0, -0.5), (-12, 0, 14))


def idle(arms):
    """Breathes, shifts weight, glances about and blinks."""
    def pose_at(pose, phase):
        sway, breath = sin(tau * phase), sin(2 * tau * phase)
        glance = 17 * _held(phase, 0.2, 0.5) - 11 * _held(phase, 0.66, 0.92)
        pose.trunk((0.018 * sway, STANDING_HIPS + 0.004 * breath, 0), hips=(0, 0, 1.5 * sway),
                   chest=(-1.4 * breath, glance * 0.2, -2.5 * sway), head=(1.5 * breath, glance, sway))
        pose.face(eyes_open=not (0.19 < phase < 0.225 or 0.64 < phase < 0.675), brows=max(0, glance) * 0.0006)
        _plant_feet(pose)
        for side in SIDES:
            arms.rest(pose, side)
    return Motion(4.8, pose_at)


@dataclass(frozen=True)
class Gait:
    """Strides on the spot. Whatever part of a foot is on the ground moves back at exactly `speed`."""

    speed: float
    seconds: float
    contact: float  # the share of a stride for which a foot is down
    crouch: float
    bounce: float  # positive rises over the planted foot, as in a walk; negative sinks, as in a run
    lift: float
    lean: float
    arm_swing: float
    arm_reach: float

    def motion(self):
        return Motion(self.seconds, self._pose_at, rate=60)

    def _planted(self, progress):
        """The ankle and the foot's pitch as it rolls from heel to toe."""
        travel = self.speed * self.seconds * self.contact
        pitch = 42 * ease(progress, 0.55, 1.1) - 16 * (1 - ease(progress, 0, 0.25))
        pivot = Vector((0, 0, TOE if pitch > 0 else HEEL))
        ankle = pivot + rotation((pitch, 0, 0)) @ (Vector((0, ANKLE_HEIGHT, 0)) - pivot)
        return ankle + Vector((0, 0, travel * (0.43 - progress))), pitch

    def _swinging(self, progress):
        (start, start_pitch), (end, end_pitch) = self._planted(1), self._planted(0)
        ankle = start.lerp(end, ease(progress))
        ankle.y += self.lift * sin(pi * progress**0.8)
        ankle.z -= self.lift * 0.55 * sin(tau * progress)
        return ankle, start_pitch + (end_pitch - start_pitch) * ease(progress, 0.2, 0.95)

    def _pose_at(self, pose, phase):
        twist, over_foot = cos(tau * phase), cos(2 * tau * (phase - self.contact / 2))
        pose.trunk((0.012 * sin(tau * phase), HIP_HEIGHT - self.crouch + self.bounce * over_foot, 0),
                   hips=(self.lean * 0.5, -6 * twist, 0), chest=(self.lean * 0.5, 13 * twist, 0),
                   head=(-self.lean * 0.75, -6 * twist, 0))
        for side in SIDES:
            step = (phase + (0.5 if side == LEFT else 0)) % 1
            ankle, pitch = (self._planted(step / self.contact) if step <= self.contact
                            else self._swinging((step - self.contact) / (1 - self.contact)))
            pose.leg(side, ankle + Vector((side * HIP_SPREAD, 0, 0)), (pitch, 0, 0))
            swing = rotation((side * twist * self.arm_swing - self.arm_swing * 0.35, 0, 0))
            _, up, forward = swing @ Vector((0, -self.arm_reach, 0))
            pose.arm(side, pose.from_shoulder(side, 0.1, up, forward), swing @ Vector((side * 0.3, 0, -1)))


STROLL = Gait(1.2, 0.9, contact=0.56, crouch=0.036, bounce=0.016, lift=0.06, lean=3, arm_swing=22, arm_reach=0.485)
MARCH = Gait(3.5, 0.55, contact=0.38, crouch=0.062, bounce=0.01, lift=0.13, lean=6, arm_swing=36, arm_reach=0.43)
SPRINT = Gait(8, 0.45, contact=0.2, crouch=0.055, bounce=-0.028, lift=0.3, lean=20, arm_swing=52, arm_reach=0.35)


def give(reached_after, arms):
    """Holds out the right palm, with the node Grip upright at (0.1, 1.15, 0.55)."""
    seconds = 3.6
    offered = Vector((0.1, 1.15, 0.55)) - PALM_UP @ PALM

    def pose_at(pose, phase):
        out = ease(phase * seconds, 0, reached_after)
        nod = sin(pi * ease(phase * seconds, reached_after, reached_after + 0.7))
        pose.trunk((0, STANDING_HIPS, 0), chest=(6 * out, -12 * out, 0), head=(8 * nod - 6 * out, 12 * out, 4 * out))
        pose.face(brows=0.012 * out)
        _plant_feet(pose)
        arms.rest(pose, LEFT)
        wrist = pose.from_shoulder(RIGHT, *arms.wrist).lerp(offered, out)
        pose.arm(RIGHT, wrist, Vector(arms.elbow_towards).lerp((0.3, -1, 0), out), arms.hand)
        pose.turn_palm_up(out)
    return Motion(seconds, pose_at, rate=20)


def _squat(pose, phase):
    down = (1 - cos(tau * phase)) / 2
    pose.trunk((0, STANDING_HIPS - 0.015 - 0.3 * down, -0.17 * down), hips=(22 * down, 0, 0),
               chest=(8 * down, 0, 0), head=(-24 * down, 0, 0))
    pose.face(brows=-0.008 * down)
    _plant_feet(pose, spread=0.2)
    for side in SIDES:
        raised = rotation((-25 - 90 * down, 0, 0))
        _, up, forward = raised @ Vector((0, -0.5, 0))
        pose.arm(side, pose.from_shoulder(side, 0.07 - 0.1 * down, up, forward),
                 raised @ Vector((side * 0.4, 0, -1)), hand=(0, -70 * down, 0))


def _jumping_jack(pose, phase):
    hop = phase * 2 % 1
    flight = ease(hop, 0.2, 0.8)
    apart = flight if phase % 1 < 0.5 else 1 - flight
    height = 0.09 * sin(pi * flight)
    pose.trunk((0, STANDING_HIPS - 0.035 * apart + height - 0.05 * cos(pi * hop) ** 2, 0), head=(-5 * apart, 0, 0))
    pose.face(brows=0.01 * apart)
    for side in SIDES:
        pose.leg(side, (side * (0.11 + 0.22 * apart), ANKLE_HEIGHT + height, 0), (height * 200, side * 12, 0))
        outward, up, _ = rotation((0, 0, 80 - 64 * cos(tau * phase))) @ Vector((0, -0.505, 0))
        pose.arm(side, pose.from_shoulder(side, outward, up, 0.05))


def _sleep(pose, phase):
    """On the back with the head towards -Z; the origin is on the mattress, under the hips."""
    breath = sin(tau * phase)
    pose.trunk((0, 0.125 + 0.003 * breath, 0), hips=(-90, 0, 0), chest=(3 + 1.2 * breath, 0, 0),
               head=(12 - breath, 14, 0))
    pose.face(eyes_open=False, brows=0.004 * breath)
    for side in SIDES:
        pose.leg(side, (side * 0.14, 0.085, 0.7), (-72, side * 14, 0), (0, 1, 0))
        pose.arm(side, pose.from_shoulder(side, 0.1, -0.5, -0.05), (side, -0.2, 0))


SQUATS = Motion(1.8, _squat, rate=20)
JUMPING_JACKS = Motion(1.0, _jumping_jack, rate=30)
SLEEP = Motion(4.0, _sleep, rate=4, casts_shadow=False)
