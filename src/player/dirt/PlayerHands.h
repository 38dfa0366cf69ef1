#pragma once

#include "engine/Scripting.h"

#include <functional>

namespace underbunk {

/// The two hands that carry dirt from the pile to the toilet.
class PlayerHands final : public Component {
public:
    void Describe(Fields& fields) override;

    /// They are up, and full of dirt.
    bool AreHandsShown() const { return _areHandsShown; }
    /// They are tipping the dirt out, and no longer count as shown.
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }

    void HandleHandsVisibility(bool areHandsShown);
    /// Tips the dirt out and lowers the hands. An action that captures `this` goes through WhileAlive.
    void PlayDirtDropAnimation(std::function<void()> actionAfterAnimationCompleted);

private:
    Ref<Node> _handsParent;
    Ref<Node> _rightHandTransform;
    Ref<Node> _leftHandTransform;
    Ref<Node> _sandObjectTransform;
    Vec3 _handsShownPos;
    Vec3 _handsHiddenPos;
    Vec3 _baseRightHandRot;
    Vec3 _baseLeftHandRot;
    Vec3 _baseSandPos;
    Vec3 _baseSandScale{1};

    bool _areHandsShown = false;
    bool _isAnimationPlaying = false;
};

} // namespace underbunk
