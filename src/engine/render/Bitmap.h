#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

/// Pixels in memory: red, green, blue and straight alpha, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    /// Transparent black.
    Bitmap(int columns, int rows);
    /// Reads a PNG or JPEG of the content. Throws ContentError.
    explicit Bitmap(const std::string& path);

    /// Absent for bytes that are no PNG or JPEG, or one of unreasonable size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The bytes of a PNG file.
    std::string ToPng() const;

    /// From the top left.
    std::array<std::uint8_t, 4> PixelAt(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace underbunk
