#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The truck in the garage, one of the two ways out. It can be entered once while the game runs.
class TruckObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override { return !_wasInteracted; }
    void Interact(InteractionActionType action) override;

private:
    void OnEnable() override;

    void HandleEscape();
    void PlayCutscene();

    Ref<Node> _cutsceneCamera;
    Ref<Node> _cutsceneCameraTargetPos;
    Ref<Node> _garageDoors;

    bool _wasInteracted = false;
};

} // namespace underbunk
