/*
 * Names the rarity steps; a value-initialised RarityType is Common.
 */
#pragma once

#include <cstdint>

namespace underbunk {

enum class RarityType : std::uint8_t { Common, Uncommon, Rare, VeryRare, Legendary, Mythical };

} // namespace underbunk
