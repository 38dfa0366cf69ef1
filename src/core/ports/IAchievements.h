#pragma once

#include "core/ports/Port.h"

#include <cstdint>

namespace underbunk {

/// Each name is the achievement's identifier on the platform's game services.
enum class AchievementType : std::uint8_t {
    ShovelUpgrade,
    Strongman,
    Entrepreneur,
    HonorableDigger,
    Undertaker,
    NoPlaceLikeHome,
    BlastwrightsFriend,
    LordOfTheLights,
    InteriorDesigner,
    PrisonArchitect,
    Hustler,
    JackpotChampion,
    FitConvict,
    Driver,
    Fugitive,
    Idler,
    ItsJustABigSpoon,
    TheWorstSheCanSayIsNo,
    DaysLater28,
    EveryPennyCounts,
    Sleepwalker,
    LegDay,
    IronicallyItAlLComesDownToDiet,
    SolidBackGains,
    CriminalMastermind,
    FirstTime,
    Baller,
    BornUnderALuckyStar,
    TheMiser,
};

class IAchievements {
public:
    virtual ~IAchievements() = default;

    virtual void UnlockAchievement(AchievementType achievementType) = 0;
};

/// Does nothing while the achievements have not started.
inline void UnlockAchievement(AchievementType type) {
    if (const Ref<IAchievements> achievements = Port<IAchievements>()) achievements->UnlockAchievement(type);
}

} // namespace underbunk
