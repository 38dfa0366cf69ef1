#pragma once

#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "player/interaction/IInteractable.h"

// Taps and holds on things in the world. Those on the interface never get there.

namespace underbunk {

class MouseClickHandler final : public Component {
private:
    void Awake() override;

    InputAction _clickAction{InputActionType::Value, std::string(Input::TouchTapPath)};
};

class MouseHoldHandler final : public Component {
private:
    void Awake() override { _holdAction.Enable(); }
    void Update() override;

    InputAction _holdAction{InputActionType::Value, std::string(Input::TouchPressPath)};
    Ref<IHoldable> _currentHoldedObject;
    float _holdTime = 0;
};

} // namespace underbunk
