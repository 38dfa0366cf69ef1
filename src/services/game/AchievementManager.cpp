/*
 * Signs in at startup where game services are available and reports unlocked achievements under
 * the names of their enum values. The signed-in state is asked anew at each call and is not kept
 * here.
 */
#include "services/game/AchievementManager.h"

#include "services/kits/IGameServices.h"
#include "services/kits/Kits.h"

namespace underbunk {

Task<> AchievementManager::Initialize() {
    if (Kits::GameServices().IsAvailable()) Kits::GameServices().SignIn();
    // Tested before the base class initializes, so an object that finds an instance already in
    // place leaves the port alone.
    if (!Instance()) ProvidePort<IAchievements>(this);
    co_await InitializableSingleton::Initialize();
}

void AchievementManager::UnlockAchievement(AchievementType achievementType) {
    IGameServices& services = Kits::GameServices();
    if (services.IsSignedIn()) services.ReportProgress(std::string(EnumName(achievementType)), IGameServices::Unlocked);
}

void AchievementManager::ShowAchievements() {
    if (Kits::GameServices().IsSignedIn()) Kits::GameServices().ShowAchievements();
}

} // namespace underbunk
