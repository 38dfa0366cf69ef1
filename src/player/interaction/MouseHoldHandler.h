#pragma once

#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "player/interaction/IInteractable.h"

namespace underbunk {

/// Hands a resting finger, frame by frame, to the thing in the world that it is on.
class MouseHoldHandler final : public Component {
private:
    void Awake() override { _holdAction.Enable(); }
    void Update() override;
    void HoldStep();
    void CancelHold();

    InputAction _holdAction{InputActionType::Value, std::string(Input::TouchPressPath)};
    Ref<IHoldable> _currentHoldedObject;
    float _holdTime = 0;
};

} // namespace underbunk
