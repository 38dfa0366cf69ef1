#pragma once

#include "player/interaction/InteractionActionSO.h"

#include <string>

namespace underbunk {

/// A component that the player can look at and use.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// The actions on offer now.
    virtual InteractionActions GetInteractionActions() const = 0;
    /// True while the object ignores new input after an action.
    virtual bool IsInteractionDelayLive() const = 0;
    virtual bool CanBeInteracted() const = 0;
    /// True while the object is only in the way: the look goes on past it to what can be used behind it.
    virtual bool LetsLookPast() const { return false; }
    /// In the player's language; it may hold rich-text tags.
    virtual std::string GetObjectName() const = 0;
    /// The seconds for which the action must be held; 0 for a tap.
    virtual float GetInteractionActionTime(InteractionActionType action) const = 0;
    /// The object has become the target, or has been confirmed as it.
    virtual void PrepareForInteraction() = 0;
    virtual void Interact(InteractionActionType action) = 0;
    /// One frame of holding the action.
    virtual void HandleLongInteraction(InteractionActionType action) = 0;
    virtual void OnLongInteractionFinished(InteractionActionType action) = 0;
    /// The object stops being the target, unless this is only a refresh.
    virtual void EndInteraction(bool isRefresh) = 0;
};

/// A component that answers a tap on it in the world.
class IClickable {
public:
    virtual ~IClickable() = default;

    virtual void OnMouseClick() = 0;
};

/// A component that answers a finger held on it in the world.
class IHoldable {
public:
    virtual ~IHoldable() = default;

    virtual bool CanBeHold() const = 0;
    /// One frame of the hold, with the seconds held so far.
    virtual void OnMouseHold(float holdTime) = 0;
    /// The finger has left the object or the screen.
    virtual void OnMouseHoldCancelled() = 0;
};

} // namespace underbunk
