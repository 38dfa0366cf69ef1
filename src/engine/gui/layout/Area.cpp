/*
 * Computes the box round a transformed area, and reads edges and anchors from their short forms in
 * content.
 */
#include "engine/gui/layout/Area.h"

#include <algorithm>
#include <array>
#include <utility>

namespace underbunk {

Area Area::Transformed(const Mat4& matrix) const {
    const Vec2 half = Size() * 0.5f;
    // Adds up how far each half side reaches along x and y. A 4 by 2 area turned by 90 degrees
    // reaches 1 and 2, so its box is 2 by 4.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return Around(matrix * Vec4(Center(), 0, 1), reach * 2.0f);
}

void Read(const ContentValue& source, Edges& edges) {
    if (source.Raw().size() == 4) {
        const auto sides = source.As<Vec4>();
        // The order is left, top, right, bottom: 1, 2, 3, 4 gives low (1, 4) and high (3, 2).
        edges = {{sides.x, sides.w}, {sides.z, sides.y}};
    } else {
        edges.low = edges.high = source.As<Vec2>();
    }
}

void Read(const ContentValue& source, Anchor& anchor) {
    if (!source.Raw().is_string()) {
        Read(source, anchor.fraction);
        return;
    }
    constexpr std::array<std::string_view, 9> Names{"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                                                    "Right",      "TopLeft", "Top",         "TopRight"};
    const auto name = source.As<std::string>();
    const auto index = std::ranges::find(Names, name) - Names.begin();
    if (index == std::ssize(Names)) source.Fail("\"" + name + "\" is no anchor");
    // The order of Names carries the meaning, three to a row from the bottom: "Right" is 5, so
    // column 2 and row 1 give (1, 0.5).
    anchor.fraction = Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace underbunk
