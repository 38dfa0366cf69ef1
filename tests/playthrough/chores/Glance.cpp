/*
 * Boils the state of the running game down to a yes, a no or a number for the chores to act on.
 * Nothing is cached, so an answer may be out of date once the game runs on. The guard's answers
 * build on one another: whether he is leaving after a deal decides whether he counts as visiting,
 * and that shapes both the wait for him and whether the player may go out.
 */
#include "playthrough/chores/Glance.h"

#include "core/records/OreDataSO.h"
#include "core/records/ResourcesSystem.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "player/energy/EnergyHandler.h"
#include "player/input/PlayerInputSystem.h"
#include "support/driver/TestPlayer.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EntitiesManager.h"
#include "world/floor/CellTile.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/guard/PolicemanNpc.h"
#include "world/prison/RestrictedArea.h"

namespace underbunk::Glance {
namespace {

constexpr float TopOfDirt = -0.1f;
constexpr float UndersideOfDirt = -11.5f;
constexpr int EndOfDinnerEvent = 3;
constexpr float RollCallDelay = 20;
constexpr float AllDay = 1000;

PolicemanState GuardState() { return Prison().GetPolicemanNpc()->CurrentPolicemanState(); }

// A guard who departs with a deal done no longer counts as visiting; one who departs without a
// deal still does.
bool IsGuardLeavingAfterTrade() {
    return GuardState() == PolicemanState::Departuring && Prison().GetPolicemanNpc()->Trade().IsDealAccepted();
}

} // namespace

bool IsShown(std::string_view interfaceNode) {
    const Ref<Node> node = Scenes::Find(interfaceNode);
    return node && node->IsActiveInHierarchy();
}

bool IsFreeToAct() {
    return PlayerInputSystem::Instance()->AreInputsEnabled() && !IsShown("LoadingCanvas") &&
           Driver::CanTouch("MoveArea");
}

float Paper() { return PlayerManager::Instance()->GetPlayerCurrencyValue(PlayerCurrencyType::ToiletPaper); }

float Cash() { return PlayerManager::Instance()->GetPlayerCurrencyValue(PlayerCurrencyType::Premium); }

float Energy() { return Player().GetEnergyHandler()->CurrentEnergyValue(); }

float WorthOfFinds() {
    auto worth = static_cast<float>(Prison().GetItemTableObject()->GetTableItemsPrice());
    for (const auto& item : Inventory().ItemsInInventory())
        worth += Resources().GetItemDataById(item.ItemId)->GetOreCost();
    return worth;
}

bool CarriesDirt() { return Player().GetPlayerHands()->AreHandsShown(); }

bool IsCarryingFurniture() { return Furniture().IsFurnitureModeEnabled(); }

bool IsToolHidden() { return Player().GetDigHandler()->IsToolHidden(); }

bool IsOutside() { return Prison().GetRestrictedArea()->IsPlayerInRestrictedArea() && !IsInDrain(); }

// Holds in the drain too: feet at -12 are below both limits, feet at -5 only below this one.
bool IsInTunnel() { return TestPlayer::Feet().y < TopOfDirt; }

bool IsInDrain() { return TestPlayer::Feet().y < UndersideOfDirt; }

bool IsCarpetRolledUp() { return Prison().GetPlayerCellCarpet()->IsOpened(); }

Ref<Node> WholeTile() {
    for (const Ref<CellTile>& tile : Prison().GetPlayerCellTiles()) {
        // Falling out of the loop means that no tile is whole, and IsFloorOpen relies on the null
        // that follows.
        if (!tile->IsDestroyed()) return &tile->GetNode();
    }
    return nullptr;
}

bool IsDirtPiledUp() { return Prison().GetDirtMoundObject()->IsDirtMoundOnWarningLevel(); }

bool IsGuardVisiting() { return Prison().GetPolicemanNpc()->GetNode().IsActiveSelf() && !IsGuardLeavingAfterTrade(); }

bool CanRing() { return Prison().GetPlayerCellDoors()->CanBeInteracted(); }

float SecondsUntilGuard() {
    if (IsGuardVisiting()) return 0;
    const auto untilEndOfDinner =
        static_cast<float>(GameTimeManager::Instance()->GetRealtimeToEventInSeconds(EndOfDinnerEvent));
    // With 40 seconds of dinner left, the roll call is 60 away. At zero or less no end of dinner
    // lies ahead, and AllDay gives way to shorter waits below.
    const float untilRollCall = untilEndOfDinner > 0 ? untilEndOfDinner + RollCallDelay : AllDay;
    // The countdown is not consulted while he leaves: the wait is at most as long as the doors
    // stay open.
    if (IsGuardLeavingAfterTrade()) return std::min(untilRollCall, PolicemanNpc::DoorsLeftOpenSeconds);
    const float countdown = Prison().GetCurrentGuardTimeout();
    // Zero means that he is due now, unless it is dinner time. Zero at dinner, or a negative value
    // at whatever hour, counts as no countdown and leaves the roll call to set the wait.
    const bool isCountingDown = countdown > 0 || (countdown == 0 && !Prison().IsDinnerTime());
    return isCountingDown ? std::min(untilRollCall, countdown) : untilRollCall;
}

bool MayGoOut() { return Prison().GetPlayerCellDoors()->AreDoorsOpened() && !IsGuardVisiting() && !IsNight(); }

} // namespace underbunk::Glance
