/*
 * Moves an on-screen stick to the point of the press when a drag begins and puts it back when the
 * drag ends. Awake has to record the resting place and the parent node first, because both are
 * needed to position the stick.
 */
#include "ui/controls/JoystickControllerUI.h"

#include "engine/gui/layout/Layout.h"

#include <utility>

namespace underbunk {

void JoystickControllerUI::Describe(Fields& fields) { fields.Required("mainJoystickObject", _mainJoystickObject); }

void JoystickControllerUI::Awake() {
    _controllerBasePos = _mainJoystickObject->GetNode().LocalPosition();
    _parentRectTransform = _mainJoystickObject->GetNode().Parent();
}

void JoystickControllerUI::EnableJoystick(const PointerEventData& eventData) {
    constexpr float AlphaUnderThumb = 0.4f;
    // A second begin during a running drag changes nothing, so the stick doesn't jump away from
    // the first thumb.
    if (std::exchange(_isDragging, true)) return;
    // Converted into the parent's space, because the local position set next is measured there.
    const Vec2 pressPoint = Layout::ScreenToLocal(*_parentRectTransform, eventData.pressPosition);
    _mainJoystickObject->GetNode().SetLocalPosition({pressPoint, 0});
    _mainJoystickObject->SetInteractable(true);
    _mainJoystickObject->SetAlpha(AlphaUnderThumb);
}

void JoystickControllerUI::DisableJoystick() {
    _isDragging = false;
    _mainJoystickObject->SetInteractable(false);
    _mainJoystickObject->GetNode().SetLocalPosition(_controllerBasePos);
    _mainJoystickObject->SetAlpha(1);
}

void JoystickControllerUI::OnEndDrag(const PointerEventData& eventData) {
    // The knob gets its drag from this area, so the release has to be passed on as well.
    Knob().OnPointerUp(eventData);
    DisableJoystick();
}

OnScreenStick& JoystickControllerUI::Knob() const {
    // Relies on the knob being the first child of the stick object; reordering the children would
    // break it.
    return *_mainJoystickObject->GetNode().Child(0).GetComponent<OnScreenStick>();
}

} // namespace underbunk
