#pragma once

#include "core/records/FoodDataSO.h"
#include "core/saves/SerializableVector3.h"
#include "engine/physics/ContactListeners.h"
#include "player/interaction/BaseInteractableObject.h"
#include "player/interaction/IGrabbable.h"

namespace underbunk {

class Outline;

/// A food that stands in the world, as it is saved.
struct FoodObjectSerializationData {
    void ListSavedMembers(SavedMembers& members);

    SerializableVector3 FoodPos;
    SerializableVector3 FoodRotEuler;
    int FoodId = 0;
};

/// Something to eat for its energy. Who owns a food container can carry it there and keep it.
class FoodObject final : public BaseInteractableObject, public IGrabbable, public ITriggerListener {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    std::string GetObjectName() const override { return GetFoodData()->GetFoodName(); }
    bool CanBeInteracted() const override { return GetNode().IsActiveSelf() && !IsTweening(GetNode()); }
    void Interact(InteractionActionType action) override;

    Node& GetGrababbleObjectTransform() const override { return GetNode(); }
    Vec3 GetGrabOffsetPos() const override { return _grabOffsetPos; }
    Vec3 GetGrabOffsetRot() const override { return _grabOffsetRot; }
    void Grab() override;
    void Drop() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitializeFood(int foodId) { _foodId = foodId; }
    /// Null, and an error in the log, for an id that no food has.
    const FoodDataSO* GetFoodData() const;
    void SetCanBeGrabbed(bool canBeGrabbed) { _canBeGrabbed = canBeGrabbed; }
    /// Its pose in a container, local to that.
    Vec3 GetFoodContainerPos() const { return _foodContainerPos; }
    Vec3 GetFoodContainerRot() const { return _foodContainerRot; }
    FoodObjectSerializationData GetFoodObjectSerializationData() const;

private:
    void OnEnable() override;
    void Update() override;

    bool OffersGrab() const;
    void TryGrab();
    void Eat();
    void PutInContainer();
    void ForgetContainer();
    void OnPlayerCatched();

    Vec3 _grabOffsetPos;
    Vec3 _grabOffsetRot;
    Ref<Collider> _collider;
    Ref<Collider> _foodContainerTrigger;
    Vec3 _foodContainerPos;
    Vec3 _foodContainerRot;

    int _foodId = 0;
    bool _isGrabbed = false;
    bool _canBeGrabbed = true;
    Ref<Node> _foodContainerInTrigger;
    Ref<Outline> _containerOutline;
};

} // namespace underbunk
