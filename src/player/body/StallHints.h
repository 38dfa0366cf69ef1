#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class PlayerObject;

/// Tells a player below his cell who pushes and does not move what to do, once for each push. The rope lifts
/// straight up, so earth overhead holds the climber where he is; and a pit narrower than the body, or steeper than
/// a stride, holds the walker.
class StallHints final : public Component {
public:
    /// Whether the rope is held now and has been held by earth long enough to be told.
    bool IsRopeHeldByEarth() const { return _rope.isTold; }

private:
    /// How long a push has gone on without getting anywhere.
    struct Stall {
        /// Whether to tell now: the push has been held for a moment, and this push was not told yet.
        bool IsToBeTold(bool isPushing, bool isHeld);

        float seconds = 0;
        bool isTold = false;
    };

    void Awake() override;
    void FixedUpdate() override;
    /// The word for a climber held still: earth is dug away, the floor is not.
    const char* WhatHoldsTheRope() const;

    Ref<PlayerObject> _body;
    Vec3 _lastPosition{};
    Stall _rope;
    Stall _walk;
};

} // namespace underbunk
