/*
 * Builds the table of sprites from the atlas's JSON and looks them up by name or by inline index.
 * The inline list holds names only, so both lookups end in the same map.
 */
#include "engine/gui/graphics/Sprite.h"

#include "engine/io/Content.h"
#include "engine/io/Fields.h"

namespace underbunk {
namespace {

// With 2 pixels to a unit, a rect of 10, 20, 64, 32 covers the pixels from (10, 20) to (74, 52)
// and measures 32 by 16 units.
Sprite ReadSprite(const std::string& name, const ContentValue& source, float pixelsPerUnit) {
    Vec4 rect;
    Edges border;
    Fields fields(source);
    fields.Required("rect", rect);
    fields.Optional("border", border);
    fields.RefuseUnclaimed();

    const Vec2 corner(rect.x, rect.y);
    const Vec2 size(rect.z, rect.w);
    return {
        name, {corner, corner + size}, size / pixelsPerUnit, {border.low / pixelsPerUnit, border.high / pixelsPerUnit}};
}

} // namespace

const Sprite* Sprite::Find(std::string_view name) {
    const auto& sprites = SpriteAtlas::Get().sprites;
    const auto found = sprites.find(name);
    // Points into the map, whose entries do not move when others are added.
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprite::Inline(int index) {
    const auto& names = SpriteAtlas::Get().inlineNames;
    // A listed name that has no sprite also gives null.
    return index >= 0 && index < std::ssize(names) ? Find(names[static_cast<std::size_t>(index)]) : nullptr;
}

void Read(const ContentValue& source, const Sprite*& sprite) {
    const auto name = source.As<std::string>();
    sprite = Sprite::Find(name);
    if (!sprite) source.Fail("there is no sprite \"" + name + "\"");
}

const SpriteAtlas& SpriteAtlas::Get() { return Content::Load<SpriteAtlas>("interface/atlas.json"); }

SpriteAtlas::SpriteAtlas(const std::string& path) {
    const Json json = Content::ReadJson(path);
    Fields fields(ContentValue(json, path));
    float pixelsPerUnit = 1;
    fields.Required("image", image);
    // Has to be read before the sprites, whose sizes and borders are divided by it.
    fields.Required("pixelsPerUnit", pixelsPerUnit);
    fields.Required("inline", inlineNames);
    if (const auto all = fields.Claim("sprites")) {
        for (const std::string& name : all->Names())
            sprites[name] = ReadSprite(name, all->Member(name).value(), pixelsPerUnit);
    }
    // Comes last, once the known fields have been claimed.
    fields.RefuseUnclaimed();
}

} // namespace underbunk
