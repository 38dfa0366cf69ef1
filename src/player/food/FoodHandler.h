#pragma once

#include "core/saves/ISerializable.h"
#include "player/food/FoodObject.h"

namespace underbunk {

/// Keeps the food that stands about.
class FoodHandler final : public Component, public ISerializable {
public:
    void SaveData(GameSerializationData& /*data*/) override {}
    void LoadData(const GameSerializationData& /*data*/) override {}

    /// Absent when there is no such food.
    Task<Ref<FoodObject>> CreateFood(int /*foodId*/, bool /*registerFood*/) { co_return nullptr; }
    bool AreFoodSpawnedOnThisPos(Vec3 /*pos*/) const { return false; }
};

} // namespace underbunk
