#pragma once

#include "core/startup/InitializableSingleton.h"
#include "player/ports/IEntities.h"

namespace underbunk {

class FurnitureHandler;

/// Holds the keepers of the ores, the furniture and the food, and has them loaded and saved.
class EntitiesManager final : public InitializableSingleton<EntitiesManager>, public IEntities {
public:
    void Describe(Fields& fields) override;
    Task<> Initialize() override;

    Ref<OreHandler> GetOreHandler() const override { return _oreHandler; }
    Ref<FurnitureHandler> GetFurnitureHandler() const { return _furnitureHandler; }
    Ref<FoodHandler> GetFoodHandler() const override { return _foodHandler; }

private:
    Ref<OreHandler> _oreHandler;
    Ref<FurnitureHandler> _furnitureHandler;
    Ref<FoodHandler> _foodHandler;
};

/// Throws until the EntitiesManager has had its turn in the start-up.
inline FurnitureHandler& Furniture() { return *EntitiesManager::Instance()->GetFurnitureHandler(); }

} // namespace underbunk
