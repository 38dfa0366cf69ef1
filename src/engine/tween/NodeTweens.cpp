/*
 * Builds tweens that move, turn, scale, punch and shake a Transform, mostly as thin wrappers round
 * a few helpers that take a Space, so that one body serves both world and local poses. The start
 * value is read inside the begin function handed to Tween::Start, directly or through TweenValue,
 * so it is the pose the node has once the delay is over, not the one at the call. The punch and
 * the shake work out their offsets at the call and add them to that rest pose.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <vector>

// The motions capture the node itself: a tween never runs once its target is gone.

namespace underbunk {
namespace {

/// World space or the parent's.
struct Space {
    Vec3 (Transform::*position)() const;
    void (Transform::*setPosition)(Vec3);
    Quat (Transform::*rotation)() const;
    void (Transform::*setRotation)(Quat);
};

// Both spaces have static storage, so the motions may hold references to them long after the call
// that made them has returned.
constexpr Space WorldSpace{&Transform::Position, &Transform::SetPosition, &Transform::Rotation,
                           &Transform::SetRotation};
constexpr Space LocalSpace{&Transform::LocalPosition, &Transform::SetLocalPosition, &Transform::LocalRotation,
                           &Transform::SetLocalRotation};

Tween& MoveInArc(Transform& node, const Space& space, Vec3 to, float height, float duration) {
    return Tween::Start(node, duration, [=, &node, &space]() -> Tween::Motion {
        return [=, &node, &space, from = (node.*space.position)()](float progress) {
            // A parabola that is 0 at both ends and reaches the full height at half way. With a
            // height of 2, a progress of 0.25 gives 2 * 4 * 0.25 * 0.75 = 1.5, and 0.5 gives 2.
            const float rise = height * 4 * progress * (1 - progress);
            (node.*space.setPosition)(glm::mix(from, to, progress) + Axis::Up * rise);
        };
    });
}

Tween& MoveUpright(Transform& node, const Space& space, float to, float duration) {
    const auto height = [&node, &space] { return (node.*space.position)().y; };
    // Reads the position anew at each step and replaces only the height, so another tween may move
    // the node sideways at the same time.
    const auto setHeight = [&node, &space](float y) {
        (node.*space.setPosition)(Horizontal((node.*space.position)()) + Axis::Up * y);
    };
    return TweenValue(node, height, setHeight, to, duration);
}

Tween& TurnTo(Transform& node, const Space& space, Vec3 toEuler, float duration) {
    return Tween::Start(node, duration, [&node, &space, to = FromEuler(toEuler)]() -> Tween::Motion {
        // Normalizing keeps rounding errors in the slerp from building up into the node's
        // rotation.
        return [&node, &space, to, from = (node.*space.rotation)()](float progress) {
            (node.*space.setRotation)(glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

/// Offsets that start and end at zero and between them swing ever less far.
template <class Swing>
std::vector<Vec3> FadingSwings(int vibrato, float duration, Swing swing) {
    // At least 2, so that even a very short tween has one swing between its resting ends. A
    // vibrato of 10 over 0.5 seconds gives 5, hence 6 offsets: the first and last stay zero and
    // the four between fade by 1, 0.8, 0.6 and 0.4.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<Vec3> offsets(static_cast<std::size_t>(count) + 1);
    for (int index = 0; index + 1 < count; ++index) {
        const float fade = 1 - static_cast<float>(index) / static_cast<float>(count);
        offsets[static_cast<std::size_t>(index) + 1] = swing(index) * fade;
    }
    return offsets;
}

// Blends between neighbouring offsets, which must number at least two. With 6 of them a progress
// of 0.5 gives place 2.5, half way from offset 2 to offset 3. At progress 1 the index is held at
// 4, so that index + 1 is still the last element.
Vec3 OffsetAlong(const std::vector<Vec3>& offsets, float progress) {
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
    return glm::mix(offsets[index], offsets[index + 1], place - static_cast<float>(index));
}

} // namespace

Tween& TweenPosition(Transform& node, Vec3 to, float duration) { return MoveInArc(node, WorldSpace, to, 0, duration); }

Tween& TweenLocalPosition(Transform& node, Vec3 to, float duration) {
    return MoveInArc(node, LocalSpace, to, 0, duration);
}

Tween& TweenPositionY(Transform& node, float to, float duration) { return MoveUpright(node, WorldSpace, to, duration); }

Tween& TweenLocalPositionY(Transform& node, float to, float duration) {
    return MoveUpright(node, LocalSpace, to, duration);
}

Tween& TweenRotation(Transform& node, Vec3 toEuler, float duration) {
    return TurnTo(node, WorldSpace, toEuler, duration);
}

Tween& TweenLocalRotation(Transform& node, Vec3 toEuler, float duration) {
    return TurnTo(node, LocalSpace, toEuler, duration);
}

// Scales the angles instead of blending two rotations, so a turn of 360 degrees goes all the way
// round, where a slerp would see no difference between start and end. Incremental loops carry on
// turning past the given angles.
Tween& TweenLocalRotationBy(Transform& node, Vec3 euler, float duration) {
    return Tween::Start(node, duration, [&node, euler]() -> Tween::Motion {
        return [&node, euler, from = node.LocalRotation()](float progress) {
            node.SetLocalRotation(from * FromEuler(euler * progress));
        };
    });
}

Tween& TweenScale(Transform& node, Vec3 to, float duration) {
    return TweenValue(
        node, [&node] { return node.LocalScale(); }, [&node](Vec3 scale) { node.SetLocalScale(scale); }, to, duration);
}

Tween& TweenScale(Transform& node, float to, float duration) { return TweenScale(node, Vec3(to), duration); }

Tween& TweenJump(Transform& node, Vec3 to, float height, float duration) {
    return MoveInArc(node, WorldSpace, to, height, duration);
}

Tween& TweenLocalJump(Transform& node, Vec3 to, float height, float duration) {
    return MoveInArc(node, LocalSpace, to, height, duration);
}

// The swing is added to all three axes alike. A strength of 0.2 over 5 steps with elasticity 1
// gives +0.2, -0.16, +0.12 and -0.08; with elasticity 0 the odd swings only return to rest.
Tween& TweenPunchScale(Transform& node, float strength, float duration, int vibrato, float elasticity) {
    const auto offsets = FadingSwings(
        vibrato, duration, [=](int index) { return Vec3(index % 2 == 0 ? strength : -strength * elasticity); });
    return Tween::Start(node, duration, [&node, offsets]() -> Tween::Motion {
        return [&node, offsets, rest = node.LocalScale()](float progress) {
            node.SetLocalScale(rest + OffsetAlong(offsets, progress));
        };
    });
}

Tween& TweenShakeRotation(Transform& node, float degrees, float duration, int vibrato) {
    // The directions are drawn once, at the call, so each loop of the tween repeats the same
    // shake. A random direction of length `degrees` serves as the Euler angles of a swing.
    const auto offsets = FadingSwings(vibrato, duration, [degrees](int /*index*/) {
        const float heading = Random::Range(0.0f, 360.0f);
        return FromEuler({Random::Range(-90.0f, 90.0f), heading, 0}) * Axis::Forward * degrees;
    });
    return Tween::Start(node, duration, [&node, offsets]() -> Tween::Motion {
        return [&node, offsets, rest = node.LocalRotation()](float progress) {
            node.SetLocalRotation(rest * FromEuler(OffsetAlong(offsets, progress)));
        };
    });
}

} // namespace underbunk
