#pragma once

#include "engine/gui/layout/Area.h"

#include <map>
#include <string>
#include <vector>

namespace underbunk {

/// A picture in the interface's atlas; in content, its name. A `const Sprite*` may be kept.
struct Sprite {
    /// Null when the atlas has none.
    static const Sprite* Find(std::string_view name);
    /// What <sprite index=N> shows; null beyond the atlas's list.
    static const Sprite* Inline(int index);

    std::string name;
    Area pixels;  ///< In the atlas, from its top left corner.
    Vec2 size;    ///< In canvas units.
    Edges border; ///< In canvas units: the rim that keeps its size when the sprite is stretched.
};

void Read(const ContentValue& source, const Sprite*& sprite);

/// The sprites of content/interface/atlas.json.
struct SpriteAtlas {
    static const SpriteAtlas& Get();

    explicit SpriteAtlas(const std::string& path);

    std::string image;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<std::string> inlineNames;
};

} // namespace underbunk
