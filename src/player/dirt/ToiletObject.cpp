/*
 * Empties the player's hands into the toilet and sometimes clogs it. The count of pokes left is
 * the whole state: above 0 the toilet is clogged and offers unclogging instead of flushing. A
 * flush may set the count, and pokes bring it back to 0. DirtMoundObject reads the same state and
 * gives out no dirt while the toilet is clogged.
 */
#include "player/dirt/ToiletObject.h"

#include "core/audio/AudioManager.h"
#include "core/cameras/VfxEffectsManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "core/startup/GameManager.h"
#include "core/utils/Utils.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/digging/Impacts.h"
#include "player/dirt/PlayerHands.h"

namespace underbunk {
namespace {

constexpr int FewestPokes = 2;
constexpr int MostPokes = 9;

} // namespace

void ToiletObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("dirtParticleTransform", _dirtParticleTransform);
    fields.Required("cloggedToiletObject", _cloggedToiletObject);
}

InteractionActions ToiletObject::GetInteractionActions() const {
    return Without(BaseInteractableObject::GetInteractionActions(),
                   {IsClogged() ? InteractionActionType::Flush : InteractionActionType::Unclog});
}

bool ToiletObject::CanBeInteracted() const {
    const PlayerHands& hands = *Player().GetPlayerHands();
    // Full hands can be emptied; without them only a clog gives something to do, and that waits
    // until the hands have finished tipping.
    return hands.AreHandsShown() || (!hands.IsAnimationPlaying() && IsClogged());
}

void ToiletObject::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    if (action == InteractionActionType::Unclog) HandleUnclog();
    if (action == InteractionActionType::Flush) Flush();
}

void ToiletObject::Flush() {
    // The dig tool comes back only when the tipping is over, since the hands are in use until
    // then. The action captures nothing, so it does not depend on this object's lifetime.
    Player().GetPlayerHands()->PlayDirtDropAnimation([] { Player().GetDigHandler()->HandleDigToolVisibility(true); });
    ReportInteraction(InteractionActionType::Flush);
    Splash();
    EndInteraction(false);

    // A clog needs both the draw and the tutorial's consent. The dirt is gone either way, as the
    // drop has already begun.
    if (!Utils::HandleRngDraw(GameData().GetToiletClogRarityPercentage()) || !Tutorial::AllowsToiletToClog()) {
        PlaySound(SoundType::ToiletFlush, false, false);
        return;
    }
    PlaySound(SoundType::ToiletClogged, false, false);
    ShowToast("ui_toilet_clogged");
    HandleClog();
}

void ToiletObject::HandleClog() {
    // One past the most is passed so that 9 can be drawn too: a clog takes 2 to 9 pokes.
    _unclogActionsCount = Random::Range(FewestPokes, MostPokes + 1);
    _cloggedToiletObject->SetActive(true);
}

void ToiletObject::HandleUnclog() {
    --_unclogActionsCount;
    JoltView(LightJolt);
    Splash();
    PlaySound(SoundType::Dig, false, true);
    // With 3 pokes to go, the first two stop here at 2 and 1; the third reaches 0, plays the flush
    // and hides the clog.
    if (IsClogged()) return;
    PlaySound(SoundType::ToiletFlush, false, false);
    _cloggedToiletObject->SetActive(false);
}

void ToiletObject::Splash() const {
    VfxEffectsManager::Instance()->SpawnEffectAtPosition(VfxEffectType::DirtImpact, _dirtParticleTransform->Position(),
                                                         _dirtParticleTransform->Rotation());
}

} // namespace underbunk
