/*
 * Runs the tweens: Tween::Start puts one into the Engine's TweenRunner, which advances it in the
 * Tweens phase until it is over or its target is gone. Advance turns elapsed time into a loop and
 * a fraction, Progress turns those into an eased progress, and the motion poses the target with
 * it. Killing only marks a tween as over, and Step alone removes tweens, so completions may start
 * and kill tweens while the list is being walked.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ranges>
#include <vector>

namespace underbunk {

/// Advances all tweens, oldest first. One started from a completion waits for the next frame.
class TweenRunner final : public System {
public:
    // Each tween is allocated by itself, so references to it stay valid when a completion adds
    // others and the vector grows.
    Tween& Add() { return *_tweens.emplace_back(std::make_unique<Tween>()); }

    void Step(Phase phase) override {
        if (phase != Phase::Tweens) return;
        for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
            Tween& tween = *_tweens[index];
            if (!tween._isOver && tween._target) LogFailureOf([&] { tween.Advance(Time::DeltaTime()); });
        }
        std::erase_if(_tweens, [](const auto& tween) { return tween->_isOver || !tween->_target; });
    }

    void Kill(const Object& target, bool rewind) {
        // Newest first, so that the oldest tween's start is the one that remains.
        for (std::size_t index = _tweens.size(); index-- > 0;) {
            Tween& tween = *_tweens[index];
            if (!IsOf(tween, target)) continue;
            tween._isOver = true;
            // A tween still in its delay has no motion yet and has changed nothing, so there is
            // nothing to put back.
            if (rewind && tween._motion) tween._motion(0);
        }
    }

    bool Has(const Object& target) const {
        return std::ranges::any_of(_tweens, [&](const auto& tween) { return IsOf(*tween, target); });
    }

private:
    static bool IsOf(const Tween& tween, const Object& target) {
        return !tween._isOver && tween._target.Get() == &target;
    }

    std::vector<std::unique_ptr<Tween>> _tweens;
};

Tween& Tween::Start(const Object& target, float duration, std::function<Motion()> begin) {
    Tween& tween = Engine::State<TweenRunner>().Add();
    tween._target = &target;
    tween._duration = duration;
    tween._begin = std::move(begin);
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // A count of 0 would otherwise pass for endless, as Advance takes only positive counts as
    // finite.
    _loopCount = count == 0 ? 1 : count;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(const Object* owner, std::function<void()> action) {
    _onComplete = WhileAlive(owner, std::move(action));
    return *this;
}

Tween& Tween::ThenKillTweens() {
    _killsTweens = true;
    return *this;
}

void Tween::Advance(float seconds) {
    constexpr double Tolerance = 1e-6;
    // The elapsed time is a double that sums float steps, so it may fall a hair short of the end;
    // the tolerance saves an extra frame there.
    _elapsed += seconds;
    const double running = _elapsed - _delay;
    if (running < 0) return;
    if (!_motion) _motion = _begin();

    const bool isComplete = _duration <= 0 || (_loopCount > 0 && running + Tolerance >= _duration * _loopCount);
    if (!isComplete) {
        double loop = 0;
        // With a duration of 2, a running time of 5 gives loop 2 and fraction 0.5.
        const double fraction = std::modf(running / _duration, &loop);
        _motion(Progress(static_cast<int>(loop), static_cast<float>(fraction)));
        return;
    }
    // Set before any callback runs, so that a completion that rewinds or kills the target's tweens
    // passes over this one and leaves its final pose alone.
    _isOver = true;
    // An endless tween gets here only when its duration is not positive, and then ends as if it
    // had one loop.
    _motion(Progress(std::max(_loopCount, 1) - 1, 1));
    if (_killsTweens) KillTweens(*_target);
    if (_onComplete) _onComplete();
}

// A Yoyo runs its odd loops backwards along the same ease, so two loops end at 0, where they
// began. Incremental adds the finished loops: the end of three is 2 + 1 = 3.
float Tween::Progress(int loop, float fraction) const {
    const bool isOnWayBack = _loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Eased(_ease, isOnWayBack ? 1 - fraction : fraction);
    return _loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased;
}

void KillTweens(const Object& target) { Engine::State<TweenRunner>().Kill(target, false); }

void RewindAndKillTweens(const Object& target) { Engine::State<TweenRunner>().Kill(target, true); }

bool IsTweening(const Object& target) { return Engine::State<TweenRunner>().Has(target); }

} // namespace underbunk
