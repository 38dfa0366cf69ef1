#pragma once

#include "player/PlayerManager.h"

namespace underbunk {

/// Takes the cost if the player can pay it. Otherwise nothing happens at all.
inline bool PayPremium(int cost) {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    if (!player->CanPlayerBuy(PlayerCurrencyType::Premium, static_cast<float>(cost))) return false;
    player->RemovePlayerCurrency(PlayerCurrencyType::Premium, static_cast<float>(cost));
    return true;
}

} // namespace underbunk
