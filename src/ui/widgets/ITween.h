#pragma once

#include "engine/tween/Tween.h"

namespace underbunk {

/// An animation that a designer places on a node.
class ITween {
public:
    virtual ~ITween() = default;

    virtual float TweenDuration() const = 0;
    virtual bool PlayOnEnable() const = 0;
    /// Only a note: LoopCount and TweenLoopType govern the looping.
    virtual bool IsLooped() const = 0;
    /// -1 loops for ever.
    virtual int LoopCount() const = 0;
    virtual LoopType TweenLoopType() const = 0;
    virtual Ease EaseType() const = 0;

    virtual void StartTween() = 0;
    /// Leaves every target where it was before the tween started.
    virtual void StopTween() = 0;
};

} // namespace underbunk
