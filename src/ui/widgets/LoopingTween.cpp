/*
 * Runs looping move, rotation and scale animations over a list of target nodes. The base class
 * handles timing, loops, easing, start and stop, while each derived class fills the shared target
 * list from its own field and supplies the single tween through TweenTarget. Start and stop walk
 * the same list and skip empty entries.
 */
#include "ui/widgets/LoopingTween.h"

namespace underbunk {

void LoopingTween::Describe(Fields& fields) {
    fields.Required("tweenDuration", _tweenDuration);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("isLooped", _isLooped);
    fields.Optional("loopCount", _loopCount);
    fields.Optional("tweenLoopType", _tweenLoopType);
    fields.Optional("easeType", _easeType);
}

void LoopingTween::StartTween() {
    for (const Ref<Node>& target : _targets) {
        // Drawn anew for each target, so that they fall out of step: a duration of 2 gives between
        // 2 and 4 seconds.
        const float duration = _isRandomDuration ? Random::Range(_tweenDuration, 2 * _tweenDuration) : _tweenDuration;
        if (target) TweenTarget(*target, duration).SetLoops(_loopCount, _tweenLoopType).SetEase(_easeType);
    }
}

void LoopingTween::StopTween() {
    for (const Ref<Node>& target : _targets) {
        // Rewinding matters as much as killing: a target stopped halfway would otherwise stay
        // there, and the next start would begin from that point.
        if (target) RewindAndKillTweens(*target);
    }
}

void LoopingTween::OnEnable() {
    if (_playOnEnable) StartTween();
}

void MoveTween::Describe(Fields& fields) {
    LoopingTween::Describe(fields);
    fields.Required("transformsToMove", _targets);
    fields.Required("movePos", _movePos);
    fields.Optional("isLocalMove", _isLocalMove);
    // This name and the one in RotationTween differ but fill the same base member; each must match
    // the data that is stored for its own class.
    fields.Optional("isRandomDuration", _isRandomDuration);
}

Tween& MoveTween::TweenTarget(Node& target, float duration) const {
    return _isLocalMove ? TweenLocalPosition(target, _movePos, duration) : TweenPosition(target, _movePos, duration);
}

void RotationTween::Describe(Fields& fields) {
    LoopingTween::Describe(fields);
    fields.Required("transformsToRotate", _targets);
    fields.Required("rotationValue", _rotationValue);
    fields.Optional("isLocalRotation", _isLocalRotation);
    fields.Optional("randomDuration", _isRandomDuration);
}

Tween& RotationTween::TweenTarget(Node& target, float duration) const {
    return _isLocalRotation ? TweenLocalRotation(target, _rotationValue, duration)
                            : TweenRotation(target, _rotationValue, duration);
}

void ScaleTween::Describe(Fields& fields) {
    LoopingTween::Describe(fields);
    fields.Required("transformsToScale", _targets);
    fields.Required("scaleSize", _scaleSize);
}

void ScaleTween::OnEnable() {
    // The scale is reset before the base starts the tween, so each enable pulses from the same
    // size. A stored x of 0 counts as no size and gives 1. Without play on enable the node's scale
    // is left alone.
    if (PlayOnEnable()) GetNode().SetLocalScale(_baseObjectScale.x == 0 ? Vec3(1) : _baseObjectScale);
    LoopingTween::OnEnable();
}

Tween& ScaleTween::TweenTarget(Node& target, float duration) const { return TweenScale(target, _scaleSize, duration); }

} // namespace underbunk
