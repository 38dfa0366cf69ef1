/*
 * Holds what agents and meshes share: the area to walk on and the list of enabled agents. Both
 * kinds of component enter and withdraw themselves; Step then advances the listed agents once per
 * navigation phase.
 */
#pragma once

#include "engine/base/Engine.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/WalkableArea.h"

#include <vector>

namespace underbunk {

/// Moves the agents that are switched on.
class Navigation final : public System {
public:
    static Navigation& Current() { return Engine::State<Navigation>(); }

    void Step(Phase phase) override {
        if (phase != Phase::Navigation) return;
        for (NavMeshAgent* agent : agents) agent->Advance(Time::DeltaTime());
    }

    const WalkableArea* area = nullptr;
    std::vector<NavMeshAgent*> agents;
};

} // namespace underbunk
