/*
 * Subscribes to the player's performed interactions while the objective runs; a matching one sets
 * a flag, which IsObjectiveDone reports at the next check.
 */
#pragma once

#include "player/PlayerManager.h"
#include "player/interaction/InteractionHandler.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done when the action is next performed on the object.
class InteractObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("targetInteractionAction", _targetInteractionAction);
        fields.Optional("targetObject", _targetObject);
    }

    bool IsObjectiveDone() override { return _wasInteractionPerformed; }

    void OnObjectiveStarted() override {
        BaseTutorialObjective::OnObjectiveStarted();
        Player().GetInteractionHandler()->e_OnInteractionPerformed.Subscribe(
            this, &InteractObjective::OnInteractionPerformed);
    }

    void OnObjectiveFinished() override {
        BaseTutorialObjective::OnObjectiveFinished();
        Player().GetInteractionHandler()->e_OnInteractionPerformed.Unsubscribe(this);
    }

private:
    void OnInteractionPerformed(Ref<IInteractable> target, InteractionActionType action) {
        const Ref<Component> component = target.As<Component>();
        // The event hands over an interface, so it is cast to a component to reach its node. Nodes
        // are compared, not components, so any interactable component on the target node will do.
        // A target that is no component never matches.
        const bool isOnTarget = component && &component->GetNode() == _targetObject.Get();
        // Only ever set to true, so a later interaction with something else does not undo the
        // match.
        if (isOnTarget && action == _targetInteractionAction) _wasInteractionPerformed = true;
    }

    InteractionActionType _targetInteractionAction = InteractionActionType::Take;
    Ref<Node> _targetObject;
    bool _wasInteractionPerformed = false;
};

} // namespace underbunk
