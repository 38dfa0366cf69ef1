/*
 * Casts a ray from the check node at intervals and makes the usable object it finds the target.
 * Two timers run in Update: one looks for a new target and rests while interaction is blocked, the
 * other re-checks the present target even then. Both lead to SetCurrentInteractedObject, which
 * ends the old interaction before it prepares the new one and raises the event.
 */
#include "player/interaction/InteractionHandler.h"

#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"

namespace underbunk {
namespace {

constexpr float TargetOutlineWidth = 5;
/// How far past the surface of an object in the way the look sets out again.
constexpr float LookPastGap = 0.001f;
// Limits one look to five rays: the first and up to four beyond it.
constexpr int MostLookedPast = 4;

Ref<IInteractable> IfUsable(Ref<IInteractable> object) {
    return object && object->CanBeInteracted() ? object : nullptr;
}

Ref<IInteractable> InteractableHit(const std::optional<RaycastHit>& hit) {
    return hit ? hit->node->GetComponent<IInteractable>() : nullptr;
}

/// The first object along the look. One that is only in the way gives way to a usable one of its
/// own layer behind it within reach, as a find that full pockets cannot take does to the key beyond it.
Ref<IInteractable> FirstAlong(Ray look, float reach) {
    std::optional<RaycastHit> hit = Physics::Raycast(look, reach);
    const Ref<IInteractable> first = InteractableHit(hit);
    if (!first) return nullptr;

    const int layer = hit->node->Layer();
    // The hit holds an interactable on each pass: the first was checked above, and a later ray
    // without one leaves the loop.
    for (int passed = 0; passed < MostLookedPast && InteractableHit(hit)->LetsLookPast(); ++passed) {
        // Starting slightly beyond the surface keeps the next ray from meeting the same point
        // again.
        look.origin = hit->point + look.direction * LookPastGap;
        // Each step uses up reach, so looking past things never extends it: with 3 metres and a
        // hit at 1, 1.999 remain.
        reach -= hit->distance + LookPastGap;
        hit = reach > 0 ? Physics::Raycast(look, reach) : std::nullopt;
        const Ref<IInteractable> behind = InteractableHit(hit);
        if (!behind || hit->node->Layer() != layer) break;
        // An object that can neither be used nor looked past ends the loop, and the first one is
        // returned.
        if (!behind->LetsLookPast() && IfUsable(behind)) return behind;
    }
    return first;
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
    // An unusable or null target loses the outline even if the caller did not ask for its removal.
    if (removeCurrentOutline || !IfUsable(interactableObject)) RemoveOutline();
    if (_currentInteractedObject) _currentInteractedObject->EndInteraction(isRefresh);

    _currentInteractedObject = interactableObject;
    if (interactableObject) interactableObject->PrepareForInteraction();
    e_OnInteractableObjectChanged.Raise(_currentInteractedObject);
    if (interactableObject && forceOutline) AddOutline(interactableObject.As<Component>()->GetNode());
}

void InteractionHandler::TriggerDefaultAction(Ref<IInteractable> interactedObject) {
    // A tap may land on an object that the look has not made the target; it is ignored.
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
    const Ref<IInteractable> candidate = FirstAlong(look, _checkRadius);
    // Compared before the usability check, so a target that has just become unusable is left for
    // RevalidateTarget to drop. Any other unusable object in view clears the target at once.
    if (candidate == _currentInteractedObject) return;

    SetCurrentInteractedObject(IfUsable(candidate), true, true, false);
    // The target was checked just now, so its next check waits a full interval.
    _currentInteractionRefreshTimeout = _interactableObjectRefreshTimeout;
}

void InteractionHandler::RevalidateTarget() {
    _currentInteractionRefreshTimeout -= Time::DeltaTime();
    if (_currentInteractionRefreshTimeout > 0) return;
    _currentInteractionRefreshTimeout = _interactableObjectRefreshTimeout;
    // With both outline flags false, a target that is still usable keeps its outline instead of
    // having it rebuilt at every check.
    SetCurrentInteractedObject(IfUsable(_currentInteractedObject), false, false, true);
}

void InteractionHandler::AddOutline(Node& node) {
    // Otherwise the reference to the former outline would be overwritten and that outline would
    // stay on its node.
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
