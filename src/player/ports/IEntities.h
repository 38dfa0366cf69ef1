#pragma once

#include "engine/base/Ref.h"

namespace underbunk {

class FoodHandler;
class OreHandler;

/// The keepers of the loose things in the world.
class IEntities {
public:
    virtual ~IEntities() = default;

    virtual Ref<OreHandler> GetOreHandler() const = 0;
    virtual Ref<FoodHandler> GetFoodHandler() const = 0;
};

} // namespace underbunk
