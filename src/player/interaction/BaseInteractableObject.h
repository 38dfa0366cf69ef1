#pragma once

#include "engine/Scripting.h"
#include "player/interaction/IInteractable.h"

#include <string>

namespace underbunk {

/// What every usable object starts from. It must stand on the node of the collider that the player
/// looks at, or on that of its rigid body. An override of Describe or Update calls this one's too.
class BaseInteractableObject : public Component, public IInteractable, public IClickable, public IHoldable {
public:
    /// "interactionActions" and "interactableObjectNameKey".
    void Describe(Fields& fields) override;

    InteractionActions GetInteractionActions() const override { return _interactionActions; }
    std::string GetObjectName() const override;
    bool CanBeInteracted() const override { return true; }
    bool IsInteractionDelayLive() const override { return _interactionDelay > 0; }
    float GetInteractionActionTime(InteractionActionType /*action*/) const override { return 0; }
    void PrepareForInteraction() override {}
    /// A completed hold acts again on every further call, until the interaction is ended.
    void HandleLongInteraction(InteractionActionType action) override;
    void OnLongInteractionFinished(InteractionActionType /*action*/) override {}
    /// Starts the short delay in which further taps are ignored, if the object can be used now.
    void Interact(InteractionActionType action) override;
    void EndInteraction(bool isRefresh) override;

    void OnMouseClick() final;
    bool CanBeHold() const final { return true; }
    void OnMouseHold(float holdTime) final;
    void OnMouseHoldCancelled() final;

protected:
    void Update() override;

    /// Tells the tutorial, and whoever else listens, that the player did this.
    void ReportInteraction(InteractionActionType action);

private:
    static constexpr float BASE_INTERACTION_DELAY = 0.15f;

    InteractionActions _interactionActions;
    std::string _interactableObjectNameKey;
    float _longInteractionTime = 0;
    float _interactionDelay = 0;
};

} // namespace underbunk
