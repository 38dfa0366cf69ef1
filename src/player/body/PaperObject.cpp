#include "player/body/PaperObject.h"

#include "core/audio/AudioManager.h"
#include "player/input/PlayerInputSystem.h"

#include <algorithm>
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

std::size_t RollsShownFor(int amount) { return static_cast<std::size_t>(std::clamp(amount, 0, MostRollsShown)); }

} // namespace

void PaperObject::Describe(Fields& fields) {
    fields.Required("paperObjects", _paperObjects);
    if (_paperObjects.size() < MostRollsShown) fields.Fail(fmt::format("the stack needs {} rolls", MostRollsShown));
}

void PaperObject::Start() {
    _restHeight = GetNode().LocalPosition().y;
    for (const Ref<Node>& paper : _paperObjects) _paperBasePositions.push_back(paper->LocalPosition());
}

void PaperObject::HandlePapersVisibility(int papersCount) {
    for (std::size_t index = 0; index < RollsShownFor(papersCount); ++index) {
        Node& paper = *_paperObjects[index];
        KillTweens(paper);
        paper.SetLocalPosition(_paperBasePositions.at(index));
        paper.SetLocalScale(1);
        paper.SetLocalRotation({});
        paper.SetActive(true);
    }
}

void PaperObject::PlayPaperAnimation(std::function<void()> actionAfterAnimFinish, Vec3 targetPos, int papersAmount) {
    FinishPayment();
    _actionAfterAnimFinish = std::move(actionAfterAnimFinish);
    PlayerInputSystem::Instance()->HandleInputs(false);
    _isAnimPlaying = true;
    HandlePapersVisibility(papersAmount);
    TweenLocalPositionY(GetNode(), _restHeight + StackRise, StackMoveTime).SetEase(Ease::Linear);
    ThrowPapers(targetPos, papersAmount);
}

Routine PaperObject::ThrowPapers(Vec3 targetPos, int papersAmount) {
    co_await Seconds{StackMoveTime};
    for (std::size_t index = 0; index < RollsShownFor(papersAmount); ++index) {
        co_await Seconds{ThrowInterval};
        ThrowPaper(*_paperObjects[index], targetPos);
    }
    PlayerInputSystem::Instance()->HandleInputs(true);
    _isAnimPlaying = false;
    if (papersAmount <= 0) LowerStack();
}

void PaperObject::ThrowPaper(Node& paper, Vec3 targetPos) {
    TweenScale(paper, FlightScale, ShrinkTime).SetEase(Ease::Linear);
    TweenLocalRotationBy(paper, {0, 0, Random::Range(-180.0f, 180.0f)}, SpinTime).SetEase(Ease::Linear);
    TweenScale(paper, 0, ShrinkTime).SetDelay(VanishDelay).SetEase(Ease::Linear);
    PlaySound(SoundType::PaperThrow, true, true);
    TweenJump(paper, targetPos, FlightHeight, FlightTime)
        .SetEase(Ease::Linear)
        .ThenKillTweens()
        .OnComplete(this, [this, landed = Ref(&paper)] {
            landed->SetActive(false);
            if (!_isAnimPlaying && !IsTweening(GetNode())) LowerStack();
        });
}

void PaperObject::LowerStack() {
    TweenLocalPositionY(GetNode(), _restHeight, StackMoveTime)
        .SetDelay(StackLingerTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { FinishPayment(); });
}

void PaperObject::FinishPayment() {
    StopAllRoutines();
    KillTweens(GetNode());
    if (const std::function<void()> action = std::exchange(_actionAfterAnimFinish, nullptr)) action();
}

} // namespace underbunk
