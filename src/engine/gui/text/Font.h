#pragma once

#include "engine/gui/layout/Area.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace underbunk {

/// A letter as a field of distances, which stays sharp at every size. 128 is its edge, and more is inside.
struct GlyphField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> distances; ///< The top row first.
    Area area;                           ///< In ems from the pen's place on the baseline.
};

/// The interface's one typeface, which the setting "font" names. Lengths are in ems.
class Font {
public:
    /// How far beyond a letter's edge its field reaches.
    static constexpr float FieldReach = 0.1875f;

    static const Font& Get();

    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    /// Empty for a blank. Slow: keep the result.
    GlyphField Render(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace underbunk
