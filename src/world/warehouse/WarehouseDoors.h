#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The locked door of the warehouse. Its key lies in the coffin.
class WarehouseDoors final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override { return !_areDoorsOpened; }
    void Interact(InteractionActionType action) override;

    bool AreDoorsOpened() const { return _areDoorsOpened; }
    /// Asks for no key, and makes no sound.
    void HandleDoorsOpen();

private:
    Vec3 _openedDoorsRotation;
    bool _areDoorsOpened = false;
};

} // namespace underbunk
