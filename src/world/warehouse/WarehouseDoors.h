#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

class WarehouseDoors final : public BaseInteractableObject {
public:
    void HandleDoorsOpen() {}
};

} // namespace underbunk
