#pragma once

#include "engine/Scripting.h"
#include "player/interaction/IGrabbable.h"

namespace underbunk {

/// Carries one object in the player's hand.
class GrabHandler final : public Component {
public:
    Event<Ref<IGrabbable>> e_OnCurrentGrabbableObjectChanged;

    void Describe(Fields& fields) override;

    Ref<IGrabbable> CurrentGrabbableItem() const { return _currentGrabbableItem; }
    bool IsThisObjectCurrentlyGrabbed(const IGrabbable* grabbableObject) const;
    Node& GetGrabTransform() const { return *_grabTransform; }

    /// Drops what was carried so far.
    void HandleGrab(Ref<IGrabbable> grabbableItem, bool instantGrab);
    /// The object's node stays under the hand: moving it on is up to its Drop.
    void DropCurrentObject();

private:
    Ref<Node> _grabTransform;
    Ref<IGrabbable> _currentGrabbableItem;
};

} // namespace underbunk
