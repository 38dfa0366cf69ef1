#pragma once

#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

namespace underbunk {

/// Hands a tap to the thing in the world that it lands on.
class MouseClickHandler final : public Component {
private:
    void Awake() override;

    InputAction _clickAction{InputActionType::Value, std::string(Input::TouchTapPath)};
};

} // namespace underbunk
