#include "player/interaction/MouseHoldHandler.h"

#include "player/interaction/WorldTouch.h"

namespace underbunk {

void MouseHoldHandler::Update() {
    if (_holdAction.IsPressed()) {
        HoldStep();
    } else if (_currentHoldedObject) {
        _currentHoldedObject->OnMouseHoldCancelled();
        _currentHoldedObject = nullptr;
        _holdTime = 0;
    }
}

// A finger that strays over the interface or the open sky does not end the hold: over the interface
// it waits, over the sky its time runs on. Another thing in the world ends it.
void MouseHoldHandler::HoldStep() {
    if (const Ref<Node> node = NodeUnderFinger()) {
        if (!CanFingerReachWorld()) return;
        const Ref<IHoldable> holdable = node->GetComponent<IHoldable>();
        if (!holdable) {
            CancelHold();
            return;
        }
        if (holdable != _currentHoldedObject || !holdable->CanBeHold()) _holdTime = 0;
        _currentHoldedObject = holdable;
        holdable->OnMouseHold(_holdTime);
    }
    _holdTime += Time::DeltaTime();
}

// The object stays remembered, so that coming back to it starts its hold from nothing.
void MouseHoldHandler::CancelHold() {
    if (!_currentHoldedObject) return;
    _holdTime = 0;
    _currentHoldedObject->OnMouseHoldCancelled();
}

} // namespace underbunk
