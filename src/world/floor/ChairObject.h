#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The place of the stool, the only thing in the cell that breaks floor tiles.
class ChairObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    /// False while the stool swings, or is on its way.
    bool CanUseChair() const { return !IsTweening(*_stoolObject); }
    /// One swing.
    void PlayChairAnim();
    void EquipStool();
    /// Puts the stool back, if the player holds it.
    void ResetStool();

private:
    void Start() override { _baseStoolPos = _stoolObject->LocalPosition(); }

    void TryTake();
    Tween& CarryStoolTo(Vec3 position, Vec3 rotation) const;

    Ref<Node> _stoolObject;      ///< The one that moves.
    Ref<Node> _stoolDummy;       ///< The one that stands in its place.
    Ref<Node> _whiteStoolObject; ///< Shows where to put it back.
    Vec3 _stoolTargetPos;        ///< With the rotation, local to the player's eyes.
    Vec3 _stoolTargetRotEuler;

    Vec3 _baseStoolPos;
};

} // namespace underbunk
