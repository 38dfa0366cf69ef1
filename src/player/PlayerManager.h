#pragma once

#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"
#include "player/body/PlayerObject.h"
#include "player/record/PlayerData.h"
#include "player/record/PlayerInventory.h"

#include <functional>
#include <string>

namespace underbunk {

/// Owns the player's record and inventory, makes his body, and is the one road for all payments.
/// Upgrades and the inventory may be subscribed to once it has initialised.
class PlayerManager final : public InitializableSingleton<PlayerManager>, public ISerializable {
public:
    static inline const StaticEvent<bool> e_OnPlayerActiveStateChanged;
    /// Which currency, whether it fell, and by how much.
    static inline const StaticEvent<PlayerCurrencyType, bool, int> e_OnPlayerCurrencyChanged;
    static inline const StaticEvent<> e_OnCompassBought;
    /// Raised before the screen goes black.
    static inline const StaticEvent<> e_OnPlayerCatched;

    void Describe(Fields& fields) override;
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    float GetPlayerCurrencyValue(PlayerCurrencyType currencyType) const;
    bool CanPlayerBuy(PlayerCurrencyType currencyType, float cost) const;
    /// Both ask for a save. Nothing keeps an amount from falling below zero: ask CanPlayerBuy first.
    void AddPlayerCurrency(PlayerCurrencyType currencyType, float amountToAdd);
    void RemovePlayerCurrency(PlayerCurrencyType currencyType, float amountToRemove);
    /// Takes the cost if the player can pay it, and otherwise tells him that he cannot.
    bool TryPay(PlayerCurrencyType currencyType, float cost);

    PlayerUpgrade& GetUpgradeByType(UpgradeType upgradeType) { return _playerData.FindOrAddUpgrade(upgradeType); }
    bool HasKey(KeyType keyType) const { return _playerData.HasKey(keyType); }
    void AddPlayerKey(KeyType keyType) { _playerData.AddPlayerKey(keyType); }
    bool HasCompass() const { return _playerData.HasCompassBought(); }
    void ActivateCompass();
    int GetItemsSoldCount() const { return _playerData.ItemsSoldCount(); }
    void UpdateSoldObjectsCount(int soldObjectsCountToAdd) { _playerData.AddItemsSoldCount(soldObjectsCountToAdd); }
    /// In seconds.
    float GetTotalPlayerPlaytime() const { return _playerData.PlayerTimeInGame(); }
    void ResetPlaytime() { _playerData.ResetPlaytime(); }
    bool HasBeenCaught() const { return _playerData.HasBeenCaught(); }
    PlayerInventory& GetPlayerInventory() { return _playerInventory; }

    Ref<PlayerObject> GetPlayerObject() const { return _spawnedPlayerObject; }
    Ref<Node> GetPlayerSpawnpoint() const { return _playerSpawnpoint; }
    /// The body arrives a moment later. Its origin is PlayerObject::OriginHeight above its feet.
    void SetPlayerPositionAndRotation(Vec3 playerPos, Quat playerRot);
    void ResetPlayerPosToDefaultPoint();
    void HandlePlayerState(bool isPlayerActive, bool areInteractionsEnabled);

    /// The player is caught: behind a black screen with the text, the prison is reset and he pays
    /// the penalty. The action, which may be empty, follows that.
    Task<> HandlePlayerGameOver(std::function<void()> actionAfterBlackScreen, bool isEnergyGameOver, bool resetHole,
                                bool removePlayerItems, std::string gameoverLocalizationKey);
    void SetCanGameover(bool canGameover) { _canGameover = canGameover; }

private:
    void Update() override { _playerData.UpdatePlayerTimeInGame(); }

    void ChangeCurrency(PlayerCurrencyType currencyType, bool isRemoved, float amount);
    void AttachPlayerCamera() const;
    Routine Teleport(Pose pose);
    void Punish(bool resetHole, bool removePlayerItems);

    Template _playerObjectTemplateReference;
    Ref<Node> _playerSpawnpoint;

    PlayerData _playerData;
    PlayerInventory _playerInventory;
    Ref<PlayerObject> _spawnedPlayerObject;
    bool _canGameover = true;
};

// These throw MissingReference until the PlayerManager has initialised.
inline PlayerObject& Player() { return *PlayerManager::Instance()->GetPlayerObject(); }
inline PlayerInventory& Inventory() { return PlayerManager::Instance()->GetPlayerInventory(); }
inline PlayerUpgrade& Upgrade(UpgradeType type) { return PlayerManager::Instance()->GetUpgradeByType(type); }
inline float UpgradeValue(UpgradeType type) { return Upgrade(type).GetCurrentUpgradeValue(); }

/// Saves a moment from now, so that a payment and what it buys go into the same save.
void SaveBelongingsSoon();

} // namespace underbunk
