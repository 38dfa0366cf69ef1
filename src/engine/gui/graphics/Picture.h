#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace underbunk {

/// Pixels that arrive while the game runs.
struct Picture {
    /// Reads a PNG or a JPEG from anywhere; null when it is malformed or larger than 4096 a side.
    static std::shared_ptr<const Picture> Decode(std::string_view bytes);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< The top row first.
};

} // namespace underbunk
