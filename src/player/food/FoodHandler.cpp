/*
 * Keeps the list of registered food, which decides what is saved and where dishes can be piled. A
 * pile is not stored as such; it is merely dishes standing one step above another, found by
 * comparing positions. Taking a dish off the list lets those above it sink.
 */
#include "player/food/FoodHandler.h"

#include "core/records/ResourcesSystem.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view FoodsKey = "SPAWNED_FOODS";
/// From one dish to the next in a pile of them.
constexpr Vec3 StackingStep{0, 0.09f, 0};

} // namespace

void FoodHandler::SaveData(GameSerializationData& data) {
    std::vector<FoodObjectSerializationData> saved;
    for (const Ref<FoodObject>& food : _spawnedFoods) {
        if (food) saved.push_back(food->GetFoodObjectSerializationData());
    }
    data.AddData(FoodsKey, saved);
}

void FoodHandler::LoadData(const GameSerializationData& data) {
    const auto saved = data.TryGetData<std::vector<FoodObjectSerializationData>>(FoodsKey);
    if (!saved) return;
    for (const FoodObjectSerializationData& each : *saved) {
        const Ref<FoodObject> food = MakeFood(each.FoodId, true);
        if (!food) continue;
        food->GetNode().SetLocalScale(1);
        food->GetNode().SetPose({each.FoodPos.GetVector3(), FromEuler(each.FoodRotEuler.GetVector3())});
    }
}

Task<Ref<FoodObject>> FoodHandler::CreateFood(int foodId, bool registerFood) {
    co_await NextFrame{};
    co_return MakeFood(foodId, registerFood);
}

Ref<FoodObject> FoodHandler::MakeFood(int foodId, bool registerFood) {
    const FoodDataSO* record = Resources().GetFoodDataById(foodId);
    if (!record) return nullptr;

    Node& copy = record->GetFoodTemplateReference().Instantiate();
    const Ref<FoodObject> food = copy.GetComponent<FoodObject>();
    if (!food) {
        // A template without the component would otherwise leave a stray copy in the scene.
        copy.Destroy();
        return nullptr;
    }
    food->InitializeFood(foodId);
    if (registerFood) RegisterFood(food);
    return food;
}

void FoodHandler::DestroyFood(Ref<FoodObject> foodObject, float destroyDelay) {
    // Done first, so that no save includes the food while its node waits out the delay.
    DeregisterFood(foodObject);
    foodObject->GetNode().SetActive(false);
    foodObject->GetNode().Destroy(destroyDelay);
}

void FoodHandler::DeregisterFood(Ref<FoodObject> food) {
    // Erased before the pile settles, or the dish would still occupy its own place. Food that was
    // not registered moves nothing.
    if (std::erase(_spawnedFoods, food) > 0 && food) SettlePileOn(food->GetNode().Position());
}

bool FoodHandler::AreFoodSpawnedOnThisPos(Vec3 pos) const {
    return std::ranges::any_of(
        _spawnedFoods, [pos](const Ref<FoodObject>& food) { return food && IsZero(food->GetNode().Position() - pos); });
}

// Climbs until a step is free: with dishes at heights 1 and 1.09 it returns 1.18, and an empty
// place comes back unchanged.
Vec3 FoodHandler::TopOfPile(Vec3 place) const {
    while (AreFoodSpawnedOnThisPos(place)) place += StackingStep;
    return place;
}

void FoodHandler::SettlePileOn(Vec3 place) const {
    // Dishes are registered in the order in which they were piled up.
    for (const Ref<FoodObject>& food : _spawnedFoods) {
        if (!food) continue;
        const Vec3 offset = food->GetNode().Position() - place;
        // When the lowest of dishes at 1, 1.09 and 1.18 goes, the second finds 1 free and moves
        // there; the third then finds 1 taken and 1.09 free.
        if (offset.y > 0 && IsZero(Horizontal(offset))) food->GetNode().SetPosition(TopOfPile(place));
    }
}

} // namespace underbunk
