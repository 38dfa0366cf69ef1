#include "player/interaction/WorldTouch.h"

#include "core/ports/IScreens.h"
#include "core/startup/GameManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"

namespace underbunk {
namespace {

/// The component of that kind on the thing under the finger.
template <class Touchable>
Ref<Touchable> Touched() {
    const Ref<Camera> camera = Camera::Main();
    if (!IsGameInitialized() || !camera) return nullptr;

    const Vec2 finger = Input::PointerPosition();
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(finger), Physics::UnlimitedDistance,
                                                           LayerMask::AllBut(IgnoreRaycastLayer));
    const Ref<Touchable> touched = hit ? hit->collider->GetNode().GetComponent<Touchable>() : nullptr;
    const Ref<IScreens> screens = Port<IScreens>();
    return touched && screens && screens->IsPointBlocked(finger) ? nullptr : touched;
}

} // namespace

void MouseClickHandler::Awake() {
    _clickAction.e_OnPerformed.Subscribe(this, [] {
        if (const Ref<IClickable> clicked = Touched<IClickable>()) clicked->OnMouseClick();
    });
    _clickAction.Enable();
}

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
