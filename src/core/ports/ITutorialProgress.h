#pragma once

#include "core/ports/Port.h"

namespace underbunk {

/// How far the player has come. The rules that hang on it are in Tutorial.h.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;

    virtual int GetCurrentObjectiveId() const = 0;
};

} // namespace underbunk
