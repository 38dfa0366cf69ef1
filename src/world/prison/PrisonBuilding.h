#pragma once

#include "core/saves/ISerializable.h"
#include "core/time/GameTimeManager.h"
#include "engine/Scripting.h"
#include "world/guard/PolicemanState.h"
#include "world/inmates/PrisonerState.h"
#include "world/prison/CellExpansion.h"
#include "world/prison/GuardCountdown.h"

#include <cstdint>
#include <vector>

namespace underbunk {

class BedObject;
class CarpetObject;
class CellObject;
class CellTile;
class ChairObject;
class CoffinObject;
class DirtMoundObject;
class ItemTableObject;
class LetterObject;
class PlayerCellDoors;
class PolicemanNpc;
class PrisonLamps;
class RestrictedArea;
class ToiletObject;
class WarehouseDoors;
class WarehouseNpc;

enum class PrisonState : std::uint8_t { CellTime, DinnerTime };

/// The prison's daily rules, and the way to everyone and everything in it. It saves the player's cell.
class PrisonBuilding final : public Component, public ISerializable {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    Ref<PolicemanNpc> GetPolicemanNpc() const { return _policemanNpc; }
    Ref<PlayerCellDoors> GetPlayerCellDoors() const { return _playerCellDoors; }
    Ref<CarpetObject> GetPlayerCellCarpet() const { return _playerCellCarpet; }
    Ref<RestrictedArea> GetRestrictedArea() const { return _restrictedArea; }
    Ref<ItemTableObject> GetItemTableObject() const { return _playerItemTable; }
    Ref<ChairObject> GetChairObject() const { return _chairObject; }
    Ref<BedObject> GetPlayerBedObject() const { return _playerBedObject; }
    Ref<DirtMoundObject> GetDirtMoundObject() const { return _dirtMoundObject; }
    Ref<WarehouseNpc> GetWarehouseNpc() const { return _warehouseNpc; }
    Ref<LetterObject> GetPlayerCellLetter() const { return _cellLetter; }
    const std::vector<Ref<CellTile>>& GetPlayerCellTiles() const { return _playerCellTiles; }
    /// The one that goes with the player's upgrade.
    Ref<ToiletObject> GetCurrentToilet() const;

    /// The seconds until the guard comes by himself, or GuardCountdown::None.
    float GetCurrentGuardTimeout() const { return _guardCountdown->SecondsLeft(); }
    /// In place of GuardCountdown::None, a laid table by day at cell time brings the guard within a second.
    void UpdateGuardTimeout(float newTimeout);
    void SetBaseGuardTimeout();
    /// The guard comes on the next frame of the countdown, and knows that he was rung for.
    void ForceCallGuard();

    PrisonState CurrentPrisonState() const { return _currentPrisonState; }
    void SetCurrentPrisonState(PrisonState state) { _currentPrisonState = state; }
    bool IsDinnerTime() const { return _currentPrisonState == PrisonState::DinnerTime; }
    /// These four are for the clock's scheduled events.
    void StartDinnerTime() { UpdatePrisonState(PrisonState::DinnerTime); }
    void StartCellTime() { UpdatePrisonState(PrisonState::CellTime); }
    void UpdatePrisonState(PrisonState state);
    void Announce(const std::string& localizationKey);
    /// Gives the player a short while to be back in his cell.
    void HandleCellTime();

    /// Puts everyone and everything back in its place, the player too.
    void ResetPrison(bool resetTiles);
    /// The inmates' doors, not the player's.
    void HandleCellDoors(bool areCellsOpened);
    void SetPrisonersState(PrisonerState state);

    int GetPlayerCellUpgradeLevel() const { return _cellExpansion->Level(); }
    /// What the cell and its furniture earn the player: the fraction that the inmates take off their prices.
    float GetPrisonRespect() const;
    /// All zero at the last size.
    PlayerCellUpgradeData GetNextUpgradeData() const { return _cellExpansion->NextSize(); }
    bool IsMaxCellUpgradeLevel() const { return _cellExpansion->IsLargest(); }
    /// The caller charges the price.
    Task<> HandlePlayerCellUpgrade() { return _cellExpansion->Expand(); }

private:
    void OnEnable() override;
    void OnGameInitialized();
    void OnDayStateChanged(DayStateType state);
    void OnPlayerInRestrictedAreaStateChanged(bool isPlayerInRestrictedArea);
    void OnCurrentPolicemanStateChanged(PolicemanState state);

    void SendPrisonersToTheirRoutine();
    void UpdatePlayerToilet();
    Task<> SpawnMorningSoup();
    float BaseGuardTimeout() const;
    float GuardTimeoutToSave() const;

    Ref<GuardCountdown> _guardCountdown;
    Ref<PrisonLamps> _prisonLamps;
    Ref<CellExpansion> _cellExpansion;
    std::vector<Ref<CellObject>> _prisonCells;
    std::vector<Ref<CellTile>> _playerCellTiles; ///< Saved by their index.
    std::vector<Ref<Node>> _playerCellToilets;   ///< The one that the cell comes with, then one for each upgrade.
    Ref<PolicemanNpc> _policemanNpc;
    Ref<PlayerCellDoors> _playerCellDoors;
    Ref<CarpetObject> _playerCellCarpet;
    Ref<ItemTableObject> _playerItemTable;
    Ref<RestrictedArea> _restrictedArea;
    Ref<ChairObject> _chairObject;
    Ref<BedObject> _playerBedObject;
    Ref<DirtMoundObject> _dirtMoundObject;
    Ref<WarehouseDoors> _warehouseDoors;
    Ref<WarehouseNpc> _warehouseNpc;
    Ref<CoffinObject> _warehouseKeyCoffinObject;
    Ref<LetterObject> _cellLetter;
    Ref<Node> _morningSoupSpawnpos;

    PrisonState _currentPrisonState = PrisonState::CellTime;
    bool _clogToiletOnStart = false;
};

} // namespace underbunk
