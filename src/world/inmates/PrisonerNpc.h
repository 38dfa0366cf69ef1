#pragma once

#include "world/inmates/PrisonerState.h"
#include "world/npc/NpcBaseObject.h"

namespace underbunk {

class PrisonerNpc final : public NpcBaseObject {
public:
    void HandlePrisonerState(PrisonerState /*newState*/, bool /*forceState*/) {}
    void ResetPrisoner() {}
};

} // namespace underbunk
