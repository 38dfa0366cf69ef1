#pragma once

#include "core/saves/ISerializable.h"
#include "player/food/FoodObject.h"

#include <vector>

namespace underbunk {

/// Makes food, and keeps and saves that which stands about.
class FoodHandler final : public Component, public ISerializable {
public:
    void SaveData(GameSerializationData& data) override;
    /// Restores all food before it returns, so that no save can miss any. Skips an id that no food has.
    void LoadData(const GameSerializationData& data) override;

    /// The caller places it. Absent when there is no such food.
    Task<Ref<FoodObject>> CreateFood(int foodId, bool registerFood);
    /// The food is gone at once, and its node after the delay in seconds.
    void DestroyFood(Ref<FoodObject> foodObject, float destroyDelay);

    void RegisterFood(Ref<FoodObject> food) { _spawnedFoods.push_back(food); }
    void DeregisterFood(Ref<FoodObject> food);
    /// Whether a registered food stands exactly there.
    bool AreFoodSpawnedOnThisPos(Vec3 pos) const;

    /// Where one more dish goes on those that are piled up at the place, if there are any.
    Vec3 TopOfPile(Vec3 place) const;
    /// Brings the dishes above the place down onto it, for when what carried them has gone.
    void SettlePileOn(Vec3 place) const;

private:
    Ref<FoodObject> MakeFood(int foodId, bool registerFood);

    std::vector<Ref<FoodObject>> _spawnedFoods;
};

} // namespace underbunk
