#pragma once

#include "core/ports/IAchievements.h"
#include "core/startup/InitializableSingleton.h"

namespace underbunk {

/// Signs the player in to the platform's game services and reports his achievements there.
class AchievementManager final : public InitializableSingleton<AchievementManager>, public IAchievements {
public:
    Task<> Initialize() override;

    /// Both do nothing, now or later, for a player who is not signed in.
    void UnlockAchievement(AchievementType achievementType) override;
    static void ShowAchievements();
};

} // namespace underbunk
