#pragma once

#include "engine/gui/layout/Rect.h"
#include "engine/scene/Node.h"

#include <vector>

namespace underbunk {

/// The rectangle that a child gets, in its parent's units and before its own pose.
struct ChildArea {
    Node* node = nullptr;
    const RectRules* rules = nullptr;
    Area area;
};

/// Shares out the parent's area among its active children, in their order. `evenIfInactive` is given
/// the place that it would have.
std::vector<ChildArea> ArrangeChildren(const Node& parent, const Area& area, const Node* evenIfInactive = nullptr);

} // namespace underbunk
