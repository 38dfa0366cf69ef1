#pragma once

#include "engine/base/Screen.h"
#include "engine/gui/layout/Layout.h"
#include "support/EngineTest.h"

namespace underbunk {

/// A canvas on a screen of 1280 by 720, where a canvas unit is a pixel.
class GuiTest : public EngineTest {
protected:
    /// Takes the JSON of the canvas's children.
    Node& BuildCanvas(std::string_view children) {
        return Build(
            fmt::format(R"({{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [{}]}})", children));
    }

    static Node& Named(std::string_view name) { return *Scenes::Find(name); }
    static Vec2 CenterOf(std::string_view name) { return Layout::ScreenArea(Named(name)).Center(); }

    /// Left, bottom, width and height, to the nearest pixel.
    static std::array<int, 4> PixelsOf(std::string_view name) {
        const Area area = Layout::ScreenArea(Named(name));
        const glm::ivec4 rounded = glm::round(Vec4(area.min, area.Size()));
        return {rounded.x, rounded.y, rounded.z, rounded.w};
    }
};

} // namespace underbunk
