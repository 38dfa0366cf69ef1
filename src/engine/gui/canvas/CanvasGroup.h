#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace underbunk {

/// Fades, locks or makes untouchable its node and all under it.
class CanvasGroup final : public Component {
public:
    /// False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const Node& node);

    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    bool BlocksRays() const { return _blocksRays; }
    void SetBlocksRays(bool blocksRays) { _blocksRays = blocksRays; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRays = true;
};

Tween& TweenAlpha(CanvasGroup& group, float to, float duration);

} // namespace underbunk
