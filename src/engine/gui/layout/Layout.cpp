/*
 * Turns arranged areas into placements: a matrix to the canvas, a clip, an alpha and whether rays
 * are blocked, passed down from parent to child. PlaceAll walks down from a root and collects the
 * tree, while Place climbs from one node to its nearest canvas and arranges the siblings at each
 * level on the way back. Both go through PlaceChild, so they follow the same rules.
 */
#include "engine/gui/layout/Layout.h"

#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/canvas/WorldCanvas.h"
#include "engine/gui/layout/Arrangement.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace underbunk {
namespace {

bool IsCollapsed(const Placement& placement) {
    return std::abs(glm::determinant(glm::mat2(placement.toCanvas))) < 1e-9f;
}

// Alpha multiplies down the tree, so 0.5 inside 0.5 gives 0.25, and once rays are let through no
// node below can block them again.
Placement WithOwnGroup(Placement placement) {
    if (const Ref<CanvasGroup> group = placement.node->GetComponent<CanvasGroup>()) {
        placement.alpha *= std::clamp(group->Alpha(), 0.0f, 1.0f);
        placement.blocksRays = placement.blocksRays && group->BlocksRays();
    }
    return placement;
}

Placement PlaceChild(const Placement& parent, const ChildArea& child) {
    const Node& node = *child.node;
    const Vec2 pivot = child.area.PointAt(child.rules->pivot.fraction);
    const Mat4 moved = glm::translate(parent.toCanvas, Vec3(pivot, 0) + node.LocalPosition());

    Placement placement = parent;
    placement.node = child.node;
    // Moving the origin to the pivot makes the node turn and scale about it: an area from 100 to
    // 300 with its pivot in the middle becomes -100 to 100.
    placement.area = {child.area.min - pivot, child.area.max - pivot};
    placement.toCanvas = glm::scale(moved * glm::mat4_cast(node.LocalRotation()), node.LocalScale());
    if (child.rules->clipsChildren) {
        const Area own = placement.area.Transformed(placement.toCanvas);
        placement.clip = parent.clip ? parent.clip->Intersection(own) : own;
    }
    return WithOwnGroup(placement);
}

void PlaceTree(const Placement& placement, std::vector<Placement>& placements) {
    if (IsCollapsed(placement)) return;
    // A parent goes in before its children and earlier siblings before later ones, which gives the
    // back to front order.
    placements.push_back(placement);
    for (const ChildArea& child : ArrangeChildren(*placement.node, placement.area)) {
        PlaceTree(PlaceChild(placement, child), placements);
    }
}

} // namespace

std::optional<Vec2> Placement::ToLocal(Vec2 canvasPoint) const {
    if (IsCollapsed(*this)) return std::nullopt;
    return glm::inverse(glm::mat2(toCanvas)) * (canvasPoint - Vec2(toCanvas[3]));
}

std::vector<Placement> Layout::PlaceAll(const Placement& root) {
    std::vector<Placement> placements;
    PlaceTree(WithOwnGroup(root), placements);
    return placements;
}

Placement Layout::Place(Node& node) {
    if (const Ref<Canvas> canvas = node.GetComponent<Canvas>()) return WithOwnGroup(canvas->RootPlacement());
    if (const Ref<WorldCanvas> canvas = node.GetComponent<WorldCanvas>()) return WithOwnGroup(canvas->RootPlacement());
    if (!node.Parent()) throw std::logic_error("A node of " + node.Name() + " is under no canvas");

    const Placement parent = Place(*node.Parent());
    // Naming the node keeps it in the list even when it is inactive; dereferencing the result of
    // the find below relies on that.
    const std::vector<ChildArea> siblings = ArrangeChildren(*parent.node, parent.area, &node);
    return PlaceChild(parent, *std::ranges::find(siblings, &node, &ChildArea::node));
}

Vec2 Layout::SizeOf(Node& node) { return Place(node).area.Size(); }

Area Layout::ScreenArea(Node& node) {
    const Placement placement = Place(node);
    return placement.area.Transformed(placement.toCanvas);
}

Vec2 Layout::ScreenToLocal(Node& node, Vec2 screenPoint) { return Place(node).ToLocal(screenPoint).value_or(Vec2()); }

} // namespace underbunk
