/*
 * Settles the food before its container is lifted, and only if the lift will go ahead: the base
 * method repeats the same check.
 */
#include "world/furniture/FoodContainerFurnitureObject.h"

#include "player/food/FoodHandler.h"
#include "world/environment/EntitiesManager.h"

namespace underbunk {

void FoodContainerFurnitureObject::HandleStartMoving() {
    if (CanBeMoved()) EntitiesManager::Instance()->GetFoodHandler()->SettlePileOn(GetNode().Position());
    FurnitureObject::HandleStartMoving();
}

} // namespace underbunk
