#pragma once

#include "core/startup/InitializableSingleton.h"
#include "world/environment/WorldEnvironment.h"

namespace underbunk {

/// Wakes the prison, which lies inactive until the clock, the sound and the player are there for it.
class EnvironmentManager final : public InitializableSingleton<EnvironmentManager> {
public:
    void Describe(Fields& fields) override;
    Task<> Initialize() override;

    Ref<WorldEnvironment> GetWorldEnvironment() const { return _worldEnvironment; }

private:
    Ref<WorldEnvironment> _worldEnvironment;
};

/// Throws until the EnvironmentManager has had its turn in the start-up.
inline PrisonBuilding& Prison() { return *EnvironmentManager::Instance()->GetWorldEnvironment()->GetPrisonBuilding(); }

} // namespace underbunk
