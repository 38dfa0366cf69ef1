/*
 * Shows presses, and passes clicks on to the calls bound in content and then to the event.
 */
#include "engine/gui/controls/Button.h"

#include "engine/io/Fields.h"

namespace underbunk {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", _onClick);
}

void Button::OnPointerDown(const PointerEventData& /*eventData*/) { ShowPressed(IsInteractable()); }

void Button::OnPointerUp(const PointerEventData& /*eventData*/) { ShowPressed(false); }

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
    // Asked anew at the click, since the button may have been locked after the press.
    if (IsInteractable()) RaiseClick();
}

void Button::RaiseClick() {
    _onClick.Invoke();
    e_OnClick.Raise();
}

} // namespace underbunk
