/*
 * Lets the player ring for the guard and swings the cell door. A ring passes from Interact to
 * RingForGuard, which calls the guard after a delay, while HandleDoorsState moves the door
 * independently of it and is also offered as an operation.
 */
#include "world/cell/PlayerCellDoors.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "core/time/GameTimeManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {
namespace {

constexpr float SwingSeconds = 0.25f;
constexpr float RingDelay = 1.75f;

} // namespace

void PlayerCellDoors::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("openedDoorsRotation", _openedDoorsRotation);
    fields.Required("closedDoorsRotation", _closedDoorsRotation);
}

void PlayerCellDoors::Offer(Operations& operations) {
    operations.Add("HandleDoorsState", this, &PlayerCellDoors::HandleDoorsState);
}

bool PlayerCellDoors::IsGuardAway() {
    // Prison() throws before the environment is up, so this check comes first. CanBeInteracted
    // leans on it too, by asking IsGuardAway before it touches Prison().
    if (!EnvironmentManager::Instance()) return false;
    const PolicemanState guard = Prison().GetPolicemanNpc()->CurrentPolicemanState();
    return guard == PolicemanState::ReadyToCall || guard == PolicemanState::Departured;
}

bool PlayerCellDoors::CanBeInteracted() const {
    return IsGuardAway() && !Prison().IsDinnerTime() && Tutorial::AllowsRingingForGuard() && !_wasCalled;
}

void PlayerCellDoors::Interact(InteractionActionType action) {
    if (action != InteractionActionType::CallGuard || !CanBeInteracted()) return;
    // Checked here and not in CanBeInteracted, so that at night the player gets an answer to his
    // ring.
    if (IsNight()) {
        ShowToast("ui_you_cant_call_guard_at_night");
        return;
    }
    RingForGuard();
}

Routine PlayerCellDoors::RingForGuard() {
    // Blocks further rings for the 1.75 seconds until the guard is called.
    _wasCalled = true;
    PlaySound(SoundType::GuardCall);
    ReportInteraction(InteractionActionType::CallGuard);
    co_await Seconds{RingDelay};
    Prison().ForceCallGuard();
    _wasCalled = false;
}

void PlayerCellDoors::HandleDoorsState(bool areDoorsOpened) {
    if (areDoorsOpened != _areDoorsOpened)
        PlaySound(areDoorsOpened ? SoundType::CellOpen : SoundType::CellClose, true, false);
    // A door reversed in mid-swing would otherwise be pulled by two tweens.
    KillTweens(GetNode());
    TweenRotation(GetNode(), areDoorsOpened ? _openedDoorsRotation : _closedDoorsRotation, SwingSeconds)
        .ThenKillTweens();
    _areDoorsOpened = areDoorsOpened;
}

} // namespace underbunk
