#pragma once

#include "engine/base/Color.h"
#include "engine/io/Fields.h"
#include "engine/render/Listed.h"

namespace underbunk {

/// A line round the silhouette of all renderers on and under its node, seen through whatever stands
/// before it. Where several reach one renderer, the newest shows.
class Outline final : public Listed<Outline> {
public:
    Outline() = default;
    Outline(Color color, float width) : _color(color), _width(width) {}

    void Describe(Fields& fields) override {
        fields.Optional("color", _color);
        fields.Optional("width", _width);
    }

    Color GetColor() const { return _color; }
    /// A width of 7 is about a two-hundredth of the screen's height.
    float Width() const { return _width; }

private:
    Color _color;
    float _width = 7;
};

} // namespace underbunk
