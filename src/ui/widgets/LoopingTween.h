/*
 * Gives the move, rotation and scale tweens one shared life cycle. A derived class describes its
 * own fields and builds the tween for a single target in TweenTarget, while the settings, the
 * targets and the starting and stopping belong to the base. StartTween, StopTween and the getters
 * are final, so calls through ITween mean the same for each of the three.
 */
#pragma once

#include "engine/Scripting.h"
#include "ui/widgets/ITween.h"

#include <vector>

namespace underbunk {

/// What MoveTween, RotationTween and ScaleTween share: one tween a target, running while active.
class LoopingTween : public Component, public ITween {
public:
    void Describe(Fields& fields) override;

    float TweenDuration() const final { return _tweenDuration; }
    bool PlayOnEnable() const final { return _playOnEnable; }
    bool IsLooped() const final { return _isLooped; }
    int LoopCount() const final { return _loopCount; }
    LoopType TweenLoopType() const final { return _tweenLoopType; }
    Ease EaseType() const final { return _easeType; }

    void StartTween() final;
    void StopTween() final;

protected:
    // Unlike OnDisable this stays open to derived classes, and ScaleTween makes use of that.
    void OnEnable() override;
    void OnDisable() final { StopTween(); }

    // Use the duration passed in, not TweenDuration(), because the two can differ when
    // _isRandomDuration is set.
    virtual Tween& TweenTarget(Node& target, float duration) const = 0;

    std::vector<Ref<Node>> _targets;
    /// Each target then takes between the duration and twice as long.
    bool _isRandomDuration = false;

private:
    float _tweenDuration = 0;
    bool _playOnEnable = true;
    bool _isLooped = true;
    int _loopCount = -1;
    LoopType _tweenLoopType = LoopType::Yoyo;
    Ease _easeType = Ease::InOutSine;
};

class MoveTween final : public LoopingTween {
public:
    void Describe(Fields& fields) override;

    /// Both hold from the next start.
    void SetTargetPos(Vec3 targetPos) { _movePos = targetPos; }
    void SetIsLocal(bool isLocal) { _isLocalMove = isLocal; }

private:
    Tween& TweenTarget(Node& target, float duration) const override;

    Vec3 _movePos;
    bool _isLocalMove = true;
};

class RotationTween final : public LoopingTween {
public:
    void Describe(Fields& fields) override;

private:
    Tween& TweenTarget(Node& target, float duration) const override;

    Vec3 _rotationValue;
    bool _isLocalRotation = true;
};

class ScaleTween final : public LoopingTween {
public:
    void Describe(Fields& fields) override;

private:
    // Taken once, so that a scale caught halfway through a tween can't become the base.
    void Awake() override { _baseObjectScale = GetNode().LocalScale(); }
    void OnEnable() override;
    Tween& TweenTarget(Node& target, float duration) const override;

    float _scaleSize = 1;
    Vec3 _baseObjectScale;
};

} // namespace underbunk
