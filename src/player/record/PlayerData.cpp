/*
 * Keeps the player's upgrades, keys, currencies, play time and sales, and names the members that
 * go into a save. Upgrades are created on first request. Play time grows frame by frame with a
 * correction for rounding, whose remainder is not saved.
 */
#include "player/record/PlayerData.h"

#include "core/ports/IAchievements.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr int SalesOfAnEntrepreneur = 10;

} // namespace

void PlayerData::ListSavedMembers(SavedMembers& members) {
    members.Add("PlayerUpgrades", _playerUpgrades);
    members.Add("PlayerKeys", _playerKeys);
    members.Add("PlayerToiletPaperCurrency", _playerToiletPaperCurrency);
    members.Add("PlayerPremiumCurrency", _playerPremiumCurrency);
    members.Add("PlayerTimeInGame", _playerTimeInGame);
    members.Add("ItemsSoldCount", _itemsSoldCount);
    members.Add("HasCompassBought", _hasCompassBought);
    members.Add("HasBeenCaught", _hasBeenCaught);
}

void PlayerData::RaiseLevelsToNotOwned() {
    for (PlayerUpgrade& upgrade : _playerUpgrades) upgrade.RaiseToNotOwned();
}

PlayerUpgrade& PlayerData::FindOrAddUpgrade(UpgradeType upgradeType) {
    const auto found = std::ranges::find(_playerUpgrades, upgradeType, &PlayerUpgrade::UpgradeType);
    // Adding at the end of a deque leaves its other elements in place, so references handed out
    // earlier stay valid. A vector could move them when it grows.
    return found != _playerUpgrades.end() ? *found : _playerUpgrades.emplace_back(upgradeType, PlayerUpgrade::NotOwned);
}

bool PlayerData::HasKey(KeyType keyType) const { return std::ranges::find(_playerKeys, keyType) != _playerKeys.end(); }

void PlayerData::AddPlayerKey(KeyType keyType) {
    if (!HasKey(keyType)) _playerKeys.push_back(keyType);
}

// Sets the balance and does not add to it: with 50 held, passing 20 leaves 20.
void PlayerData::ChangeCurrencyValue(PlayerCurrencyType currencyType, float newCurrencyValue) {
    if (currencyType == PlayerCurrencyType::ToiletPaper) _playerToiletPaperCurrency = newCurrencyValue;
    if (currencyType == PlayerCurrencyType::Premium) _playerPremiumCurrency = newCurrencyValue;
}

void PlayerData::UpdatePlayerTimeInGame() {
    // After some days of play one frame is too little for a float to add, so the rest is carried over.
    const float before = _playerTimeInGame;
    // From 262144 seconds on, neighbouring floats lie 0.03125 apart. With frames of 0.01, the
    // first leaves the total as it was and 0.01 is carried. The second makes 0.02, which rounds up
    // to a full step, and carries -0.01125 for later frames to work off.
    _uncountedTime += Time::DeltaTime();
    _playerTimeInGame += _uncountedTime;
    _uncountedTime -= _playerTimeInGame - before;
}

void PlayerData::ResetPlaytime() {
    _playerTimeInGame = 0;
    // A remainder left here would leak into the new count.
    _uncountedTime = 0;
}

void PlayerData::AddItemsSoldCount(int soldCountToAdd) {
    _itemsSoldCount += soldCountToAdd;
    // Compares with at least, as one call can jump past the mark: 8 sales and 5 more make 13.
    if (_itemsSoldCount >= SalesOfAnEntrepreneur) UnlockAchievement(AchievementType::Entrepreneur);
}

} // namespace underbunk
