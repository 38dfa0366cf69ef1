/*
 * Lets the player eat a food, carry it, and put it into a container. Grabbing takes it off the
 * food handler's list, and putting it down in a container registers it again. While it is carried
 * its trigger looks for containers; the latest one found is remembered and outlined, and Put is
 * offered for as long as it is remembered.
 */
#include "player/food/FoodObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Port.h"
#include "core/records/ResourcesSystem.h"
#include "engine/render/Outline.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/energy/EnergyHandler.h"
#include "player/food/FoodHandler.h"
#include "player/interaction/GrabHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "player/ports/IEntities.h"
#include "player/ports/IFurniture.h"

namespace underbunk {
namespace {

constexpr float EatenFoodLifetime = 0.1f;
constexpr float ContainerOutlineWidth = 7;

FoodHandler& Foods() { return *Port<IEntities>()->GetFoodHandler(); }

// Searches the collider's node and its parents, so any part of a container will do. Null when
// there is none.
Ref<Node> ContainerOf(const Collider& collider) {
    const Ref<Component> container = collider.GetNode().GetComponentInParent<IFoodContainer>().As<Component>();
    return container ? &container->GetNode() : nullptr;
}

} // namespace

void FoodObjectSerializationData::ListSavedMembers(SavedMembers& members) {
    // These names are the keys in the save, so renaming one cuts it off from values already saved.
    members.Add("FoodPos", FoodPos);
    members.Add("FoodRotEuler", FoodRotEuler);
    members.Add("FoodId", FoodId);
}

void FoodObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Optional("grabOffsetPos", _grabOffsetPos);
    fields.Optional("grabOffsetRot", _grabOffsetRot);
    fields.Required("collider", _collider);
    fields.Required("foodContainerTrigger", _foodContainerTrigger);
    fields.Required("foodContainerPos", _foodContainerPos);
    fields.Optional("foodContainerRot", _foodContainerRot);
}

const FoodDataSO* FoodObject::GetFoodData() const { return Resources().GetFoodDataById(_foodId); }

FoodObjectSerializationData FoodObject::GetFoodObjectSerializationData() const {
    return {SerializableVector3(GetNode().Position()), SerializableVector3(GetNode().EulerAngles()), _foodId};
}

void FoodObject::OnEnable() {
    PlayerManager::e_OnPlayerCatched.SubscribeWhileEnabled(this, &FoodObject::OnPlayerCatched);
}

void FoodObject::Update() {
    BaseInteractableObject::Update();
    if (!_isGrabbed) return;
    InteractionHandler& interaction = *Player().GetInteractionHandler();
    // Another object may have become the current one since the last frame; the carried food claims
    // the place back.
    if (interaction.CurrentInteractedObject().Get() != this)
        interaction.SetCurrentInteractedObject(this, false, true, false);
}

InteractionActions FoodObject::GetInteractionActions() const {
    InteractionActions actions = BaseInteractableObject::GetInteractionActions();
    // Actions are only ever removed here, so the base list must already hold all that a food can
    // offer.
    if (!_foodContainerInTrigger) actions = Without(actions, {InteractionActionType::Put});
    if (!OffersGrab()) actions = Without(actions, {InteractionActionType::Grab});
    return actions;
}

bool FoodObject::OffersGrab() const {
    const Ref<IFurniture> furniture = Port<IFurniture>();
    return !_isGrabbed && _canBeGrabbed && furniture && furniture->HasFoodContainer() && !Player().IsStoolModeActive();
}

void FoodObject::Interact(InteractionActionType action) {
    // An eaten food is inactive until its node is destroyed, so this also keeps it from being
    // eaten twice.
    if (!CanBeInteracted()) return;
    switch (action) {
    case InteractionActionType::Grab: TryGrab(); break;
    case InteractionActionType::Eat: Eat(); break;
    case InteractionActionType::Put: PutInContainer(); break;
    default: break;
    }
}

void FoodObject::TryGrab() {
    if (!Player().GetDigHandler()->IsToolHidden()) {
        ShowToast("ui_put_aside_tool_first");
        return;
    }
    // Must happen while the food still stands in its place, since the dishes above sink to its
    // current position.
    Foods().DeregisterFood(this);
    Player().GetGrabHandler()->HandleGrab(this, false);
}

void FoodObject::Eat() {
    // Let go before it is destroyed, so that the grab handler is not left holding it.
    if (_isGrabbed) Player().GetGrabHandler()->DropCurrentObject();
    // A record value of 0.25 with a maximum of 120 adds 30, but never beyond the maximum.
    Player().GetEnergyHandler()->RestoreEnergyByPercentage(GetFoodData()->GetEnergyRestorePercentage());
    PlaySound(SoundType::Eating, false, false);
    Foods().DestroyFood(this, EatenFoodLifetime);
    Player().GetInteractionHandler()->ClearTarget();
}

void FoodObject::PutInContainer() {
    if (!_foodContainerInTrigger) return;
    // Worked out before the drop, because Drop forgets the container that this reads. The local
    // position becomes a world position first and is then raised to the top of any pile there.
    const Pose place{Foods().TopOfPile(_foodContainerInTrigger->TransformPoint(_foodContainerPos)),
                     _foodContainerInTrigger->Rotation() * FromEuler(_foodContainerRot)};

    Player().GetGrabHandler()->DropCurrentObject();
    Foods().RegisterFood(this);
    GetNode().SetParent(Foods().GetNode());
    // Set after the change of parent, so that the world pose holds whatever the new parent is.
    GetNode().SetPose(place);
    // Grab switched it off.
    _collider->SetEnabled(true);
    Player().GetInteractionHandler()->ClearTarget();
}

void FoodObject::Grab() {
    InteractionHandler& interaction = *Player().GetInteractionHandler();
    interaction.HandleInteractionBlock(true);
    interaction.SetCurrentInteractedObject(this, false, true, false);
    _collider->SetEnabled(false); // The player would walk into it.
    _foodContainerTrigger->SetEnabled(true);
    _isGrabbed = true;
}

void FoodObject::Drop() {
    // The grab handler must still hold this food at the time of the call, otherwise nothing is
    // undone. A food that is not in hand thus cannot lift the block for one that is.
    if (!Player().GetGrabHandler()->IsThisObjectCurrentlyGrabbed(this)) return;
    _isGrabbed = false;
    Player().GetInteractionHandler()->HandleInteractionBlock(false);
    _foodContainerTrigger->SetEnabled(false);
    // Done directly instead of relying on an exit event from the trigger just switched off.
    ForgetContainer();
}

void FoodObject::OnTriggerEnter(Collider& other) {
    const Ref<Node> container = ContainerOf(other);
    if (!container) return;
    // Only one container is remembered at a time, so the previous one loses its outline first.
    ForgetContainer();
    _foodContainerInTrigger = container;
    _containerOutline = &container->AddComponent<Outline>(Colors::Green, ContainerOutlineWidth);
}

void FoodObject::OnTriggerExit(Collider& other) {
    // After entering A and then B, leaving A changes nothing, and B stays the target.
    if (ContainerOf(other) == _foodContainerInTrigger) ForgetContainer();
}

void FoodObject::ForgetContainer() {
    if (_containerOutline) _containerOutline->Remove();
    _containerOutline = nullptr;
    _foodContainerInTrigger = nullptr;
}

void FoodObject::OnPlayerCatched() {
    // Knocked out of his grip, it would otherwise hang before his eyes for good.
    if (!_isGrabbed && GetNode().IsUnder(Player().GetNode())) Foods().DestroyFood(this, 0);
}

} // namespace underbunk
