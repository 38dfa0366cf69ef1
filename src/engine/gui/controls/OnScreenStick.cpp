/*
 * Turns a drag into a deflection of length 0 to 1 that moves the knob and goes to the input layer;
 * lifting the finger or disabling the stick sends both back to zero.
 */
#include "engine/gui/controls/OnScreenStick.h"

#include "engine/gui/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/io/Fields.h"

#include <algorithm>

namespace underbunk {

void OnScreenStick::Describe(Fields& fields) {
    fields.Required("controlPath", _controlPath);
    fields.Required("movementRange", _movementRange);
    // At 0, a drag without travel would divide 0 by 0.
    if (_movementRange <= 0) fields.Fail("\"movementRange\" must be above 0");
}

void OnScreenStick::OnDrag(const PointerEventData& eventData) {
    const Vec2 travel = (eventData.position - eventData.pressPosition) / Canvas::ScaleFactor();
    // Within the range the deflection grows with the travel, 30 of 50 units giving 0.6; beyond it
    // the length stays 1.
    Deflect(travel / std::max(glm::length(travel), _movementRange));
}

void OnScreenStick::OnPointerUp(const PointerEventData& /*eventData*/) { Deflect({}); }

void OnScreenStick::Deflect(Vec2 deflection) {
    GetNode().SetLocalPosition({deflection * _movementRange, 0});
    Input::SetOnScreenControl(_controlPath, deflection);
}

} // namespace underbunk
