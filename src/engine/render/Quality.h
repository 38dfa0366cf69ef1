#pragma once

#include "engine/io/Fields.h"

namespace underbunk {

/// What one quality level switches. The levels stand in content/graphics/quality.json, lowest first.
struct QualityLevel {
    void Describe(Fields& fields);

    float resolutionScale = 1; ///< Of the world's picture; the interface keeps the screen's.
    int maxHeight = 0;         ///< Of the world's picture in pixels, however dense the screen.
    int samples = 0;           ///< 0 for no multisampling.
    int shadowMapSize = 0;     ///< 0 for no shadows.
    float particleShare = 1;
    bool hasFineDirt = true; ///< The dirt's grain and small pebbles, which only show near the eye.
};

namespace Quality {
/// 0 until told otherwise.
int Level();
/// Holds from the next frame. A level that does not exist gives the nearest one.
void SetLevel(int level);
const QualityLevel& Current();
} // namespace Quality

} // namespace underbunk
