/*
 * Turns a held button into digging: the pointer handlers only set a flag, and Update acts on it
 * once a frame after the game is initialized.
 */
#include "ui/controls/tools/DigButtonHandlerUI.h"

#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"

namespace underbunk {

void DigButtonHandlerUI::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Required("canvasGroup", _canvasGroup);
}

void DigButtonHandlerUI::OnPointerDown(const PointerEventData& eventData) {
    // The base class has to see the press too, or its own button behaviour would be lost.
    Button::OnPointerDown(eventData);
    _isHolding = true;
}

void DigButtonHandlerUI::OnPointerUp(const PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    _isHolding = false;
}

void DigButtonHandlerUI::Update() {
    if (!IsGameInitialized()) return;
    if (!_digHandler) _digHandler = Player().GetDigHandler();
    HandleButtonColor(_digHandler->IsDiggingPossible());
    // Called even when the button is dimmed: the flag alone decides here, and the check above
    // affects only the look.
    if (_isHolding) _digHandler->HandleDig();
}

} // namespace underbunk
