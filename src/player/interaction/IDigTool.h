#pragma once

#include "engine/io/Fields.h"

namespace underbunk {

/// A tool's pose, local to whatever holds it.
struct ToolTransformData {
    Vec3 Position;
    Vec3 RotationEuler;
    Vec3 Scale{1};

    void Describe(Fields& fields) {
        fields.Optional("position", Position);
        fields.Optional("rotationEuler", RotationEuler);
        fields.Optional("scale", Scale);
    }
};

/// A component that the player can dig with.
class IDigTool {
public:
    virtual ~IDigTool() = default;

    virtual ToolTransformData GetInHandTransformData() const = 0;
    /// Under the bed.
    virtual ToolTransformData GetHiddenTransformData() const = 0;
    virtual float GetToolDigPower() const = 0;
};

} // namespace underbunk
