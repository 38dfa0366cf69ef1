#pragma once

#include "engine/gui/layout/Area.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

namespace underbunk {

/// Where a node lies on its canvas, and what it inherits from the nodes above it.
struct Placement {
    Node* node = nullptr;
    Area area;                ///< In the node's own units, round its pivot.
    Mat4 toCanvas;            ///< From there to the canvas, which on a screen canvas means to pixels.
    std::optional<Area> clip; ///< On the canvas.
    float alpha = 1;
    bool blocksRays = true;

    /// The point in the node's own units; absent while the node is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 canvasPoint) const;
};

/// Layout is worked out whenever it is asked for and is never stored: every answer is up to date,
/// nothing has to be rebuilt, and a frame that neither draws nor is touched pays nothing.
namespace Layout {

/// The root and the active nodes under it, back to front, without those scaled to nothing.
std::vector<Placement> PlaceAll(const Placement& root);

/// These four throw for a node that is under no canvas.
Placement Place(Node& node);
/// In canvas units, before the node's scale.
Vec2 SizeOf(Node& node);
/// In pixels from the bottom left corner of the screen.
Area ScreenArea(Node& node);
/// In canvas units from the node's pivot: the local position that puts a centred child there.
Vec2 ScreenToLocal(Node& node, Vec2 screenPoint);

} // namespace Layout

} // namespace underbunk
