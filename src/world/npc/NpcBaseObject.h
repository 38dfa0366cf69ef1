#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// A person whom the player can deal with, and who may turn to him while he is looked at.
class NpcBaseObject : public BaseInteractableObject {
public:
    /// Adds "canBeInteracted" and "isRotatingTowardsPlayer".
    void Describe(Fields& fields) override;

    bool CanBeInteracted() const override { return _canBeInteracted; }
    void PrepareForInteraction() override { AllowRotation(); }
    void EndInteraction(bool isRefresh) override;

    /// Both are one frame's worth of turning on the spot.
    void RotateTowardsPlayer(bool forceRotate);
    void RotateTowardsObject(Vec3 position, bool forceRotate);

protected:
    void Update() override;
    /// Until the player next looks away.
    void AllowRotation() { _canRotate = true; }

private:
    bool _canBeInteracted = true;
    bool _isRotatingTowardsPlayer = true;
    bool _canRotate = false;
};

} // namespace underbunk
