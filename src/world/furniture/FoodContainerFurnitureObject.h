#pragma once

#include "player/ports/IFurniture.h"
#include "world/furniture/FurnitureObject.h"

namespace underbunk {

/// A piece that food can be put into.
class FoodContainerFurnitureObject final : public FurnitureObject, public IFoodContainer {
public:
    /// The food stays behind, on the floor.
    void HandleStartMoving() override;
};

} // namespace underbunk
