/*
 * Wraps a FreeType face and answers in ems: how far the pen moves, how pairs are kerned and what a
 * letter's distance field looks like. Advances are remembered by character, while kerning and
 * fields are worked out at each call. Advance and Render load into the face's one glyph slot, so
 * its contents must be used before the next load.
 */
#include "engine/gui/text/Font.h"

#include "engine/io/Content.h"
#include "engine/io/Settings.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

namespace underbunk {
namespace {

constexpr int PixelsPerEm = 64;

} // namespace

struct Font::Face {
    Face() = default;
    // Ending the library also frees its face, and this runs before the file's bytes are destroyed.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float ToEms(FT_Pos fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
    }

    std::string file; ///< FreeType reads from it for as long as the face lives.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

const Font& Font::Get() { return Content::Load<Font>(Settings::Get<std::string>("font")); }

Font::Font(const std::string& path) : _face(std::make_unique<Face>()) {
    _face->file = Content::Read(path);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->file.data());
    // 0.1875 * 64 gives a spread of 12 pixels.
    const auto reach = static_cast<FT_Int>(FieldReach * PixelsPerEm);
    // FreeType returns 0 for success, so the chain stops at the first call that fails.
    if (FT_Init_FreeType(&_face->library) || FT_Property_Set(_face->library, "bsdf", "spread", &reach) ||
        FT_New_Memory_Face(_face->library, bytes, static_cast<FT_Long>(_face->file.size()), 0, &_face->face) ||
        FT_Set_Pixel_Sizes(_face->face, 0, PixelsPerEm)) {
        throw ContentError(path + ": this is no scalable font");
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    // A new entry starts at 0, and a character that fails to load keeps that.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew && !FT_Load_Char(_face->face, character, FT_LOAD_NO_SCALE))
        entry->second = _face->ToEms(_face->face->glyph->advance.x);
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Face face = _face->face;
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &kerning);
    return _face->ToEms(kerning.x);
}

GlyphField Font::Render(char32_t character) const {
    // By way of a bitmap: a field made straight from the outline takes many times as long.
    FT_GlyphSlot glyph = _face->face->glyph;
    if (FT_Load_Char(_face->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || glyph->bitmap.width == 0 ||
        FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF)) {
        return {};
    }
    GlyphField field{static_cast<int>(glyph->bitmap.width), static_cast<int>(glyph->bitmap.rows)};
    for (std::ptrdiff_t row = 0; row < field.height; ++row) {
        // Rows are pitch bytes apart, which may be more than the width.
        const std::uint8_t* start = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
        field.distances.insert(field.distances.end(), start, start + field.width);
    }
    // bitmap_top is the height of the top row above the baseline: a top of 50 with 60 rows puts
    // the bottom at -10, or about -0.16 em.
    const Vec2 corner(glyph->bitmap_left, glyph->bitmap_top - field.height);
    field.area = {corner / Vec2(PixelsPerEm), (corner + Vec2(field.width, field.height)) / Vec2(PixelsPerEm)};
    return field;
}

} // namespace underbunk
