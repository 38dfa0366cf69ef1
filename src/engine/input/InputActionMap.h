#pragma once

#include "engine/input/InputAction.h"

#include <deque>

namespace underbunk {

/// Actions that are switched on and off together.
class InputActionMap {
public:
    void Describe(Fields& fields);

    const std::string& Name() const { return _name; }
    std::deque<InputAction>& Actions() { return _actions; }

    /// By name or id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId);
    /// Throws ContentError when there is none.
    InputAction& Action(std::string_view nameOrId);

    /// True while any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    std::string _name;
    std::deque<InputAction> _actions;
};

} // namespace underbunk
