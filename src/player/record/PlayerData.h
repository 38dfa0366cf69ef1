#pragma once

#include "player/record/KeyType.h"
#include "player/record/PlayerCurrencyType.h"
#include "player/record/PlayerUpgrade.h"

#include <deque>
#include <vector>

namespace underbunk {

/// What the game remembers of the player as a person. Reach it through PlayerManager.
class PlayerData {
public:
    void ListSavedMembers(SavedMembers& members);
    /// After loading: a level below not owned would have the offers read the row before the first.
    void RaiseLevelsToNotOwned();

    /// In the order in which they were first asked for.
    const std::deque<PlayerUpgrade>& PlayerUpgrades() const { return _playerUpgrades; }
    /// Adds a kind that was never asked for, as not owned. The upgrade stays where it is.
    PlayerUpgrade& FindOrAddUpgrade(UpgradeType upgradeType);

    const std::vector<KeyType>& PlayerKeys() const { return _playerKeys; }
    bool HasKey(KeyType keyType) const;
    void AddPlayerKey(KeyType keyType);

    float PlayerToiletPaperCurrency() const { return _playerToiletPaperCurrency; }
    float PlayerPremiumCurrency() const { return _playerPremiumCurrency; }
    void ChangeCurrencyValue(PlayerCurrencyType currencyType, float newCurrencyValue);

    /// In seconds.
    float PlayerTimeInGame() const { return _playerTimeInGame; }
    /// Adds the length of this frame.
    void UpdatePlayerTimeInGame();
    void ResetPlaytime();

    int ItemsSoldCount() const { return _itemsSoldCount; }
    void AddItemsSoldCount(int soldCountToAdd);

    bool HasCompassBought() const { return _hasCompassBought; }
    void SetCompassBought(bool isBought) { _hasCompassBought = isBought; }
    bool HasBeenCaught() const { return _hasBeenCaught; }
    void SetHasBeenCaught(bool hasBeenCaught) { _hasBeenCaught = hasBeenCaught; }

private:
    static constexpr float StartingPremiumCurrency = 50;

    std::deque<PlayerUpgrade> _playerUpgrades;
    std::vector<KeyType> _playerKeys;
    float _playerToiletPaperCurrency = 0;
    float _playerPremiumCurrency = StartingPremiumCurrency;
    float _playerTimeInGame = 0;
    float _uncountedTime = 0; ///< What rounding has kept out of the play time so far.
    int _itemsSoldCount = 0;
    bool _hasCompassBought = false;
    bool _hasBeenCaught = false;
};

} // namespace underbunk
