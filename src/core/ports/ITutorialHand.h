#pragma once

#include "core/ports/Port.h"

namespace underbunk {

/// The hand that points at a button. It provides this port itself, because it may hang under a
/// hidden window, where no look-up of screens would find it.
class ITutorialHand {
public:
    virtual ~ITutorialHand() = default;

    virtual void DisableTutorialHand() = 0;
};

} // namespace underbunk
