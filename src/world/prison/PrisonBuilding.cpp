/*
 * Turns the events of the clock, the guard and the player's comings and goings into the prison's
 * routine. The handlers move inmates between sleeping, idling and selling, switch the lamps and
 * restart the guard's countdown. Countdown changes go through UpdateGuardTimeout, which may
 * shorten them for a laid table. Changing the guard's state comes back through
 * OnCurrentPolicemanStateChanged, so the order of calls around it matters.
 */
#include "world/prison/PrisonBuilding.h"

#include "core/ports/IToast.h"
#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/dirt/PlayerHands.h"
#include "player/dirt/ToiletObject.h"
#include "player/finds/CoffinObject.h"
#include "player/food/FoodHandler.h"
#include "player/food/FoodObject.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EntitiesManager.h"
#include "world/floor/CellTile.h"
#include "world/floor/ChairObject.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/guard/PolicemanNpc.h"
#include "world/inmates/CellObject.h"
#include "world/inmates/PrisonerNpc.h"
#include "world/prison/PrisonLamps.h"
#include "world/prison/RestrictedArea.h"
#include "world/warehouse/WarehouseDoors.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr float LaidTableTimeout = 1;
constexpr float AfterDinnerTimeout = 20;
constexpr float AnnouncementSeconds = 4;
constexpr int FirstSoupId = 5;
constexpr int LastSoupId = 8;
constexpr float SoupGrowSeconds = 0.25f;

bool KeepsInmatesFromSelling(PolicemanState guard) {
    return guard == PolicemanState::Standing || guard == PolicemanState::StandingWithPaper ||
           guard == PolicemanState::Triggered;
}

} // namespace

void PrisonBuilding::Offer(Operations& operations) {
    operations.Add("StartDinnerTime", this, &PrisonBuilding::StartDinnerTime);
    operations.Add("Announce", this, &PrisonBuilding::Announce);
    operations.Add("StartCellTime", this, &PrisonBuilding::StartCellTime);
    operations.Add("UpdatePrisonState", this, &PrisonBuilding::UpdatePrisonState);
}

void PrisonBuilding::OnEnable() {
    GameManager::e_OnGameInitialized.SubscribeWhileEnabled(this, &PrisonBuilding::OnGameInitialized);
    GameTimeManager::e_OnDayStateChanged.SubscribeWhileEnabled(this, &PrisonBuilding::OnDayStateChanged);
    _restrictedArea->e_OnPlayerInRestrictedAreaStateChanged.SubscribeWhileEnabled(
        this, &PrisonBuilding::OnPlayerInRestrictedAreaStateChanged);
    _policemanNpc->e_OnCurrentPolicemanStateChanged.SubscribeWhileEnabled(
        this, &PrisonBuilding::OnCurrentPolicemanStateChanged);
    // The clock runs on while the ending has the prison switched off.
    if (IsGameInitialized()) _prisonLamps->UpdatePrisonLight(!IsNight());
}

void PrisonBuilding::OnGameInitialized() {
    // Setting the countdown to its own value applies the laid-table rule once more: None becomes
    // one second if something lies on the table by day at cell time.
    UpdateGuardTimeout(GetCurrentGuardTimeout());
    Upgrade(UpgradeType::ToiletUpgrade).e_OnUpgradeStateChanged.Subscribe(this, [this] { UpdatePlayerToilet(); });
    _playerCellCarpet->InitializeCarpet();
    _prisonLamps->UpdatePrisonLight(!IsNight());
    UpdatePlayerToilet();
    // LoadData only notes the clog. It is applied here to the toilet that goes with the player's
    // upgrade.
    if (_clogToiletOnStart) GetCurrentToilet()->HandleClog();
    // With the key already in hand, the doors stand open and the coffin is not needed again.
    if (PlayerManager::Instance()->HasKey(KeyType::WarehouseKey)) {
        _warehouseDoors->HandleDoorsOpen();
        _warehouseKeyCoffinObject->GetNode().Destroy();
    }
    _policemanNpc->Trade().PayOwedPaper();
}

void PrisonBuilding::OnDayStateChanged(DayStateType state) {
    _prisonLamps->UpdatePrisonLight(state == DayStateType::Day);
    SendPrisonersToTheirRoutine();
    if (state == DayStateType::Night) return;

    _playerCellDoors->HandleDoorsState(false);
    _policemanNpc->ChangePolicemanState(PolicemanState::ReadyToCall);
    // Needed besides the state change above, whose handler leaves the countdown alone at dinner
    // time.
    SetBaseGuardTimeout();
    SpawnMorningSoup();
}

void PrisonBuilding::OnPlayerInRestrictedAreaStateChanged(bool isPlayerInRestrictedArea) {
    _chairObject->ResetStool();
    if (IsDinnerTime()) return;

    // Inmates sell only while the player is out and the guard is in none of the three states that
    // prevent it. If the player's hands are shown, neither branch runs and the inmates stay as
    // they are.
    if (!isPlayerInRestrictedArea || KeepsInmatesFromSelling(_policemanNpc->CurrentPolicemanState())) {
        SendPrisonersToTheirRoutine();
    } else if (!Player().GetPlayerHands()->AreHandsShown()) {
        SetPrisonersState(PrisonerState::Selling);
    }
}

void PrisonBuilding::OnCurrentPolicemanStateChanged(PolicemanState state) {
    // At night or at dinner, ReadyToCall falls through to the second branch: the inmates return to
    // their routine and the countdown is untouched. Departured changes nothing.
    if (state == PolicemanState::ReadyToCall && !IsNight() && !IsDinnerTime()) {
        SetBaseGuardTimeout();
    } else if (state != PolicemanState::Departured) {
        SendPrisonersToTheirRoutine();
    }
}

