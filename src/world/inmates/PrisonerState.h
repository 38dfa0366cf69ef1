/*
 * Lists the states an inmate is switched between, with None before the first.
 */
#pragma once

#include <cstdint>

namespace underbunk {

enum class PrisonerState : std::uint8_t { None, Idling, Sleeping, Selling, GoingToDinner, Eating, GoingToCell };

} // namespace underbunk
