#pragma once

#include "engine/Scripting.h"
#include "engine/gui/canvas/Canvas.h"

namespace underbunk {

/// Tells the world's touches whether the canvas of its node is in their way.
class CanvasHitHandler final : public Component {
public:
    /// Nodes on the layer ClickHandlerIgnoredUI let a touch through.
    bool IsClickBlockedByUI(Vec2 clickPos) const;

private:
    void Awake() override { _raycaster = GetNode().GetComponent<Canvas>(); }

    Ref<Canvas> _raycaster;
};

} // namespace underbunk
