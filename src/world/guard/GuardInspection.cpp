/*
 * Looks for an open hole, a tool in view or dirt, and turns a find into a demand for a bribe. Hole
 * and tool are polled and need checking switched on; dirt is looked for on request. These finds
 * mark the visit as busted, while being outside does not. Refusal leads to the game over for a
 * find, and to a chase for being outside.
 */
#include "world/guard/GuardInspection.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "world/cell/CarpetObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"
#include "world/npc/SpeechCloud.h"
#include "world/ports/Screens.h"

#include <utility>

namespace underbunk {

void GuardInspection::Describe(Fields& fields) {
    fields.Required("policemanNpc", _policemanNpc);
    fields.Required("speechCloud", _speechCloud);
}

void GuardInspection::CheckHoleAndTool() {
    // One find is enough for a visit: without the second test, a hole left open would bring up the
    // bribe screen again on every call.
    if (!_isChecking || _hasBustedPlayer) return;

    if (!_isHoleCheckingDisabled && Prison().GetPlayerCellCarpet()->IsOpened()) {
        HandlePlayerBusted();
        AskForBribe([this] { CatchPlayer("ui_busted_hole", false); });
    } else if (!Player().GetDigHandler()->IsToolHidden()) {
        HandlePlayerBusted();
        AskForBribe([this] { CatchPlayer("ui_busted_tool", false); });
    }
}

bool GuardInspection::CheckDirt() {
    if (!Prison().GetDirtMoundObject()->IsDirtMoundOnWarningLevel() && !Player().GetPlayerHands()->AreHandsShown())
        return false;

    HandlePlayerBusted();
    // This stops the guard's routines, so a walk to the cell does not go on behind the bribe
    // screen.
    _policemanNpc->ChangePolicemanState(PolicemanState::Standing);
    AskForBribe([this] { CatchPlayer("ui_busted_found_dirt_pile", true); });
    return true;
}

void GuardInspection::BustOutside() {
    _policemanNpc->ChangePolicemanState(PolicemanState::Standing);
    AskForBribe([this] { _policemanNpc->ChangePolicemanState(PolicemanState::Triggered); });
}

void GuardInspection::HandlePlayerBusted() {
    _hasBustedPlayer = true;
    _speechCloud->Say(Localized("ui_got_you"));
}

void GuardInspection::AskForBribe(std::function<void()> refusal) {
    FindScreen<IGuardBribeScreen>()->ShowBribeScreen(WhileAlive(this, std::move(refusal)));
}

void GuardInspection::CatchPlayer(const std::string& reasonKey, bool sweepsUpDirt) {
    const auto goOffDuty = WhileAlive(this, [this, sweepsUpDirt] {
        // Handed to the game over handling, not run here. Only a find of dirt empties the mound.
        if (sweepsUpDirt) Prison().GetDirtMoundObject()->UpdateDirtMoundLevel(0);
        _policemanNpc->ChangePolicemanState(PolicemanState::ReadyToCall);
    });
    PlayerManager::Instance()->HandlePlayerGameOver(goOffDuty, false, true, true, reasonKey);
}

} // namespace underbunk
