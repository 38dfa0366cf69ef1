#pragma once

#include <string>

namespace underbunk {

/// The platform's player account and its achievements.
class IGameServices {
public:
    /// The progress, in percent, that unlocks an achievement.
    static constexpr int Unlocked = 100;

    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    /// Returns at once; IsSignedIn tells later how it went.
    virtual void SignIn() = 0;
    virtual bool IsSignedIn() const = 0;

    // These two need a player who is signed in.
    virtual void ReportProgress(const std::string& achievementId, int percent) = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace underbunk
