/*
 * Holds the values of controls and the positions of fingers, and has the enabled actions refresh
 * at each change. Reports queued by AtNextFrame run in the input phase and change the state
 * through the public methods. The mouse is handled as one more finger, and finger events in turn
 * move the pointer, which drives the touch press and tap controls.
 */
#include "engine/input/InputDevices.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/InputAction.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr double LongestTapSeconds = 0.3;
constexpr float TapRadiusPoints = 12;
constexpr Vec2 Pressed{1, 0};

} // namespace

InputDevices& InputDevices::Current() { return Engine::State<InputDevices>(); }

void InputDevices::Step(Phase phase) {
    if (phase != Phase::Input) return;
    _fingerEvents.clear();
    // Wheel movement counts for one frame, so it returns to zero before the new reports run.
    SetControl(WheelPath, {});
    // The queue is emptied first, so a report that queues another leaves it for the next frame
    // instead of growing the list being walked.
    for (const auto& report : std::exchange(_reports, {})) report(*this);
}

void InputDevices::Watch(InputAction& action) {
    // Drops dead references too, and keeps an action that is watched again from being refreshed
    // twice.
    std::erase_if(_actions, [&](const Ref<InputAction>& each) { return !each || each.Get() == &action; });
    _actions.emplace_back(&action);
}

Vec2 InputDevices::ControlValue(std::string_view path) const {
    Vec2 strongest;
    for (const Controls* controls : {&_controls, &_onScreenControls}) {
        const auto found = controls->find(path);
        // An unknown path stays zero. With (0.5, 0) in one map and (0, -1) in the other, the
        // result is (0, -1).
        if (found != controls->end() && length(found->second) > length(strongest)) strongest = found->second;
    }
    return strongest;
}

void InputDevices::SetControl(std::string_view path, Vec2 value) { Set(_controls, path, value); }

void InputDevices::SetOnScreenControl(std::string_view path, Vec2 value) { Set(_onScreenControls, path, value); }

void InputDevices::MoveFinger(const FingerEvent& event) {
    const auto known = _fingers.find(event.id);
    const bool wasDown = known != _fingers.end();
    if (!wasDown && event.phase != FingerPhase::Down) return;
    // A finger that goes down twice is first cancelled where it was last, so each touch ends
    // before the next begins.
    if (wasDown && event.phase == FingerPhase::Down) MoveFinger({event.id, FingerPhase::Canceled, known->second});

    if (event.phase == FingerPhase::Down || event.phase == FingerPhase::Moved) {
        _fingers[event.id] = event.position;
    } else {
        _fingers.erase(event.id);
    }
    // By now _fingers is up to date; MovePointer tells from it whether the touch goes on.
    _fingerEvents.push_back(event);
    MovePointer(event);
}

void InputDevices::MoveMouse(Vec2 position) {
    if (position == _mousePosition) return;
    _mousePosition = position;
    if (_fingers.empty()) _pointerPosition = position;
    MoveFinger({Input::MouseFingerId, FingerPhase::Moved, position});
}

void InputDevices::PressMouseFinger(bool isDown) {
    MoveFinger({Input::MouseFingerId, isDown ? FingerPhase::Down : FingerPhase::Up, _mousePosition});
}

void InputDevices::ReleaseAll() {
    // Walks a copy, since MoveFinger erases from the map.
    for (const auto& [id, position] : std::map(_fingers)) MoveFinger({id, FingerPhase::Canceled, position});
    _controls.clear();
    _onScreenControls.clear();
    RefreshActions();
}

void InputDevices::Set(Controls& controls, std::string_view path, Vec2 value) {
    const auto found = controls.find(path);
    // A missing path counts as zero, so clearing one that was never set refreshes nothing.
    if (value == (found == controls.end() ? Vec2() : found->second)) return;
    controls.insert_or_assign(std::string(path), value);
    RefreshActions();
}

void InputDevices::RefreshActions() {
    // A copy: a listener may enable further actions.
    for (const Ref<InputAction>& action : std::vector(_actions)) {
        if (action && action->IsEnabled()) action->Refresh();
    }
}

void InputDevices::MovePointer(const FingerEvent& event) {
    // The latest finger to go down becomes the pointer; events of the others are then ignored
    // here.
    if (event.phase == FingerPhase::Down) _pointerTouch = PointerTouch{event.id, event.position, Time::SinceStart()};
    if (!_pointerTouch || _pointerTouch->fingerId != event.id) return;

    _pointerPosition = event.position;
    const float tapRadius = TapRadiusPoints * Screen::Current().pixelsPerPoint;
    // Once strayed, a touch stays so even if the finger returns. At 2 pixels per point the radius
    // is 24.
    _pointerTouch->hasStrayed |= distance(event.position, _pointerTouch->startPosition) > tapRadius;
    if (_fingers.contains(event.id)) {
        SetControl(Input::TouchPressPath, Pressed);
        return;
    }

    const bool isTap = event.phase == FingerPhase::Up && !_pointerTouch->hasStrayed &&
                       Time::SinceStart() - _pointerTouch->startTime <= LongestTapSeconds;
    _pointerTouch.reset();
    SetControl(Input::TouchPressPath, {});
    if (!isTap) return;
    // Each call refreshes the actions, so they notice the tap although its value is zero again
    // straight away.
    SetControl(Input::TouchTapPath, Pressed);
    SetControl(Input::TouchTapPath, {});
}

} // namespace underbunk
