/*
 * Brings up the ore, furniture and food handlers: it provides itself as the IEntities port, then
 * loads each handler and registers it for saving, and lets the base class finish the start-up
 * last.
 */
#include "world/environment/EntitiesManager.h"

#include "core/ports/Port.h"
#include "core/saves/GameSerializationSystem.h"
#include "player/food/FoodHandler.h"
#include "player/ores/OreHandler.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {

void EntitiesManager::Describe(Fields& fields) {
    fields.Required("oreHandler", _oreHandler);
    fields.Required("furnitureHandler", _furnitureHandler);
    fields.Required("foodHandler", _foodHandler);
}

Task<> EntitiesManager::Initialize() {
    ProvidePort<IEntities>(this);
    LoadAndRegister(*_oreHandler);
    LoadAndRegister(*_furnitureHandler);
    LoadAndRegister(*_foodHandler);
    co_await InitializableSingleton::Initialize();
}

} // namespace underbunk
