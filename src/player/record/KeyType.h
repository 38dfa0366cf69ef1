#pragma once

#include <cstdint>

namespace underbunk {

/// Saved by number.
enum class KeyType : std::uint8_t { WarehouseKey, YardKey };

} // namespace underbunk
