#pragma once

#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Never done: the tutorial rests on it until the game ends.
class WaitForPlayerEscapeObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override { return false; }
};

} // namespace underbunk
