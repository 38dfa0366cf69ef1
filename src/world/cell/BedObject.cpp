/*
 * Lets the player hide or take back his tool at the bunk and sleep until the next day. TrySleep
 * checks the hour and starts a loading screen, which is handed HandleSleep as a callback; there
 * the day advances, energy returns and the player is moved. _isSleeping spans the time between the
 * two, so a second request can't start another load.
 */
#include "world/cell/BedObject.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "core/startup/LoadingSystem.h"
#include "core/time/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/PlayerHands.h"
#include "player/energy/EnergyHandler.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {
namespace {

constexpr float SleepFadeSeconds = 1;
constexpr float SleepSeconds = 2;
/// The share of his energy that a night gives back, before furniture adds to it.
constexpr float BaseSleepingEfficiency = 0.35f;

} // namespace

void BedObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("wakeUpPosition", _wakeUpPosition);
    fields.Required("hiddenToolTransform", _hiddenToolTransform);
}

InteractionActions BedObject::GetInteractionActions() const {
    using enum InteractionActionType;
    const InteractionActions actions = BaseInteractableObject::GetInteractionActions();
    const Ref<DigHandler> digging = Player().GetDigHandler();
    // Without an equipped tool neither tool action makes sense. With one, exactly one of the two
    // is taken out: a hidden tool can't be hidden again, and a tool in use can't be taken.
    if (!digging->IsToolEquipped()) return Without(actions, {HideTool, TakeTool});
    return Without(actions, {digging->IsToolHidden() ? HideTool : TakeTool});
}

bool BedObject::CanBeInteracted() const {
    return Tutorial::AllowsSleeping() && !Player().GetPlayerHands()->AreHandsShown();
}

void BedObject::Interact(InteractionActionType action) {
    switch (action) {
    case InteractionActionType::TakeTool: TryTakeTool(); break;
    case InteractionActionType::HideTool:
        Player().GetDigHandler()->HandleToolHide(true);
        ReportInteraction(action);
        break;
    case InteractionActionType::Sleep: TrySleep(); break;
    default: break;
    }
}

void BedObject::TryTakeTool() {
    if (Player().IsStoolModeActive()) {
        ShowToast("ui_your_hands_are_busy");
    } else {
        Player().GetDigHandler()->HandleToolHide(false);
    }
}

void BedObject::TrySleep() {
    if (_isSleeping) return;
    if (!IsNight()) {
        ShowToast("ui_you_cant_sleep_during_day");
        return;
    }
    _isSleeping = true;
    // The lambda captures this, so WhileAlive ties it to the life of the bed.
    LoadingSystem::Instance()->HandleLoad(WhileAlive(this, [this] { HandleSleep(); }),
                                          Localized("ui_sleeping_through_this_night"), SleepFadeSeconds, SleepSeconds,
                                          false);
}

void BedObject::HandleSleep() {
    _isSleeping = false;
    // Set before the day turns, so that whoever reacts to the new day already finds the mark.
    GameTimeManager::Instance()->SetWasSleeping(true);
    GameTimeManager::Instance()->HandleNextDay(true);
    const float comfort = Furniture().GetFurnituresStatValue(FurnitureStatType::SleepingEfficiency);
    // Both parts are fractions: a furniture bonus of 0.1 makes 0.35 + 0.1 = 0.45.
    Player().GetEnergyHandler()->RestoreEnergyByPercentage(BaseSleepingEfficiency + comfort);
    PlayerManager::Instance()->SetPlayerPositionAndRotation(_wakeUpPosition->Position(), _wakeUpPosition->Rotation());
}

} // namespace underbunk
