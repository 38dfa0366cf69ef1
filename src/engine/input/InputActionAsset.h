#pragma once

#include "engine/input/InputActionMap.h"

namespace underbunk {

struct InputControlScheme {
    void Describe(Fields& fields);

    std::string name;
    std::string bindingGroup;
};

/// Action maps read from a content file: `{"name": ..., "maps": [...], "controlSchemes": [...]}`.
/// Its maps and actions stay where they are for as long as it lives, and end with it.
class InputActionAsset {
public:
    struct FoundBinding {
        InputAction* action;
        int index; ///< Among the action's bindings.
    };

    /// Throws ContentError.
    explicit InputActionAsset(const std::string& path);

    const std::string& Name() const { return _name; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _controlSchemes; }
    /// Those of all maps, in the order of the file.
    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action);

    /// Throws ContentError when there is none.
    InputActionMap& Map(std::string_view name);
    /// By "Action", "Map/Action" or id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId);
    /// The first binding that matches the mask.
    std::optional<FoundBinding> FindBinding(const InputBinding& mask);

    /// With a mask, only the bindings that match it count.
    const std::optional<InputBinding>& BindingMask() const { return _filter.mask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    /// With a list, only the controls of these devices ("Keyboard", "Gamepad") count.
    const std::optional<std::vector<std::string>>& Devices() const { return _filter.devices; }
    void SetDevices(std::optional<std::vector<std::string>> devices);

    void Enable();
    void Disable();

private:
    std::string _name;
    std::deque<InputActionMap> _maps;
    std::vector<InputControlScheme> _controlSchemes;
    BindingFilter _filter;
};

} // namespace underbunk
