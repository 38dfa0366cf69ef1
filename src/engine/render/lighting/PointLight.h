#pragma once

#include "engine/base/Color.h"
#include "engine/render/Listed.h"
#include "engine/render/MeshRenderer.h"

namespace underbunk {

/// A lamp that fades to nothing at its range, and casts no shadow. Where material number "bulbMaterial"
/// of the renderer "bulb" (material 1 of its parent's, unless given) is one that can glow, the light
/// follows it: out without "_EMISSION", and dimmed with its colour.
class PointLight final : public Listed<PointLight> {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    /// 1 to 2 lights a room.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }

    /// The intensity as far as the bulb lets it shine.
    float ShownIntensity() const;

private:
    Color _color;
    float _intensity = 1;
    float _range = 5;
    Ref<MeshRenderer> _bulb;
    int _bulbMaterial = 1;
};

} // namespace underbunk
