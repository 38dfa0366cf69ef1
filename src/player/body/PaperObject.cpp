/*
 * Plays a payment as a chain of tweens: the stack rises, ThrowPapers sends its rolls off one by
 * one, and the landings lower the stack and run the caller's action. Input is switched off at the
 * start and comes back after the last throw, before the last rolls land. The base positions taken
 * in Start let each payment begin with the rolls in the same places.
 */
#include "player/body/PaperObject.h"

#include "core/audio/AudioManager.h"
#include "player/input/PlayerInputSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace underbunk {
namespace {

constexpr int MostRollsShown = 11;

constexpr float StackRise = 1;
constexpr float StackMoveTime = 0.25f;
constexpr float StackLingerTime = 0.2f;

constexpr float ThrowInterval = 0.2f;
constexpr float FlightTime = 0.5f;
constexpr float FlightHeight = 0.2f;
constexpr float FlightScale = 0.8f;
constexpr float ShrinkTime = 0.1f;
constexpr float VanishDelay = 0.3f;
constexpr float SpinTime = 0.4f;

// An amount of 15 shows 11 rolls, and a negative one shows none.
std::size_t RollsShownFor(int amount) { return static_cast<std::size_t>(std::clamp(amount, 0, MostRollsShown)); }

} // namespace

void PaperObject::Describe(Fields& fields) {
    fields.Required("paperObjects", _paperObjects);
    // The loops index up to the cap without looking at the list's size.
    if (_paperObjects.size() < MostRollsShown) fields.Fail(fmt::format("the stack needs {} rolls", MostRollsShown));
}

void PaperObject::Start() {
    for (const Ref<Node>& paper : _paperObjects) _paperBasePositions.push_back(paper->LocalPosition());
}

void PaperObject::HandlePapersVisibility(int papersCount) {
    for (std::size_t index = 0; index < RollsShownFor(papersCount); ++index) {
        Node& paper = *_paperObjects[index];
        // A flight leaves its roll displaced, turned, shrunk to nothing and inactive, so all four
        // are put back.
        paper.SetLocalPosition(_paperBasePositions.at(index));
        paper.SetLocalScale(1);
        paper.SetLocalRotation({});
        paper.SetActive(true);
    }
}

void PaperObject::PlayPaperAnimation(std::function<void()> actionAfterAnimFinish, Vec3 targetPos, int papersAmount) {
    PlayerInputSystem::Instance()->HandleInputs(false);
    _isAnimPlaying = true;
    HandlePapersVisibility(papersAmount);
    KillTweens(GetNode());
    TweenLocalPositionY(GetNode(), GetNode().LocalPosition().y + StackRise, StackMoveTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, after = std::move(actionAfterAnimFinish), targetPos, papersAmount] {
            ThrowPapers(after, targetPos, papersAmount);
        });
}

Routine PaperObject::ThrowPapers(std::function<void()> after, Vec3 targetPos, int papersAmount) {
    // Shared, because the last rolls land after this routine has ended. With 5 rolls the throws
    // fall at 0.2 to 1.0 s and each flight takes 0.5 s: the landings at 0.7 and 0.9 find false,
    // those at 1.1, 1.3 and 1.5 find true.
    const auto isAllThrown = std::make_shared<bool>(false);
    for (std::size_t index = 0; index < RollsShownFor(papersAmount); ++index) {
        co_await Seconds{ThrowInterval};
        ThrowPaper(*_paperObjects[index], targetPos, [this, after, isAllThrown] {
            if (*isAllThrown) LowerStack(after);
        });
    }
    *isAllThrown = true;
    PlayerInputSystem::Instance()->HandleInputs(true);
    _isAnimPlaying = false;
}

void PaperObject::ThrowPaper(Node& paper, Vec3 targetPos, std::function<void()> onLanded) {
    TweenScale(paper, FlightScale, ShrinkTime).SetEase(Ease::Linear);
    TweenLocalRotationBy(paper, {0, 0, Random::Range(-180.0f, 180.0f)}, SpinTime).SetEase(Ease::Linear);
    // The roll has shrunk away at 0.4 s, before the jump ends at 0.5.
    TweenScale(paper, 0, ShrinkTime).SetDelay(VanishDelay).SetEase(Ease::Linear);
    PlaySound(SoundType::PaperThrow, true, true);
    TweenJump(paper, targetPos, FlightHeight, FlightTime)
        .SetEase(Ease::Linear)
        .ThenKillTweens()
        .OnComplete(this, [landed = Ref(&paper), onLanded = std::move(onLanded)] {
            landed->SetActive(false);
            onLanded();
        });
}

// Every roll that lands after the last throw lowers the stack; the first lowering to end cancels
// the others, so that the stack ends where it started and the payment completes once.
void PaperObject::LowerStack(std::function<void()> after) {
    TweenLocalPositionY(GetNode(), GetNode().LocalPosition().y - StackRise, StackMoveTime)
        .SetDelay(StackLingerTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, after = std::move(after)] {
            // An empty action is allowed.
            if (after) after();
            KillTweens(GetNode());
        });
}

} // namespace underbunk
