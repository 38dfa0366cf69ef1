/*
 * Keeps the level of the dirt pile and derives its place, size, warning mark and offered actions
 * from it. The level changes only in UpdateDirtMoundLevel, which paid removal, taking a handful
 * and being caught all go through. A handful swaps the dig tool for the player's full hands, and
 * the pile cannot be used again until they are empty.
 */
#include "player/dirt/DirtMoundObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/PlayerHands.h"
#include "player/dirt/ToiletObject.h"
#include "player/ports/IPrison.h"

#include <algorithm>

namespace underbunk {
namespace {

// Stands for no limit by tool; the number of positions still bounds the level.
constexpr int MaxLevelOfUnlistedTool = 99;
/// From this level on it costs more to have the pile removed.
constexpr int BigPileLevel = 10;
constexpr int BasicHandful = 2;
constexpr float PileMoveTime = 0.15f;

} // namespace

void DirtMoundMaxLevelPositionData::Describe(Fields& fields) {
    fields.Required("toolId", ToolId);
    fields.Required("maxDirtMoundLevel", MaxDirtMoundLevel);
}

void DirtMoundObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("dirtMoundMaxLevelPositionBy", _dirtMoundMaxLevelPositionBy);
    fields.Required("dirtMountLevelPositions", _dirtMountLevelPositions);
    fields.Required("dirtMoundLevelScales", _dirtMoundLevelScales);
    fields.Required("exclamationMarkObject", _exclamationMarkObject);
    // Both lists are indexed by the same level, so they must be equally long. An empty list would
    // also leave the clamp in UpdateDirtMoundLevel with an upper bound of -1, below its lower one.
    if (_dirtMountLevelPositions.empty() || _dirtMoundLevelScales.size() != _dirtMountLevelPositions.size()) {
        fields.Fail("every level from 0 needs a position and a scale");
    }
}

void DirtMoundObject::OnEnable() {
    // Being caught costs the player the whole pile, without payment.
    PlayerManager::e_OnPlayerCatched.SubscribeWhileEnabled(this, [this] { UpdateDirtMoundLevel(0); });
}

InteractionActions DirtMoundObject::GetInteractionActions() const {
    using enum InteractionActionType;
    const InteractionActions actions = BaseInteractableObject::GetInteractionActions();
    if (!Tutorial::AllowsRemovingAllDirt()) return Without(actions, {RemoveAll_5, RemoveAll_10, RemoveAll_15});
    // One paid removal is left at a time: at level 9 it is RemoveAll_5, at level 10 RemoveAll_10.
    // RemoveAll_15 is never offered.
    return Without(actions, {_currentDirtMoundLevel < BigPileLevel ? RemoveAll_10 : RemoveAll_5, RemoveAll_15});
}

bool DirtMoundObject::CanBeInteracted() const {
    const PlayerHands& hands = *Player().GetPlayerHands();
    const bool areHandsFree = !hands.AreHandsShown() && !hands.IsAnimationPlaying() && !Player().IsStoolModeActive();
    // A pile that is still moving to its new level refuses interaction, so handfuls cannot be
    // taken faster than it settles.
    return areHandsFree && _currentDirtMoundLevel > 0 && !IsTweening(GetNode()) && Tutorial::AllowsTakingDirt();
}

void DirtMoundObject::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    switch (action) {
    case InteractionActionType::RemoveAll_5:
    case InteractionActionType::RemoveAll_10:
    case InteractionActionType::RemoveAll_15: TryRemoveAll(action); break;
    case InteractionActionType::Take: TryTake(); break;
    default: break;
    }
}

void DirtMoundObject::TryRemoveAll(InteractionActionType removeAllAction) {
    // The action is looked up among those on offer at the current level, so one that the level has
    // ruled out neither charges nor clears.
    const InteractionActionSO* offer = FindAction(GetInteractionActions(), removeAllAction);
    if (!offer) return;
    const auto cost = static_cast<float>(offer->GetInteractionCost());
    // The pile goes only if the payment succeeds.
    if (PlayerManager::Instance()->TryPay(PlayerCurrencyType::Premium, cost)) UpdateDirtMoundLevel(0);
}

void DirtMoundObject::TryTake() {
    // Refused before anything changes: the hands stay empty and the pile keeps its level while the
    // toilet is clogged.
    if (Port<IPrison>()->GetCurrentToilet()->IsClogged()) {
        ShowToast("ui_unclog_toilet_first");
        return;
    }
    ReportInteraction(InteractionActionType::Take);
    HandleDirtMoundTake();
    EndInteraction(false);
}

void DirtMoundObject::HandleDirtMoundTake() {
    Player().GetDigHandler()->HandleDigToolVisibility(false);
    Player().GetPlayerHands()->HandleHandsVisibility(true);
    // An upgrade value that rounds to 0 means the basic handful of 2. Halves go to the even
    // number, so 2.5 gives 2 and 3.5 gives 4.
    const int upgradedHandful = RoundHalfToEven(UpgradeValue(UpgradeType::ToiletUpgrade));
    PlaySound(SoundType::DirtTake, false, false);
    UpdateDirtMoundLevel(_currentDirtMoundLevel - (upgradedHandful == 0 ? BasicHandful : upgradedHandful));
}

int DirtMoundObject::GetDirtMoundMaxLevelPosition() const {
    const int tool = Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel();
    const auto row = std::ranges::find(_dirtMoundMaxLevelPositionBy, tool, &DirtMoundMaxLevelPositionData::ToolId);
    return row == _dirtMoundMaxLevelPositionBy.end() ? MaxLevelOfUnlistedTool : row->MaxDirtMoundLevel;
}

void DirtMoundObject::UpdateDirtMoundLevel(int dirtMoundLevel) {
    // A level above the tool's limit leaves the old one in place instead of being cut down to the
    // limit: with a limit of 6, asking for 8 at level 5 stays at 5. Below 0 it is clamped, so a
    // handful of 2 from level 1 leaves 0.
    if (dirtMoundLevel <= GetDirtMoundMaxLevelPosition()) {
        _currentDirtMoundLevel = std::clamp(dirtMoundLevel, 0, static_cast<int>(_dirtMountLevelPositions.size()) - 1);
    }
    UpdateDirtMound();
    // The mark's old state tells whether the warning is new, so this must come before SetActive;
    // otherwise the toast would not appear.
    if (IsDirtMoundOnWarningLevel() && !_exclamationMarkObject->IsActiveSelf())
        ShowToast("ui_too_big_dirt_pile_warning");
    _exclamationMarkObject->SetActive(IsDirtMoundOnWarningLevel());
}

void DirtMoundObject::UpdateDirtMound() {
    const auto level = static_cast<std::size_t>(_currentDirtMoundLevel);
    // Ends a move still under way, so that it does not pull against the new one.
    KillTweens(GetNode());
    TweenScale(GetNode(), _dirtMoundLevelScales[level], PileMoveTime);
    TweenLocalPosition(GetNode(), _dirtMountLevelPositions[level], PileMoveTime).ThenKillTweens();
}

} // namespace underbunk
