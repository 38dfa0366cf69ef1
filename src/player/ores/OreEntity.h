#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// A find.
class OreEntity final : public BaseInteractableObject {};

} // namespace underbunk
