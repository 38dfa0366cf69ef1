/*
 * Turns the values of bound controls into started, performed and canceled events. Enabling hands
 * the action to InputDevices to watch; a refresh then rereads the bindings, keeps the strongest
 * value and decides by type which events follow. Values are stored before events are raised, so
 * listeners read the new state.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputDevices.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr float PressPoint = 0.5f;

Vec2 DirectionOfPart(std::string_view name) {
    return {int{name == "right"} - int{name == "left"}, int{name == "up"} - int{name == "down"}};
}

} // namespace

bool BindingFilter::Admits(const InputBinding& binding) const {
    const auto isOnDevice = [&](const std::string& device) { return binding.path.starts_with("<" + device + ">"); };
    // No device list admits every device, but an empty list admits none.
    return (!mask || binding.Matches(*mask)) && (!devices || std::ranges::any_of(*devices, isOnDevice));
}

InputAction::InputAction(InputActionType type, std::string path)
    : _type(type), _hasInitialStateCheck(type == InputActionType::Value), _bindings{{.path = std::move(path)}} {}

void InputAction::Describe(Fields& fields) {
    fields.Required("name", _name);
    fields.Optional("id", _id);
    fields.Required("type", _type);
    fields.Optional("initialStateCheck", _hasInitialStateCheck);
    fields.Claim("expectedControlType"); // Every value is a Vec2 here.
    RefuseProcessorsAndInteractions(fields);
}

void InputAction::AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

void InputAction::SetFilter(BindingFilter filter) {
    _filter = std::move(filter);
    // A disabled action must keep its zero value, so it picks up the new filter when enabled. An
    // enabled one reacts at once, and may be canceled if its held control no longer counts.
    if (_isEnabled) Refresh();
}

void InputAction::Enable() {
    if (std::exchange(_isEnabled, true)) return;
    InputDevices::Current().Watch(*this);
    if (_hasInitialStateCheck) {
        Refresh();
    } else {
        // Takes over a held control silently: Refresh ignores an unchanged value, and a button
        // already past the press point must be let go before it can perform.
        _value = ReadControls();
    }
}

void InputAction::Disable() {
    _isEnabled = false;
    // Cleared before the cancel, so that its listeners already read zero.
    _value = {};
    Reset();
}

void InputAction::Reset() {
    // The flag falls before the event, so a listener that resets again raises no second cancel.
    if (std::exchange(_isInProgress, false)) e_OnCanceled.Raise(*this);
}

bool InputAction::IsPressed() const { return length(_value) >= PressPoint; }

void InputAction::Refresh() {
    const Vec2 value = ReadControls();
    if (value == _value) return;
    const bool wasPressed = IsPressed();
    _value = value;

    if (_type == InputActionType::PassThrough) {
        e_OnPerformed.Raise(*this);
    } else if (_type == InputActionType::Button ? !IsPressed() : IsZero(_value)) {
        Reset();
    } else if (_type == InputActionType::Value || !wasPressed) {
        Perform();
    }
}

Vec2 InputAction::ReadControls() const {
    Vec2 strongest;
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        const InputBinding& binding = _bindings[index];
        // Parts are read through their composite. The composite itself skips the filter, which is
        // applied to each part instead.
        if (binding.isPartOfComposite || !(binding.isComposite || _filter.Admits(binding))) continue;
        const Vec2 value = binding.isComposite ? ReadComposite(index) : Input::ControlValue(binding.path);
        if (length(value) > length(strongest)) strongest = value;
    }
    return strongest;
}

Vec2 InputAction::ReadComposite(std::size_t index) const {
    Vec2 sum;
    // The parts are the bindings right behind the composite, up to the first that is not a part.
    while (++index < _bindings.size() && _bindings[index].isPartOfComposite) {
        const InputBinding& part = _bindings[index];
        if (_filter.Admits(part) && Input::ControlValue(part.path).x >= PressPoint) sum += DirectionOfPart(part.name);
    }
    // Up and right together give about (0.71, 0.71), no longer than one key alone. Opposite keys
    // sum to zero, which cannot be normalized.
    return IsZero(sum) ? sum : normalize(sum);
}

void InputAction::Perform() {
    // A listener may disable the action, or end the asset that owns it.
    const Ref self(this);
    if (!std::exchange(_isInProgress, true)) e_OnStarted.Raise(*this);
    // A started listener may have reset or disabled the action, which clears the flag. The
    // reference is tested first, as an ended action has no members to read.
    if (self && _isInProgress) e_OnPerformed.Raise(*this);
}

} // namespace underbunk
