#pragma once

#include "core/ports/IAchievements.h"

#include <vector>

namespace underbunk {

/// Takes the place of the achievements for as long as it lives, and lists what is unlocked.
struct TrophyShelf final : Object, IAchievements {
    TrophyShelf() { ProvidePort<IAchievements>(this); }
    void UnlockAchievement(AchievementType type) override { unlocked.push_back(type); }

    std::vector<AchievementType> unlocked;
};

} // namespace underbunk
