#include "player/interaction/InteractionHandler.h"

#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"

namespace underbunk {
namespace {

constexpr float TargetOutlineWidth = 5;

Ref<IInteractable> IfUsable(Ref<IInteractable> object) {
    return object && object->CanBeInteracted() ? object : nullptr;
}

} // namespace

void InteractionHandler::Describe(Fields& fields) {
    fields.Required("checkPositionTransform", _checkPositionTransform);
    fields.Required("checkRadius", _checkRadius);
    fields.Required("checkForInteractionTimeout", _checkForInteractionTimeout);
    fields.Required("interactableObjectRefreshTimeout", _interactableObjectRefreshTimeout);
}

void InteractionHandler::SetCurrentInteractedObject(Ref<IInteractable> interactableObject, bool forceOutline,
                                                    bool removeCurrentOutline, bool isRefresh) {
    if (removeCurrentOutline || !IfUsable(interactableObject)) RemoveOutline();
    if (_currentInteractedObject) _currentInteractedObject->EndInteraction(isRefresh);

    _currentInteractedObject = interactableObject;
    if (interactableObject) interactableObject->PrepareForInteraction();
    e_OnInteractableObjectChanged.Raise(_currentInteractedObject);
    if (interactableObject && forceOutline) AddOutline(interactableObject.As<Component>()->GetNode());
}

void InteractionHandler::TriggerDefaultAction(Ref<IInteractable> interactedObject) {
    if (interactedObject != _currentInteractedObject) return;
    if (const auto action = DefaultAction(interactedObject->GetInteractionActions(), InteractionActionInputType::Tap)) {
        interactedObject->Interact(*action);
    }
}

void InteractionHandler::SendInteractionEvent(Ref<IInteractable> interactableObject,
                                              InteractionActionType interactionAction) const {
    e_OnInteractionPerformed.Raise(interactableObject, interactionAction);
}

void InteractionHandler::Update() {
    if (!_isInteractionBlocked) LookForTarget();
    RevalidateTarget();
}

void InteractionHandler::LookForTarget() {
    _currentInteractionCheckTimeout += Time::DeltaTime();
    if (_currentInteractionCheckTimeout < _checkForInteractionTimeout) return;
    _currentInteractionCheckTimeout = 0;

    const Ray look{_checkPositionTransform->Position(), _checkPositionTransform->Forward()};
    const std::optional<RaycastHit> hit = Physics::Raycast(look, _checkRadius);
    const Ref<IInteractable> candidate = hit ? hit->node->GetComponent<IInteractable>() : nullptr;
    if (candidate == _currentInteractedObject) return;

    SetCurrentInteractedObject(IfUsable(candidate), true, true, false);
    _currentInteractionRefreshTimeout = _interactableObjectRefreshTimeout;
}

void InteractionHandler::RevalidateTarget() {
    _currentInteractionRefreshTimeout -= Time::DeltaTime();
    if (_currentInteractionRefreshTimeout > 0) return;
    _currentInteractionRefreshTimeout = _interactableObjectRefreshTimeout;
    SetCurrentInteractedObject(IfUsable(_currentInteractedObject), false, false, true);
}

void InteractionHandler::AddOutline(Node& node) {
    RemoveOutline();
    _interactedObjectTransform = &node;
    _currentOutline = &node.AddComponent<Outline>(Colors::Green, TargetOutlineWidth);
}

void InteractionHandler::RemoveOutline() {
    if (_currentOutline) _currentOutline->Remove();
    _currentOutline = nullptr;
    _interactedObjectTransform = nullptr;
}

} // namespace underbunk
