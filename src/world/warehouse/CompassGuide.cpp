#include "world/warehouse/CompassGuide.h"

#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/body/PathfindingArrowHandler.h"
#include "player/body/PlayerObject.h"

namespace underbunk {

void CompassGuide::Describe(Fields& fields) {
    fields.Required("coffinPos", _coffinPos);
    fields.Required("ladderPos", _ladderPos);
}

Routine CompassGuide::Guide() {
    co_await Until{[] { return IsGameInitialized() && PlayerManager::Instance()->HasCompass(); }};
    Player().GetPathfindingArrowHandler()->EnablePathfindingArrow(_coffinPos->Position());
    co_await Until{[] { return PlayerManager::Instance()->HasKey(KeyType::WarehouseKey); }};
    Player().GetPathfindingArrowHandler()->EnablePathfindingArrow(_ladderPos->Position());
}

} // namespace underbunk