void PrisonBuilding::UpdateGuardTimeout(float newTimeout) {
    // Only None is replaced. A timeout of 0 or 40 passes through as given, laid table or not.
    const bool comesToBuy =
        newTimeout == GuardCountdown::None && !_playerItemTable->IsEmpty() && !IsNight() && !IsDinnerTime();
    _guardCountdown->Set(comesToBuy ? LaidTableTimeout : newTimeout);
}

void PrisonBuilding::SetBaseGuardTimeout() { UpdateGuardTimeout(BaseGuardTimeout()); }

// A furniture value of 0.05 and cell level 3 give 0.05 + 3 * 0.03 = 0.14.
float PrisonBuilding::GetPrisonRespect() const {
    constexpr float RespectPerCellSize = 0.03f;
    return Furniture().GetFurnituresStatValue(FurnitureStatType::LowPrices) +
           static_cast<float>(GetPlayerCellUpgradeLevel()) * RespectPerCellSize;
}

float PrisonBuilding::BaseGuardTimeout() const {
    return GameData().GetPolicemanBaseTimeout() + Furniture().GetFurnituresStatValue(FurnitureStatType::GuardTimeout);
}

// Zero does not call the guard here; the countdown does it in its next running update. At night it
// stays armed at zero and waits for day.
void PrisonBuilding::ForceCallGuard() {
    _policemanNpc->SetWasForcedCalled(true);
    UpdateGuardTimeout(0);
}

void PrisonBuilding::UpdatePrisonState(PrisonState state) {
    // Stored before HandleCellTime, because the countdown rules it sets off ask IsDinnerTime.
    _currentPrisonState = state;
    if (state == PrisonState::CellTime) HandleCellTime();
}

void PrisonBuilding::Announce(const std::string& localizationKey) { ShowToast(localizationKey, AnnouncementSeconds); }

void PrisonBuilding::HandleCellTime() {
    _policemanNpc->ChangePolicemanState(PolicemanState::ReadyToCall);
    // Has to follow the state change, whose handler sets the base timeout by day; the other way
    // round, that would replace these 20 seconds.
    UpdateGuardTimeout(AfterDinnerTimeout);
    SendPrisonersToTheirRoutine();
}

void PrisonBuilding::ResetPrison(bool resetTiles) {
    // Comes first, since the guard's state handler does not restart the countdown while it is
    // still dinner time.
    _currentPrisonState = PrisonState::CellTime;
    _policemanNpc->ChangePolicemanState(PolicemanState::ReadyToCall); // Which sets the countdown anew.
    _playerCellCarpet->HandleCarpet(false);
    HandleCellDoors(false);
    _playerCellDoors->HandleDoorsState(false);
    PlayerManager::Instance()->ResetPlayerPosToDefaultPoint();
    _chairObject->ResetStool();
    for (const Ref<CellObject>& cell : _prisonCells) {
        // A cell may have no prisoner.
        if (const Ref<PrisonerNpc> prisoner = cell->GetCellPrisoner()) prisoner->ResetPrisoner();
    }
    if (!resetTiles) return;
    for (const Ref<CellTile>& tile : _playerCellTiles) tile->RefreshTile();
}

void PrisonBuilding::HandleCellDoors(bool areCellsOpened) {
    for (const Ref<CellObject>& cell : _prisonCells) cell->HandleCellDoors(areCellsOpened, false, false);
}

void PrisonBuilding::SetPrisonersState(PrisonerState state) {
    for (const Ref<CellObject>& cell : _prisonCells) {
        if (const Ref<PrisonerNpc> prisoner = cell->GetCellPrisoner()) prisoner->HandlePrisonerState(state, false);
    }
}

void PrisonBuilding::SendPrisonersToTheirRoutine() {
    SetPrisonersState(IsNight() ? PrisonerState::Sleeping : PrisonerState::Idling);
}

Ref<ToiletObject> PrisonBuilding::GetCurrentToilet() const {
    // Level -1 picks the toilet at index 0, and level 0 the one at index 1. With three toilets,
    // level 5 is held at index 2.
    const int model = std::clamp(Upgrade(UpgradeType::ToiletUpgrade).UpgradeLevel() + 1, 0,
                                 static_cast<int>(_playerCellToilets.size()) - 1);
    return _playerCellToilets.at(static_cast<std::size_t>(model))->GetComponent<ToiletObject>();
}

void PrisonBuilding::UpdatePlayerToilet() {
    const Ref<Node> current = &GetCurrentToilet()->GetNode();
    for (const Ref<Node>& toilet : _playerCellToilets) toilet->SetActive(toilet == current);
}

// Runs on after the caller has returned, because creating the food is awaited. Soup still lying at
// the spot from before keeps a second one from being made, and a creation that yields nothing ends
// the routine quietly.
Task<> PrisonBuilding::SpawnMorningSoup() {
    const Ref<FoodHandler> foods = EntitiesManager::Instance()->GetFoodHandler();
    if (foods->AreFoodSpawnedOnThisPos(_morningSoupSpawnpos->Position())) co_return;

    const Ref<FoodObject> soup = co_await foods->CreateFood(Random::Range(FirstSoupId, LastSoupId + 1), true);
    if (!soup) co_return;
    soup->GetNode().SetPose(_morningSoupSpawnpos->GetPose());
    TweenScale(soup->GetNode(), 1, SoupGrowSeconds).ThenKillTweens();
}

} // namespace underbunk
