#pragma once

#include "player/interaction/BaseInteractableObject.h"
#include "player/record/KeyType.h"

namespace underbunk {

/// A key that lies in the world until the player takes it for good.
class KeyObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    void Interact(InteractionActionType action) override;

    /// For a key that has just been thrown: once it has had time to land it is fixed there, so that it
    /// falls no further when the dirt is dug away or reset. One that has strayed comes back to where it set out.
    Task<> ComeToRest();

private:
    KeyType _keyType = KeyType::WarehouseKey;
};

} // namespace underbunk
