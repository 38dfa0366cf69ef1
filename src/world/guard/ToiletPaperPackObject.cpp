/*
 * Shows the pack that is held out and turns the taking of it into a payment.
 * PrepareToiletPaperPack has to come first: it stores the count that is paid for later and
 * switches on the collider that Interact checks. A take pays at once, then flies the pack to the
 * player, and the guard is told to leave when the flight completes.
 */
#include "world/guard/ToiletPaperPackObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IAchievements.h"
#include "engine/physics/Collider.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "services/game/GameAdsSystem.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {
namespace {

constexpr int SmallFoilRolls = 6;
constexpr int EveryPennyCountsRolls = 100;
constexpr float FlightSeconds = 0.25f;

} // namespace

void ToiletPaperPackObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("policemanNpc", _policemanNpc);
    fields.Required("collider", _collider);
    fields.Required("toiletPapers", _toiletPapers);
    fields.Required("bigFoil", _bigFoil);
    fields.Required("smallFoil", _smallFoil);
}

void ToiletPaperPackObject::Interact(InteractionActionType action) {
    // The pack stays the target for a moment after it is taken.
    if (action != InteractionActionType::Take || !_collider->IsActiveAndEnabled()) return;
    HandleToiletPaperTake();
    ReportInteraction(action);
}

void ToiletPaperPackObject::PrepareToiletPaperPack(int papersCount) {
    _collider->SetEnabled(true);
    _papersCount = papersCount;
    _bigFoil->SetActive(papersCount > SmallFoilRolls);
    _smallFoil->SetActive(papersCount <= SmallFoilRolls);
    // With 3 papers the nodes at indexes 0 to 2 show and the rest hide; a count beyond the list
    // shows them all.
    for (int index = 0; const Ref<Node>& roll : _toiletPapers) roll->SetActive(index++ < papersCount);
    GetNode().SetActive(true);
    // An earlier take left the node where the player stood.
    GetNode().SetLocalPosition(_baseObjectPos);
}

void ToiletPaperPackObject::PutAway() {
    KillTweens(GetNode());
    GetNode().SetActive(false);
}

void ToiletPaperPackObject::HandleToiletPaperTake() {
    // Interact ignores the pack from here on, so it pays once for each preparation.
    _collider->SetEnabled(false);
    PlaySound(SoundType::PaperGet, true, false);
    _policemanNpc->Trade().PayForPack(_papersCount);
    if (_papersCount >= EveryPennyCountsRolls) UnlockAchievement(AchievementType::EveryPennyCounts);
    TweenPosition(GetNode(), Player().Position(), FlightSeconds).OnComplete(this, [this] {
        GameAdsSystem::Instance()->ShowInterstitial();
        _policemanNpc->ChangePolicemanState(PolicemanState::Departuring);
    });
}

} // namespace underbunk
