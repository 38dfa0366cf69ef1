#pragma once

#include "player/PlayerManager.h"

namespace underbunk {

/// The cost behind the sign of cash, for a label.
inline std::string PremiumPriceText(int cost) { return fmt::format("<sprite index=1> {}", cost); }

/// Takes the cost if the player has it, and says nothing if he has not.
inline bool PayPremiumQuietly(int cost) {
    PlayerManager& player = *PlayerManager::Instance();
    const bool canPay = player.CanPlayerBuy(PlayerCurrencyType::Premium, static_cast<float>(cost));
    if (canPay) player.RemovePlayerCurrency(PlayerCurrencyType::Premium, static_cast<float>(cost));
    return canPay;
}

} // namespace underbunk
