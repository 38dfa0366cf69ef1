#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class PlayerObject;

/// The rope lifts straight up, so earth overhead holds the climber where he is. Once he has hung
/// there for a moment, this tells him what to do, once for each hold of the button.
class RopeStallHint final : public Component {
public:
    /// Whether the rope is held now and has been held by earth long enough to be told.
    bool IsHeldByEarth() const { return _isTold; }

private:
    void Awake() override;
    void FixedUpdate() override;
    bool IsClimbing() const;

    Ref<PlayerObject> _body;
    float _lastHeight = 0;
    float _stalledSeconds = 0;
    bool _isTold = false;
};

} // namespace underbunk
