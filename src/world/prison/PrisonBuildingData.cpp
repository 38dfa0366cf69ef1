/*
 * Binds the building's scene references and carries its state to and from the save. SaveData and
 * LoadData share the keys below, so a change to one needs the same change in the other. Loading
 * passes most values to the objects that own them, and an absent value leaves the object as it is.
 * The clog is only noted, for OnGameInitialized to apply.
 */
#include "world/prison/PrisonBuilding.h"

#include "core/saves/GameSerializationData.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/ToiletObject.h"
#include "player/finds/CoffinObject.h"
#include "world/cell/BedObject.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/LetterObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/floor/CellTile.h"
#include "world/floor/ChairObject.h"
#include "world/guard/PolicemanNpc.h"
#include "world/inmates/CellObject.h"
#include "world/prison/PrisonLamps.h"
#include "world/prison/RestrictedArea.h"
#include "world/warehouse/WarehouseDoors.h"
#include "world/warehouse/WarehouseNpc.h"

// What the PrisonBuilding takes from the scene, and what it keeps in the save.

namespace underbunk {
namespace {

// These strings are part of the save format. A save written under another name would count as
// having no value.
constexpr std::string_view DoorsKey = "CELL_DOORS_STATE";
constexpr std::string_view GuardTimeoutKey = "GUARD_TIMEOUT";
constexpr std::string_view DirtMoundKey = "DIRT_MOUND_LEVEL";
constexpr std::string_view CellLevelKey = "PLAYER_CELL_UPGRADE_LEVEL";
constexpr std::string_view FreePackDayKey = "TOILET_PAPER_TOOK_DAY";
constexpr std::string_view OwedPaperKey = "TOILET_PAPER_OWED";
constexpr std::string_view PrisonStateKey = "PRISON_STATE_TYPE";
constexpr std::string_view ClogKey = "TOILET_CLOGGED";

// Index 3 gives TILE_DESTROY_VALUE_3. Reordering the tiles in the scene would hand the saved
// punches to other tiles.
std::string TileKey(std::size_t index) { return fmt::format("TILE_DESTROY_VALUE_{}", index); }

} // namespace

void PrisonBuilding::Describe(Fields& fields) {
    fields.Required("guardCountdown", _guardCountdown);
    fields.Required("prisonLamps", _prisonLamps);
    fields.Required("cellExpansion", _cellExpansion);
    fields.Required("prisonCells", _prisonCells);
    fields.Required("playerCellTiles", _playerCellTiles);
    fields.Required("playerCellToilets", _playerCellToilets);
    fields.Required("policemanNpc", _policemanNpc);
    fields.Required("playerCellDoors", _playerCellDoors);
    fields.Required("playerCellCarpet", _playerCellCarpet);
    fields.Required("playerItemTable", _playerItemTable);
    fields.Required("restrictedArea", _restrictedArea);
    fields.Required("chairObject", _chairObject);
    fields.Required("playerBedObject", _playerBedObject);
    fields.Required("dirtMoundObject", _dirtMoundObject);
    fields.Required("warehouseDoors", _warehouseDoors);
    fields.Required("warehouseNpc", _warehouseNpc);
    fields.Required("warehouseKeyCoffinObject", _warehouseKeyCoffinObject);
    fields.Required("cellLetter", _cellLetter);
    fields.Required("morningSoupSpawnpos", _morningSoupSpawnpos);
    // With no toilets, GetCurrentToilet would clamp between 0 and -1, which std::clamp does not
    // allow.
    if (_playerCellToilets.empty()) fields.Fail("the cell needs a toilet");
}

void PrisonBuilding::SaveData(GameSerializationData& data) {
    data.AddData(DoorsKey, _playerCellDoors->AreDoorsOpened() ? 1 : 0);
    // Saved in whole seconds, so 12.6 is stored as 13. None is -1 and survives the rounding, which
    // lets it load as None again.
    data.AddData(GuardTimeoutKey, RoundHalfToEven(GuardTimeoutToSave()));
    data.AddData(DirtMoundKey, _dirtMoundObject->CurrentDirtMoundLevel());
    data.AddData(CellLevelKey, GetPlayerCellUpgradeLevel());
    data.AddData(FreePackDayKey, _policemanNpc->ToiletPaperTookDayNumber());
    data.AddData(OwedPaperKey, _policemanNpc->Trade().OwedPaper());
    // Stored by number, so reordering the enumerators would change what existing saves mean.
    data.AddData(PrisonStateKey, static_cast<int>(_currentPrisonState));
    data.AddData(ClogKey, GetCurrentToilet()->IsClogged() ? 1 : 0);
    for (std::size_t index = 0; index < _playerCellTiles.size(); ++index) {
        data.AddData(TileKey(index), _playerCellTiles[index]->GetCellTimePunchesCount());
    }
}

float PrisonBuilding::GuardTimeoutToSave() const {
    // During a visit the countdown stands at zero, which after a restart would bring a guard who has
    // just been bribed straight back.
    if (_policemanNpc->CurrentPolicemanState() != PolicemanState::Departuring) return GetCurrentGuardTimeout();
    // A guard who is leaving after a deal is saved with the time for which the doors stay open;
    // without a deal, the full base timeout starts again.
    return _policemanNpc->Trade().IsDealAccepted() ? PolicemanNpc::DoorsLeftOpenSeconds : BaseGuardTimeout();
}

void PrisonBuilding::LoadData(const GameSerializationData& data) {
    if (const auto doors = data.GetData<int>(DoorsKey)) _playerCellDoors->HandleDoorsState(*doors == 1);
    if (const auto timeout = data.GetData<int>(GuardTimeoutKey)) UpdateGuardTimeout(static_cast<float>(*timeout));
    if (const auto level = data.GetData<int>(DirtMoundKey)) _dirtMoundObject->UpdateDirtMoundLevel(*level);
    // Called even without a saved level, so that the wall is placed for the current one in either
    // case.
    _cellExpansion->SetLevel(data.GetData<int>(CellLevelKey).value_or(GetPlayerCellUpgradeLevel()));
    if (const auto day = data.GetData<int>(FreePackDayKey)) _policemanNpc->SetToiletPaperDayTookNumber(*day);
    if (const auto rolls = data.GetData<int>(OwedPaperKey)) _policemanNpc->Trade().OwePaper(*rolls);
    if (const auto state = data.GetData<int>(PrisonStateKey)) {
        // An unknown number keeps the present state. The field is set directly because
        // UpdatePrisonState would run HandleCellTime for cell time and replace the countdown
        // loaded above.
        _currentPrisonState = EnumFromNumber<PrisonState>(*state).value_or(_currentPrisonState);
    }
    // A missing value compares unequal to 1 and so means not clogged.
    _clogToiletOnStart = data.GetData<int>(ClogKey) == 1;
    // Goes by the tiles in the scene: a tile without a saved value keeps its punches, and saved
    // values beyond the last tile are not read.
    for (std::size_t index = 0; index < _playerCellTiles.size(); ++index) {
        if (const auto punches = data.GetData<int>(TileKey(index)))
            _playerCellTiles[index]->SetCellTilePunchesCount(*punches, true);
    }
}

} // namespace underbunk
