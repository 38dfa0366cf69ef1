#pragma once

#include "engine/io/Fields.h"
#include "engine/render/Listed.h"

namespace underbunk {

/// The sun, shining along its node's +Z. No roof stops it: it is the key light indoors too, and it
/// scales and tints the ambient light. Of several, the first one counts.
class DirectionalLight final : public Listed<DirectionalLight> {
public:
    void Describe(Fields& fields) override {
        fields.Optional("intensity", _intensity);
        fields.Optional("colorTemperature", _colorTemperature);
    }

    /// 2.5 is full day and 0.5 night.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Kelvin: 5500 is a warm day, 6500 white and 15000 a blue night.
    float ColorTemperature() const { return _colorTemperature; }
    void SetColorTemperature(float kelvin) { _colorTemperature = kelvin; }

private:
    float _intensity = 2.5f;
    float _colorTemperature = 5500;
};

} // namespace underbunk
