#pragma once

#include "engine/gui/layout/Area.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <optional>

namespace underbunk {

/// One side's length. In content a number of canvas units, "40%", "fill" or "fit".
struct Extent {
    enum class Kind : std::uint8_t {
        Auto, ///< Fit in a LayoutGroup, Fill elsewhere.
        Units,
        Percent,
        Fill,
        Fit,
    };

    Kind kind = Kind::Auto;
    float value = 0;
};

/// How a node's rectangle follows from its parent's.
struct RectRules {
    Anchor anchor;               ///< The point of the parent that it hangs on.
    std::optional<Anchor> align; ///< Its own point that lies there; the same as the anchor unless given.
    Anchor pivot;                ///< What the node turns and scales about, and the origin of its local points.
    Vec2 offset;
    std::array<Extent, 2> size;
    Vec2 minSize;
    Vec2 maxSize{1e6f};
    Edges margin;
    bool keepsToSafeArea = false; ///< For a child of something that fills the screen.
    bool isFloating = false;      ///< Takes no part in the parent's LayoutGroup.
    bool clipsChildren = false;
};

/// Places a node under a canvas. The node's own local position (in canvas units), rotation and scale
/// apply on top, so node tweens work on it. A node without a Rect fills its parent.
class Rect final : public Component {
public:
    void Describe(Fields& fields) override;

    const RectRules& Rules() const { return _rules; }
    RectRules& Rules() { return _rules; }
    void SetSize(Vec2 units);

private:
    RectRules _rules;
};

} // namespace underbunk
