/*
 * Moves a stool between its place in the cell and the player's view, and swings it when a tile is
 * struck. The player's stool mode decides which way it can go: taking is offered outside the mode,
 * putting back within it. A dummy stands in the place while the real stool is away. Carrying and
 * swinging both run as tweens on the stool, and CanUseChair refuses blows as long as one is
 * running.
 */
#include "world/floor/ChairObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/PlayerHands.h"
#include "player/interaction/GrabHandler.h"
#include "player/interaction/InteractionHandler.h"

namespace underbunk {
namespace {

constexpr float CarryTime = 0.5f;
constexpr Vec3 Swing{0, 0, 40};
constexpr float SwingPhaseTime = 0.1f;

} // namespace

void ChairObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("stoolObject", _stoolObject);
    fields.Required("stoolDummy", _stoolDummy);
    fields.Required("whiteStoolObject", _whiteStoolObject);
    fields.Required("stoolTargetPos", _stoolTargetPos);
    fields.Required("stoolTargetRotEuler", _stoolTargetRotEuler);
}

InteractionActions ChairObject::GetInteractionActions() const {
    return Without(BaseInteractableObject::GetInteractionActions(),
                   {Player().IsStoolModeActive() ? InteractionActionType::Take : InteractionActionType::Put});
}

bool ChairObject::CanBeInteracted() const { return !Player().GetPlayerHands()->AreHandsShown(); }

void ChairObject::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    if (action == InteractionActionType::Take) TryTake();
    if (action != InteractionActionType::Put) return;
    ResetStool();
    Player().GetInteractionHandler()->ClearTarget();
}

void ChairObject::TryTake() {
    // A tool in hand is checked before a grabbed item, so a player with both is told about the
    // tool first.
    if (!Player().GetDigHandler()->IsToolHidden() && !Tutorial::AllowsStoolWithToolInHand()) {
        ShowToast("ui_put_aside_tool_first");
    } else if (Player().GetGrabHandler()->CurrentGrabbableItem()) {
        ShowToast("ui_your_hands_are_busy");
    } else {
        EquipStool();
        ReportInteraction(InteractionActionType::Take);
        Player().GetInteractionHandler()->ClearTarget();
    }
}

// Makes no checks of its own. TryTake does that for the player, and other callers must see to it
// themselves.
void ChairObject::EquipStool() {
    PlaySound(SoundType::ItemGet, true, false);
    Player().HandlePlayerStoolMode(true);
    _stoolDummy->SetActive(false);
    _stoolObject->SetActive(true);
    _whiteStoolObject->SetActive(true);
    // Reparenting comes before the tween, since the target position and rotation are local to the
    // camera.
    _stoolObject->SetParent(Player().GetCameraTransform());
    CarryStoolTo(_stoolTargetPos, _stoolTargetRotEuler);
}

void ChairObject::ResetStool() {
    // Makes the call harmless when the stool is already in its place, so a general reset needn't
    // ask first.
    if (!Player().IsStoolModeActive()) return;
    PlaySound(SoundType::ItemGet, true, false);
    Player().HandlePlayerStoolMode(false);
    _whiteStoolObject->SetActive(false);
    _stoolObject->SetParent(GetNode());
    _stoolObject->SetLocalScale(1);
    // The dummy takes over only on arrival. Swapped any earlier, two stools would be seen, or the
    // moving one would vanish on its way.
    CarryStoolTo(_baseStoolPos, {}).OnComplete(this, [this] {
        _stoolDummy->SetActive(true);
        _stoolObject->SetActive(false);
    });
}

Tween& ChairObject::CarryStoolTo(Vec3 position, Vec3 rotation) const {
    // Ends a carry still under way, so that taking the stool while it returns doesn't later hide
    // it in the player's hands.
    KillTweens(*_stoolObject);
    TweenLocalPosition(*_stoolObject, position, CarryTime);
    return TweenLocalRotation(*_stoolObject, rotation, CarryTime).ThenKillTweens();
}

void ChairObject::PlayChairAnim() {
    Node& stool = *_stoolObject;
    // Rewinding comes before the rest angle is read. Read in mid-swing, it would be off, and the
    // stool would end up askew after each blow.
    RewindAndKillTweens(stool);
    const Vec3 rest = stool.LocalEulerAngles();
    // Out by 40 degrees until 0.1 s, back until 0.2 s, held until 0.3 s: a blow can follow about
    // every 0.3 s.
    TweenLocalRotation(stool, rest + Swing, SwingPhaseTime);
    TweenLocalRotation(stool, rest, SwingPhaseTime).SetDelay(SwingPhaseTime);
    // It hardly moves in the last phase, which keeps the stool busy between two blows.
    TweenLocalRotation(stool, rest, SwingPhaseTime).SetDelay(2 * SwingPhaseTime).ThenKillTweens();
}

} // namespace underbunk
