#pragma once

#include "engine/Scripting.h"

#include <functional>
#include <vector>

namespace underbunk {

/// The stack of rolls that rises into view and flies to the seller. It only shows a payment: the
/// buyer takes the currency.
class PaperObject final : public Component {
public:
    void Describe(Fields& fields) override;

    /// True until the last roll has left the hand; the player cannot move meanwhile.
    bool IsAnimPlaying() const { return _isAnimPlaying; }
    /// The action runs once, when the stack is down again. Nothing is thrown for an amount of 0 or
    /// less, and then the stack stays up and the action never runs. A payment that begins while the
    /// stack of the one before is going down cancels that one's action.
    void PlayPaperAnimation(std::function<void()> actionAfterAnimFinish, Vec3 targetPos, int papersAmount);
    /// Shows the first rolls in their places on the stack.
    void HandlePapersVisibility(int papersCount);

private:
    void Start() override;

    Routine ThrowPapers(std::function<void()> after, Vec3 targetPos, int papersAmount);
    void ThrowPaper(Node& paper, Vec3 targetPos, std::function<void()> onLanded);
    void LowerStack(std::function<void()> after);

    std::vector<Ref<Node>> _paperObjects;
    std::vector<Vec3> _paperBasePositions;
    bool _isAnimPlaying = false;
};

} // namespace underbunk
