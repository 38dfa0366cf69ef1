#pragma once

#include "engine/Scripting.h"
#include "player/interaction/IInteractable.h"

namespace underbunk {

class Outline;

/// Makes the usable object that the player looks at the target, and outlines it.
class InteractionHandler final : public Component {
public:
    /// Also raised, with the same target or with none, at every re-validation.
    Event<Ref<IInteractable>> e_OnInteractableObjectChanged;
    Event<Ref<IInteractable>, InteractionActionType> e_OnInteractionPerformed;

    void Describe(Fields& fields) override;

    Ref<IInteractable> CurrentInteractedObject() const { return _currentInteractedObject; }
    /// The node that is outlined.
    Ref<Node> InteractedObjectTransform() const { return _interactedObjectTransform; }
    /// How far from the eyes an object can be used, in metres.
    float Reach() const { return _checkRadius; }

    void SetCurrentInteractedObject(Ref<IInteractable> interactableObject, bool forceOutline, bool removeCurrentOutline,
                                    bool isRefresh);
    /// Leaves the player without a target until the next look.
    void ClearTarget() { SetCurrentInteractedObject(nullptr, false, true, false); }
    /// Performs the first action of the object, if it is the target and the action is a tap.
    void TriggerDefaultAction(Ref<IInteractable> interactedObject);
    void SendInteractionEvent(Ref<IInteractable> interactableObject, InteractionActionType interactionAction) const;
    /// While blocked no new target is taken, but the present one can still be lost.
    void HandleInteractionBlock(bool isBlocked) { _isInteractionBlocked = isBlocked; }
    bool IsInteractionBlocked() const { return _isInteractionBlocked; }

private:
    void Update() override;
    void LookForTarget();
    void RevalidateTarget();
    void AddOutline(Node& node);
    void RemoveOutline();

    Ref<Node> _checkPositionTransform;
    float _checkRadius = 0;
    float _checkForInteractionTimeout = 0;
    float _interactableObjectRefreshTimeout = 0;

    Ref<IInteractable> _currentInteractedObject;
    Ref<Node> _interactedObjectTransform;
    Ref<Outline> _currentOutline;
    float _currentInteractionCheckTimeout = 0;
    float _currentInteractionRefreshTimeout = 0;
    bool _isInteractionBlocked = false;
};

} // namespace underbunk
