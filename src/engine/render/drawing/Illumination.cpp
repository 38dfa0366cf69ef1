/*
 * Collects the frame's sun and lamps once and hands them to programs as uniforms. The constructor
 * reads the live lights and sorts the lamps by distance from the eye; SetLamps relies on that
 * order when it picks a few for each draw.
 */
#include "engine/render/drawing/Illumination.h"

#include "engine/render/LinearColor.h"
#include "engine/render/lighting/DirectionalLight.h"
#include "engine/render/lighting/PointLight.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::size_t MaxLampsOfADraw = 6;

/// The colour of a glowing body by Wien's law, white at 6500 K and as bright as white.
Vec3 ColorOfTemperature(float kelvin) {
    constexpr Vec3 WavelengthsInMicrons{0.61f, 0.55f, 0.465f};
    constexpr float RadiationConstant = 14388;
    constexpr Vec3 Luminance{0.2126f, 0.7152f, 0.0722f};
    // At 6500 K the exponent is 0 and the colour white. At 3250 K red comes out about three times
    // as strong as blue. The floor of 1000 also keeps a temperature of 0 from dividing.
    const Vec3 color =
        glm::exp(RadiationConstant / WavelengthsInMicrons * (1 / 6500.0f - 1 / std::max(kelvin, 1000.0f)));
    return color / glm::dot(color, Luminance);
}

} // namespace

Illumination::Illumination(Vec3 eye) {
    if (!DirectionalLight::AllLive().empty()) {
        const DirectionalLight& sun = *DirectionalLight::AllLive().front();
        _sunDirection = sun.GetNode().Forward();
        _sunLight = ColorOfTemperature(sun.ColorTemperature()) * sun.Intensity();
    }
    for (const PointLight* lamp : PointLight::AllLive()) {
        const float intensity = lamp->ShownIntensity();
        // Dark lamps are dropped here so that they take up none of a draw's places.
        if (intensity > 0)
            _lamps.push_back({lamp->GetNode().Position(), lamp->Range(), ToLinear(lamp->GetColor()) * intensity});
    }
    std::ranges::sort(_lamps, {}, [eye](const Lamp& lamp) { return glm::distance(lamp.position, eye); });
}

void Illumination::SetSun(const gl::Program& program) const {
    program.Set("u_SunDirection", _sunDirection);
    program.Set("u_SunLight", _sunLight);
}

void Illumination::SetLamps(const gl::Program& program, const Bounds& bounds) const {
    std::vector<Vec4> places;
    std::vector<Vec4> lights;
    for (const Lamp& lamp : _lamps) {
        // The clamp finds the box's point nearest to the lamp, which is the lamp itself when it is
        // inside. A lamp 2 away with a range of 2 is out, and so is any with a range of 0, which
        // protects the division below.
        if (glm::distance(lamp.position, glm::clamp(lamp.position, bounds.Min(), bounds.Max())) >= lamp.range) continue;
        places.emplace_back(lamp.position, 1 / (lamp.range * lamp.range));
        lights.emplace_back(lamp.light, 0);
        if (places.size() == MaxLampsOfADraw) break;
    }
    program.Set("u_LampCount", static_cast<int>(places.size()));
    program.Set("u_LampPlaces", places);
    program.Set("u_LampLights", lights);
}

} // namespace underbunk
