#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

class WarehouseDoors final : public BaseInteractableObject {
public:
    bool AreDoorsOpened() const { return false; }
    void HandleDoorsOpen() {}
};

} // namespace underbunk
