/*
 * Registers the service types in three groups: the game's own services, the consent types and
 * those of the local kit.
 */
#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"
#include "services/consent/GDPRLocalizationDataSO.h"
#include "services/consent/GDPRMain.h"
#include "services/consent/GDPRUI.h"
#include "services/game/AchievementManager.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"
#include "services/game/RateWindowManager.h"
#include "services/kits/local/AchievementList.h"
#include "services/kits/local/AdvertCard.h"
#include "services/kits/local/TwoButtonDialog.h"

namespace underbunk {

void AddServiceTypes() {
    TypeTable::Add<GameAdsSystem, AnalyticsSystem, AchievementManager, RateWindowManager>();
    TypeTable::Add<GDPRMain, GDPRUI, GDPRLocalizationDataSO>();
    // No condition guards the local kit's types: they enter the table on each run, whichever kit
    // is in use.
    TypeTable::Add<AdvertCard, AchievementList, TwoButtonDialog>();
}

} // namespace underbunk
