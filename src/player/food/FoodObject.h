#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

class FoodObject final : public BaseInteractableObject {};

} // namespace underbunk
