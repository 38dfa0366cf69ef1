#pragma once

#include "player/ports/IFurniture.h"
#include "world/furniture/FurnitureObject.h"

namespace underbunk {

/// A piece that food can be put into.
class FoodContainerFurnitureObject final : public FurnitureObject, public IFoodContainer {};

} // namespace underbunk
