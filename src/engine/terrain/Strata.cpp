/*
 * Tells how a brush fares in layered ground, passing over the strata that it cuts whole; the
 * layers have to be listed from the top down.
 */
#include "engine/terrain/Strata.h"

#include "engine/io/Fields.h"

#include <algorithm>

namespace underbunk {

void Stratum::Describe(Fields& fields) {
    fields.Required("top", top);
    fields.Required("fullBiteSize", fullBiteSize);
    fields.Required("scoopDepth", scoopDepth);
}

std::optional<float> Strata::HardGroundFor(float brushSize) const {
    const auto hard =
        std::ranges::find_if(layers, [&](const Stratum& layer) { return brushSize < layer.fullBiteSize; });
    return hard == layers.end() ? std::nullopt : std::optional(hard->top);
}

float Strata::ScoopDepth(float brushSize, float height) const {
    float depth = 0;
    float shortfall = 0;
    for (const Stratum& layer : layers) {
        if (brushSize >= layer.fullBiteSize) continue;
        // The first stratum too hard counts at any height, later ones from their top down. If the
        // second has a scoopDepth of 0.3, the result there is 0.3 / 2 = 0.15.
        if (shortfall > 0 && height > layer.top) break;
        depth = layer.scoopDepth / ++shortfall;
    }
    return depth;
}

} // namespace underbunk
