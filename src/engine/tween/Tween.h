#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <type_traits>

namespace underbunk {

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// An animation of one target. It eases out-quad unless told otherwise, dies with its target, and
/// completes on the next update when its length is zero. Set it up in the statement that starts it;
/// afterwards reach it through its target.
class Tween {
public:
    /// Poses the target at a progress, which runs from 0 to 1 and beyond when loops add up.
    using Motion = std::function<void(float progress)>;

    /// `begin` runs when the delay is over, takes the values to start from and returns the motion.
    static Tween& Start(const Object& target, float duration, std::function<Motion()> begin);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// A negative count loops for ever.
    Tween& SetLoops(int count, LoopType type);
    /// Skipped when the owner is gone, so the action may capture its `this`.
    Tween& OnComplete(const Object* owner, std::function<void()> action);
    /// On completion, and before OnComplete's action, kills the target's other tweens.
    Tween& ThenKillTweens();

private:
    friend class TweenRunner;

    void Advance(float seconds);
    float Progress(int loop, float fraction) const;

    Ref<const Object> _target;
    std::function<Motion()> _begin;
    Motion _motion;
    std::function<void()> _onComplete;
    float _duration = 0;
    float _delay = 0;
    double _elapsed = 0;
    int _loopCount = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _killsTweens = false;
    bool _isOver = false;
};

/// Ends the target's tweens where they are, without completing them.
void KillTweens(const Object& target);
/// Puts the target back where its tweens began, then kills them.
void RewindAndKillTweens(const Object& target);
/// Also true while a tween waits out its delay.
bool IsTweening(const Object& target);

/// Tweens a number, a vector or a colour of the target, which `get` and `set` may capture.
template <class Value, class Get, class Set>
Tween& TweenValue(const Object& target, Get get, Set set, Value to, float duration) {
    return Tween::Start(target, duration, [=]() -> Tween::Motion {
        return [=, from = Value(get())](float progress) {
            if constexpr (std::is_same_v<Value, Color>) {
                set(Mix(from, to, progress));
            } else {
                set(progress == 1 ? to : from + (to - from) * progress);
            }
        };
    });
}

} // namespace underbunk
