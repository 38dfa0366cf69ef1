#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

class ToiletObject final : public BaseInteractableObject {
public:
    bool IsClogged() const { return _unclogActionsCount > 0; }
    void HandleClog() { _unclogActionsCount = 1; }

private:
    int _unclogActionsCount = 0;
};

} // namespace underbunk
