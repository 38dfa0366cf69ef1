#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The barred door of the player's cell. Ringing at it brings the guard.
class PlayerCellDoors final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    bool AreDoorsOpened() const { return _areDoorsOpened; }
    /// Ringing can bring him only while he is neither at the door nor on his way to it.
    static bool IsGuardAway();
    /// Swings the door. The new state holds at once, before the swing has ended.
    void HandleDoorsState(bool areDoorsOpened);

private:
    Routine RingForGuard();

    Vec3 _openedDoorsRotation;
    Vec3 _closedDoorsRotation;
    bool _areDoorsOpened = false;
    bool _wasCalled = false;
};

} // namespace underbunk
