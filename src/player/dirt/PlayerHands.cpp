#include "player/dirt/PlayerHands.h"

namespace underbunk {
namespace {

constexpr float HandsSlideTime = 0.25f;

} // namespace

void PlayerHands::Describe(Fields& fields) {
    fields.Required("handsParent", _handsParent);
    fields.Required("handsShownPos", _handsShownPos);
    fields.Required("handsHiddenPos", _handsHiddenPos);
}

void PlayerHands::HandleHandsVisibility(bool areHandsShown) {
    KillTweens(*_handsParent);
    TweenLocalPosition(*_handsParent, areHandsShown ? _handsShownPos : _handsHiddenPos, HandsSlideTime).ThenKillTweens();
    _areHandsShown = areHandsShown;
}

} // namespace underbunk
