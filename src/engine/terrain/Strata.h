#pragma once

#include <optional>
#include <vector>

namespace underbunk {

class Fields;

/// Harder ground, from a height down to the next stratum.
struct Stratum {
    void Describe(Fields& fields);

    float top = 0;
    float fullBiteSize = 0; ///< The smallest brush that cuts it whole.
    float scoopDepth = 0;   ///< In metres: what a brush just too small for it takes instead.
};

/// How the ground resists a stroke of a tool, from the top down. Above the first stratum it is soft.
struct Strata {
    /// The height from which the ground is too hard for the brush, if it ever is.
    std::optional<float> HardGroundFor(float brushSize) const;
    /// How deep the brush scoops into hard ground at the height: the less, the more strata it falls short by.
    float ScoopDepth(float brushSize, float height) const;

    std::vector<Stratum> layers;
};

} // namespace underbunk
