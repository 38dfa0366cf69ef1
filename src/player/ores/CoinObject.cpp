/*
 * Replaces the inventory step of an ore with a payment: the configured value goes straight to the
 * premium currency, while LeaveGround does the removal that coins share with ores.
 */
#include "player/ores/CoinObject.h"

#include "player/PlayerManager.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"

namespace underbunk {

void CoinObject::Describe(Fields& fields) {
    OreEntity::Describe(fields);
    fields.Required("coinValue", _coinValue);
}

void CoinObject::PickUp() {
    LeaveGround(GetOreData()->GetOreName());
    PlayerManager::Instance()->AddPlayerCurrency(PlayerCurrencyType::Premium, static_cast<float>(_coinValue));
    SendAnalyticsEvent(fmt::format("Picked_Up_{0}", GetId()));
    GameAdsSystem::Instance()->ShowInterstitial();
}

} // namespace underbunk
