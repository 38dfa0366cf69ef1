/*
 * Does the housework of the cell: floor, carpet, finds, dirt, breakfast and bed. Most actions go
 * through UseInCell, which first gets him out of the tunnel and sees to the dirt he carries, so
 * the action asked for may have to wait for a later call. The functions read the state of the game
 * afresh and keep nothing between calls.
 */
#include "playthrough/chores/Cell.h"

#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "player/dirt/ToiletObject.h"
#include "player/energy/EnergyHandler.h"
#include "player/food/FoodObject.h"
#include "playthrough/chores/Glance.h"
#include "playthrough/chores/Tunnel.h"
#include "world/cell/LetterObject.h"

namespace underbunk {
namespace {

constexpr Vec3 BeforeTheCarpet{0.3f, 0, -1.6f};
constexpr float CarpetClearance = 1.2f;

void MoveCarpet(Thumbs& thumbs, Action action) {
    if (Glance::IsInTunnel()) return LeaveTunnel(thumbs);
    if (Player().IsStoolModeActive()) return thumbs.Use("Stool", Action::Put);
    // Near the middle of the floor he would be standing in the carpet's way. BeforeTheCarpet is
    // about 1.63 from the origin, beyond the clearance of 1.2, so he doesn't step aside twice.
    if (glm::length(TestPlayer::Feet()) < CarpetClearance) thumbs.WalkTo(BeforeTheCarpet);
    thumbs.Use("Carpet", action);
}

void FlushDirt(Thumbs& thumbs) {
    const Ref<ToiletObject> toilet = Prison().GetCurrentToilet();
    if (Player().GetPlayerHands()->IsAnimationPlaying()) return;
    if (toilet->IsClogged()) return UseInCell(thumbs, toilet->GetNode().Name(), Action::Unclog);
    if (Glance::CarriesDirt()) return UseInCell(thumbs, toilet->GetNode().Name(), Action::Flush);
    // With the toilet clear and no dirt in his hands, he fetches the next load from the mound.
    UseInCell(thumbs, Prison().GetDirtMoundObject()->GetNode().Name(), Action::Take);
}

} // namespace

void UseInCell(Thumbs& thumbs, std::string_view object, Action action) {
    if (Glance::IsInTunnel()) return LeaveTunnel(thumbs);
    // Flush is let through because it is the action that empties his hands.
    if (Glance::CarriesDirt() && action != Action::Flush) return FlushDirt(thumbs);
    thumbs.Use(object, action);
}

void OpenFloor(Thumbs& thumbs) {
    if (!Glance::IsCarpetRolledUp()) return MoveCarpet(thumbs, Action::RollCarpet);
    // WholeTile is dereferenced, so there must be an unbroken tile left when he gets here with the
    // stool.
    if (Player().IsStoolModeActive()) return thumbs.Use(*Glance::WholeTile(), Action::Destroy);
    // Unless the tutorial allows both at once, the tool goes under the bed before he takes the
    // stool.
    if (!Glance::IsToolHidden() && !Tutorial::AllowsStoolWithToolInHand())
        return UseInCell(thumbs, "Bed", Action::HideTool);
    UseInCell(thumbs, "Stool", Action::Take);
}

void LayFindsOnTable(Thumbs& thumbs) {
    UseInCell(thumbs, "Table", Action::PutItem);
    while (Glance::CarriesFinds() && TestPlayer::IsOffered(Action::PutItem)) thumbs.Press(Action::PutItem);
}

void TidyUp(Thumbs& thumbs) {
    if (Glance::CarriesFinds()) return LayFindsOnTable(thumbs);
    if (!Glance::IsToolHidden()) return UseInCell(thumbs, "Bed", Action::HideTool);
    if (Glance::IsDirtPiledUp() || Glance::CarriesDirt()) return FlushDirt(thumbs);
    if (Glance::IsCarpetRolledUp()) MoveCarpet(thumbs, Action::UnrollCarpet);
}

float SecondsToTidyUp() {
    constexpr float AllButTheDirt = 28;
    constexpr float PerLevelOfDirt = 1.5f;
    // A mound at level 10 makes 28 + 15 = 43 seconds. WantsTheGuard stops the digging when less
    // than this is left.
    return AllButTheDirt +
           PerLevelOfDirt * static_cast<float>(Prison().GetDirtMoundObject()->GetDirtMoundMaxLevelPosition());
}

bool EnjoyBreakfast(Thumbs& thumbs) {
    if (Player().IsStoolModeActive()) return false;
    const Ref<LetterObject> letter = Prison().GetPlayerCellLetter();
    if (letter->CanBeInteracted()) {
        thumbs.Use(letter->GetNode(), Action::Read);
        return true;
    }
    // With a base of 100 he eats below 70. The soup isn't even looked for while he has more.
    const bool isHungry = Glance::Energy() < Player().GetEnergyHandler()->GetBaseEnergyValue(false) * 0.7f;
    const Ref<FoodObject> soup = isHungry ? Scenes::FindComponent<FoodObject>() : nullptr;
    if (soup) thumbs.Use(soup->GetNode(), Action::Eat);
    return static_cast<bool>(soup);
}

void Sleep(Thumbs& thumbs) { UseInCell(thumbs, "Bed", Action::Sleep); }

} // namespace underbunk
