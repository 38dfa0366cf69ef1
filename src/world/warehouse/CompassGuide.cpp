/*
 * Keeps the player's guide arrow on the right place. One routine waits for the compass, then looks
 * at the arrow once a frame and sets it again when needed.
 */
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
    for (;;) {
        PathfindingArrowHandler& arrow = *Player().GetPathfindingArrowHandler();
        // With the key in hand Place() gives the ladder, so an arrow still on the coffin is stale.
        // An arrow aimed at a third place is left alone until it is switched off.
        const bool pointsAtTheOpenCoffin =
            arrow.PathfindingArrowTarget() == _coffinPos->Position() && Place() != _coffinPos->Position();
        if (!arrow.IsPathfindingArrowEnabled() || pointsAtTheOpenCoffin) arrow.EnablePathfindingArrow(Place());
        co_await NextFrame{};
    }
}

Vec3 CompassGuide::Place() const {
    return (PlayerManager::Instance()->HasKey(KeyType::WarehouseKey) ? _ladderPos : _coffinPos)->Position();
}

} // namespace underbunk
