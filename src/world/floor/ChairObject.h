#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The stool with which the player breaks the floor.
class ChairObject final : public BaseInteractableObject {
public:
    void ResetStool() {}
};

} // namespace underbunk
