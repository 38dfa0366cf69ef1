/*
 * Swaps or empties the hand, telling the old object to drop and the new one that it is grabbed
 * before listeners hear of the change.
 */
#include "player/interaction/GrabHandler.h"

#include "core/audio/AudioManager.h"

namespace underbunk {
namespace {

constexpr float GrabTime = 0.15f;

} // namespace

void GrabHandler::Describe(Fields& fields) { fields.Required("grabTransform", _grabTransform); }

bool GrabHandler::IsThisObjectCurrentlyGrabbed(const IGrabbable* grabbableObject) const {
    // Without the null test, an empty hand would count as holding null.
    return grabbableObject && _currentGrabbableItem.Get() == grabbableObject;
}

void GrabHandler::HandleGrab(Ref<IGrabbable> grabbableItem, bool instantGrab) {
    if (_currentGrabbableItem) _currentGrabbableItem->Drop();
    // The new object must not be null, as it is used unchecked from here on.
    _currentGrabbableItem = grabbableItem;
    grabbableItem->Grab();

    Node& carried = grabbableItem->GetGrababbleObjectTransform();
    const float duration = instantGrab ? 0 : GrabTime;
    // The offsets are local to the hand, so the parent is set before the tweens start.
    carried.SetParent(*_grabTransform);
    TweenLocalPosition(carried, grabbableItem->GetGrabOffsetPos(), duration);
    TweenLocalRotation(carried, grabbableItem->GetGrabOffsetRot(), duration).ThenKillTweens();

    e_OnCurrentGrabbableObjectChanged.Raise(_currentGrabbableItem);
    PlaySound(SoundType::Swoosh, true, true);
}

void GrabHandler::DropCurrentObject() {
    if (!_currentGrabbableItem) return;
    _currentGrabbableItem->Drop();
    // Cleared before the event, so that a listener who asks for the current object finds none.
    _currentGrabbableItem = nullptr;
    e_OnCurrentGrabbableObjectChanged.Raise(nullptr);
    PlaySound(SoundType::Put, true, true);
}

} // namespace underbunk
