/*
 * Raises and lowers the hands and plays the tipping out of their dirt. Two flags tell other
 * objects what the hands are doing: they count as shown as soon as they start to rise, and as
 * animating from the start of a drop until its follow-up action has run.
 */
#include "player/dirt/PlayerHands.h"

namespace underbunk {
namespace {

constexpr float HandsSlideTime = 0.25f;
constexpr Vec3 RightHandTipped{0, 0, 80};
constexpr float TipTime = 0.75f;
constexpr float LumpDrop = 0.06f;
constexpr float LumpDropTime = 0.5f;
constexpr float LumpShrinkTime = 0.25f;

} // namespace

void PlayerHands::Describe(Fields& fields) {
    fields.Required("handsParent", _handsParent);
    fields.Required("rightHandTransform", _rightHandTransform);
    fields.Required("leftHandTransform", _leftHandTransform);
    fields.Required("sandObjectTransform", _sandObjectTransform);
    fields.Required("handsShownPos", _handsShownPos);
    fields.Required("handsHiddenPos", _handsHiddenPos);
    fields.Optional("baseRightHandRot", _baseRightHandRot);
    fields.Optional("baseLeftHandRot", _baseLeftHandRot);
    fields.Required("baseSandPos", _baseSandPos);
    fields.Optional("baseSandScale", _baseSandScale);
}

void PlayerHands::HandleHandsVisibility(bool areHandsShown) {
    KillTweens(*_handsParent);
    TweenLocalPosition(*_handsParent, areHandsShown ? _handsShownPos : _handsHiddenPos, HandsSlideTime)
        .ThenKillTweens();
    // Set at once and not when the slide ends, so callers see the new state immediately.
    _areHandsShown = areHandsShown;
    if (!areHandsShown) return;

    // A drop leaves the hands tipped and the lump shrunk to nothing, so each showing restores the
    // pose and the lump.
    _rightHandTransform->SetLocalEulerAngles(_baseRightHandRot);
    _leftHandTransform->SetLocalEulerAngles(_baseLeftHandRot);
    _sandObjectTransform->SetLocalPosition(_baseSandPos);
    _sandObjectTransform->SetLocalScale(_baseSandScale);
}

void PlayerHands::PlayDirtDropAnimation(std::function<void()> actionAfterAnimationCompleted) {
    // Cleared before the tipping starts, so the same dirt cannot be flushed twice.
    _areHandsShown = false;
    _isAnimationPlaying = true;

    KillTweens(*_rightHandTransform);
    TweenLocalRotation(*_rightHandTransform, RightHandTipped, TipTime).ThenKillTweens();

    KillTweens(*_leftHandTransform);
    // The left hand mirrors the right and takes equally long; its completion ends the whole drop.
    TweenLocalRotation(*_leftHandTransform, -RightHandTipped, TipTime)
        .ThenKillTweens()
        .OnComplete(this, [this, after = std::move(actionAfterAnimationCompleted)] {
            HandleHandsVisibility(false);
            // Runs after the hands have been told to lower, but while IsAnimationPlaying() is
            // still true.
            if (after) after();
            _isAnimationPlaying = false;
        });

    Node& lump = *_sandObjectTransform;
    KillTweens(lump);
    TweenLocalPositionY(lump, lump.LocalPosition().y - LumpDrop, LumpDropTime);
    // The lump vanishes after 0.25, halfway through its fall and well before the hands finish
    // tipping at 0.75.
    TweenScale(lump, 0, LumpShrinkTime).ThenKillTweens();
}

} // namespace underbunk
