#pragma once

#include "engine/physics/ContactListeners.h"
#include "engine/render/Material.h"
#include "player/interaction/BaseInteractableObject.h"

#include <vector>

namespace underbunk {

class Animator;
class MeshRenderer;

/// Hides the hole. A trigger under it tells when the player is in the way of unrolling it.
class CarpetObject final : public BaseInteractableObject, public ITriggerListener {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    bool CanBeInteracted() const override;
    float GetInteractionActionTime(InteractionActionType action) const override;
    void Interact(InteractionActionType action) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// From here on it looks like the player's upgrade.
    void InitializeCarpet();
    /// Opened means rolled up, with the hole in plain sight.
    bool IsOpened() const { return _isOpened; }
    void HandleCarpet(bool isOpened);

private:
    static constexpr float BASE_CARPET_ROLL_TIME = 2.5f;

    void UpdateMaterial();

    Ref<Collider> _closedCollider;
    Ref<Collider> _openedCollider;
    Ref<Animator> _animator;
    Ref<MeshRenderer> _renderer;
    std::vector<SharedMaterial> _carpetLevelMaterialReferences;
    bool _isOpened = false;
    bool _canPlayerCloseCarpet = true;
};

} // namespace underbunk
