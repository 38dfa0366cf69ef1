#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// An arrow before the player's feet that keeps turning towards a point.
class PathfindingArrowHandler final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void EnablePathfindingArrow(Vec3 targetPos);
    void DisablePathfindingArrow();
    bool IsPathfindingArrowEnabled() const { return _arrowObject->IsActiveSelf(); }
    Vec3 PathfindingArrowTarget() const { return _targetPosition; }

private:
    void FixedUpdate() override;

    Ref<Node> _arrowObject;
    Vec3 _targetPosition;
};

} // namespace underbunk
