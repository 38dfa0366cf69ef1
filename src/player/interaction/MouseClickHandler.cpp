/*
 * Listens for taps from Awake on and passes each to the clickable thing under it, if there is one.
 */
#include "player/interaction/MouseClickHandler.h"

#include "player/interaction/IInteractable.h"
#include "player/interaction/WorldTouch.h"

namespace underbunk {

void MouseClickHandler::Awake() {
    _clickAction.e_OnPerformed.Subscribe(this, [] {
        if (const Ref<IClickable> clicked = Touched<IClickable>()) clicked->OnMouseClick();
    });
    _clickAction.Enable();
}

} // namespace underbunk
