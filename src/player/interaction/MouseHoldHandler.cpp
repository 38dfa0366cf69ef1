#include "player/interaction/MouseHoldHandler.h"

#include "player/interaction/WorldTouch.h"

namespace underbunk {

void MouseHoldHandler::Update() {
    const Ref<IHoldable> held = _holdAction.IsPressed() ? Touched<IHoldable>() : nullptr;
    if (held != _currentHoldedObject) {
        if (_currentHoldedObject) _currentHoldedObject->OnMouseHoldCancelled();
        _currentHoldedObject = held;
        _holdTime = 0;
    }
    if (!held) return;

    if (!held->CanBeHold()) _holdTime = 0;
    held->OnMouseHold(_holdTime);
    _holdTime += Time::DeltaTime();
}

} // namespace underbunk
