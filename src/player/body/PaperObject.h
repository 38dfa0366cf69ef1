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
    /// The action runs exactly once, whatever the amount: when the stack is down again, or sooner
    /// if another payment cuts this one short.
    void PlayPaperAnimation(std::function<void()> actionAfterAnimFinish, Vec3 targetPos, int papersAmount);
    /// Shows the first rolls in their places on the stack.
    void HandlePapersVisibility(int papersCount);

private:
    void Start() override;

    Routine ThrowPapers(Vec3 targetPos, int papersAmount);
    void ThrowPaper(Node& paper, Vec3 targetPos);
    void LowerStack();
    void FinishPayment();

    std::vector<Ref<Node>> _paperObjects;
    std::vector<Vec3> _paperBasePositions;
    float _restHeight = 0;
    std::function<void()> _actionAfterAnimFinish;
    bool _isAnimPlaying = false;
};

} // namespace underbunk
