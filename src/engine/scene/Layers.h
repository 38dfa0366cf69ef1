#pragma once

#include "engine/io/ContentValue.h"

#include <cstdint>
#include <string_view>

namespace underbunk {

/// The number, 0 to 31, that the setting "layers" gives the name. Throws ContentError for none.
int LayerByName(std::string_view name);

/// The layer that rays leave out unless they ask for all.
inline constexpr int IgnoreRaycastLayer = 2;

/// A set of layers; in content, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Only(int layer) { return {1U << layer}; }
    static constexpr LayerMask AllBut(int layer) { return {~(1U << layer)}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1U) != 0; }
};

void Read(const ContentValue& source, LayerMask& mask);

/// Reads a layer's name.
int ReadLayer(const ContentValue& source);

} // namespace underbunk
