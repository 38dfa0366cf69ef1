/*
 * Casts a point against the canvas and reports it blocked if at least one hit lies outside the
 * ignored layer; no hits means not blocked.
 */
#include "ui/widgets/CanvasHitHandler.h"

#include <algorithm>

namespace underbunk {

bool CanvasHitHandler::IsClickBlockedByUI(Vec2 clickPos) const {
    const int ignoredLayer = LayerByName("ClickHandlerIgnoredUI");
    return std::ranges::any_of(_raycaster->Raycast(clickPos),
                               [ignoredLayer](const Ref<Node>& hit) { return hit->Layer() != ignoredLayer; });
}

} // namespace underbunk
