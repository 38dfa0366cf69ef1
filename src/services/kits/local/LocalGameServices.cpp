/*
 * Keeps achievement progress in the preferences and opens a window that lists it. Reporting and
 * showing do nothing until a sign-in has succeeded, but IsUnlocked reads the stored progress
 * without one.
 */
#include "services/kits/local/LocalGameServices.h"

#include "engine/io/Preferences.h"
#include "services/kits/local/StandIns.h"

namespace underbunk {
namespace {

std::string ProgressKey(std::string_view achievementId) { return "ACHIEVEMENT_" + std::string(achievementId); }

} // namespace

bool LocalGameServices::IsUnlocked(std::string_view achievementId) {
    return Preferences::GetInt(ProgressKey(achievementId)) >= Unlocked;
}

bool LocalGameServices::IsAvailable() const { return !StandIns::Suffers(KitFault::GameServicesAvailability); }

void LocalGameServices::ReportProgress(const std::string& achievementId, int percent) {
    const std::string key = ProgressKey(achievementId);
    // Progress only rises: with 60 stored, a report of 40 is ignored and one of 100 unlocks the
    // achievement.
    if (_isSignedIn && percent > Preferences::GetInt(key)) Preferences::SetInt(key, percent);
}

void LocalGameServices::ShowAchievements() {
    // No second window opens while _list still refers to one.
    if (_isSignedIn && !_list) _list = &StandIns::OpenView("AchievementList");
}

Task<> LocalGameServices::SignInSoon() {
    co_await NextFrame{};
    _isSignedIn = !StandIns::Suffers(KitFault::SignIn);
}

} // namespace underbunk
