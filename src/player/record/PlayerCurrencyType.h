#pragma once

#include <cstdint>

namespace underbunk {

/// Rolls are what inmates and the guard trade in; the premium currency is cash.
enum class PlayerCurrencyType : std::uint8_t { ToiletPaper, Premium };

} // namespace underbunk
