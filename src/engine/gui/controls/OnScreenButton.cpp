/*
 * Writes 1 to its control while held and 0 on release or when disabled, so a button that vanishes
 * under a finger does not stay down.
 */
#include "engine/gui/controls/OnScreenButton.h"

#include "engine/input/Input.h"
#include "engine/io/Fields.h"

namespace underbunk {

void OnScreenButton::Describe(Fields& fields) { fields.Required("controlPath", _controlPath); }

void OnScreenButton::Hold(bool isHeld) const { Input::SetOnScreenControl(_controlPath, {isHeld ? 1 : 0, 0}); }

} // namespace underbunk
