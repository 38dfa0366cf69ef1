#pragma once

#include "engine/render/gl/Program.h"

#include <vector>

namespace underbunk {

/// The lights of one frame, as shaders/lighting.glsl takes them.
class Illumination {
public:
    explicit Illumination(Vec3 eye);

    Vec3 SunDirection() const { return _sunDirection; }

    void SetSun(const gl::Program& program) const;
    /// Of the lamps that reach the box, those nearest to the eye.
    void SetLamps(const gl::Program& program, const Bounds& bounds) const;

private:
    struct Lamp {
        Vec3 position;
        float range;
        Vec3 light;
    };

    Vec3 _sunDirection = Axis::Down;
    Vec3 _sunLight;
    std::vector<Lamp> _lamps; ///< The nearest first.
};

} // namespace underbunk
