#pragma once

#include <cstdint>

namespace underbunk {

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack, InBounce, OutBounce };

/// The progress at a fraction of the time: 0 at 0 and 1 at 1.
float Eased(Ease ease, float fraction);

} // namespace underbunk
