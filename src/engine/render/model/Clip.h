#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace underbunk {

/// Where a node of a model stands, local to its parent.
struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// The keys of one property of one node.
struct Track {
    enum class Property : std::uint8_t { Position, Rotation, Scale };

    /// Sets the property to its value at the time; the first and last keys hold beyond the ends.
    void Sample(float time, LocalPose& pose) const;

    int node = 0;
    Property property = Property::Position;
    std::vector<float> times; ///< Rising, and never empty.
    std::vector<Vec4> values;
};

/// One named animation of a model.
struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
};

} // namespace underbunk
