#pragma once

#include "engine/async/Event.h"
#include "engine/input/InputBinding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace underbunk {

enum class InputActionType : std::uint8_t {
    Value,       ///< Started and performed when it leaves zero, performed at each change, canceled at zero.
    Button,      ///< Started and performed when pressed, canceled when released.
    PassThrough, ///< Performed at each change.
};

/// Which bindings of an action count. Without a mask and a list of devices, all do.
struct BindingFilter {
    bool Admits(const InputBinding& binding) const;

    std::optional<InputBinding> mask;
    std::optional<std::vector<std::string>> devices; ///< Such as "Keyboard".
};

/// Something the player can do, and the controls that do it. It begins disabled. Its events are
/// raised as a frame begins, or when an on-screen control is written.
class InputAction final : public Object {
public:
    InputAction() = default;
    /// A stand-alone action on one control.
    InputAction(InputActionType type, std::string path);

    void Describe(Fields& fields);

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    void AddBinding(InputBinding binding);
    void SetFilter(BindingFilter filter);

    bool IsEnabled() const { return _isEnabled; }
    /// A control that is already held counts at once, but raises events only with an initial state check.
    void Enable();
    void Disable();
    /// Cancels what is in progress; the action stays enabled.
    void Reset();

    /// The strongest of the bound controls; zero while disabled.
    Vec2 ReadValue() const { return _value; }
    bool IsPressed() const;

    Event<const InputAction&> e_OnStarted;
    Event<const InputAction&> e_OnPerformed;
    Event<const InputAction&> e_OnCanceled;

private:
    friend class InputDevices;

    void Refresh();
    Vec2 ReadControls() const;
    Vec2 ReadComposite(std::size_t index) const;
    void Perform();

    std::string _name;
    std::string _id;
    InputActionType _type = InputActionType::Button;
    bool _hasInitialStateCheck = false;
    std::vector<InputBinding> _bindings;
    BindingFilter _filter;

    Vec2 _value;
    bool _isEnabled = false;
    bool _isInProgress = false;
};

} // namespace underbunk
