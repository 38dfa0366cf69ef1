#pragma once

#include "engine/async/Event.h"
#include "engine/gui/controls/Control.h"
#include "engine/gui/pointers/PointerHandlers.h"
#include "engine/scene/Callbacks.h"

namespace underbunk {

/// A subclass that overrides a handler calls this one's too. A locked button still gets its events.
class Button : public Control, public IPressHandler, public IClickHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

    /// A click by a keyboard or a controller, if the button is there to be worked.
    void Submit() {
        if (IsActiveAndEnabled() && IsInteractable()) RaiseClick();
    }

    /// Raised after the calls that content binds to "onClick".
    Event<> e_OnClick;

protected:
    void RaiseClick();

private:
    Callbacks _onClick;
};

} // namespace underbunk
