/*
 * Passes device reports to the shared InputDevices and answers the game's questions from it. Feed
 * functions wrap each report in a callback that is queued for the next frame, while an on-screen
 * control is written straight away. Keys, buttons, sticks and the wheel all end up as a Vec2 under
 * a control path.
 */
#include "engine/input/Input.h"

#include "engine/input/InputDevices.h"

namespace underbunk {
namespace {

constexpr float StickDeadZone = 0.15f;

void Report(std::function<void(InputDevices&)> report) { InputDevices::Current().AtNextFrame(std::move(report)); }

void ReportControl(std::string device, std::string_view name, Vec2 value) {
    // The path is joined now and owned by the callback, since the name is only a view and may be
    // gone when the report runs.
    Report([path = std::move(device.append(name)), value](InputDevices& devices) { devices.SetControl(path, value); });
}

Vec2 ButtonValue(bool isDown) { return {isDown ? 1 : 0, 0}; }

Vec2 WithoutDeadZone(Vec2 stick) {
    // Stretches what lies beyond the dead zone back to 0 to 1: a tilt of 0.575 gives 0.425 / 0.85
    // = 0.5. A centred stick comes out negative, so a zero vector is never normalized.
    const float tilt = (length(stick) - StickDeadZone) / (1 - StickDeadZone);
    return tilt > 0 ? normalize(stick) * std::min(tilt, 1.0f) : Vec2();
}

} // namespace

const std::vector<FingerEvent>& Input::FingerEvents() { return InputDevices::Current().FingerEvents(); }

Vec2 Input::PointerPosition() { return InputDevices::Current().PointerPosition(); }

Vec2 Input::Wheel() { return ControlValue(WheelPath); }

Vec2 Input::ControlValue(std::string_view path) { return InputDevices::Current().ControlValue(path); }

void Input::SetOnScreenControl(const std::string& path, Vec2 value) {
    InputDevices::Current().SetOnScreenControl(path, value);
}

void InputFeed::Finger(const FingerEvent& event) {
    Report([event](InputDevices& devices) { devices.MoveFinger(event); });
}

void InputFeed::Key(std::string_view name, bool isDown) { ReportControl("<Keyboard>/", name, ButtonValue(isDown)); }

void InputFeed::MouseButton(std::string_view name, bool isDown) {
    ReportControl("<Mouse>/", name, ButtonValue(isDown));
    // The left button is both a control and a finger; the control is reported first.
    if (name == "leftButton") Report([isDown](InputDevices& devices) { devices.PressMouseFinger(isDown); });
}

void InputFeed::MousePosition(Vec2 position) {
    Report([position](InputDevices& devices) { devices.MoveMouse(position); });
}

void InputFeed::MouseWheel(Vec2 notches) {
    // The wheel is read when the report runs, not when it is made, so several reports before one
    // frame add up.
    Report([notches](InputDevices& devices) { devices.SetControl(WheelPath, Input::Wheel() + notches); });
}

void InputFeed::Gamepad(const GamepadState& state) {
    const auto report = std::bind_front(ReportControl, "<Gamepad>/");
    report("leftStick", WithoutDeadZone(state.leftStick));
    report("rightStick", WithoutDeadZone(state.rightStick));
    report("buttonSouth", ButtonValue(state.buttonSouth));
    report("buttonEast", ButtonValue(state.buttonEast));
    report("buttonWest", ButtonValue(state.buttonWest));
    report("buttonNorth", ButtonValue(state.buttonNorth));
}

// Queued like the rest, so it also lets go of what was reported just before it.
void InputFeed::ReleaseAll() { Report(&InputDevices::ReleaseAll); }

} // namespace underbunk
