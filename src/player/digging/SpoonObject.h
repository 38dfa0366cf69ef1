#pragma once

#include "player/digging/ShovelTool.h"
#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The place on the shelf where the player's first tool lies.
class SpoonObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

private:
    void OnEnable() override;

    Ref<ShovelTool> _spoonObject;
};

} // namespace underbunk
