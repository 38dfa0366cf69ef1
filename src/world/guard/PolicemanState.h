#pragma once

#include <cstdint>

namespace underbunk {

enum class PolicemanState : std::uint8_t {
    ReadyToCall,       ///< Out of sight, until the countdown ends or the player rings.
    Called,            ///< On his way to the cell.
    Standing,          ///< Before the cell.
    Departuring,       ///< On his way back.
    Departured,        ///< Out of sight after a trade, with the cell's doors left open.
    StandingWithPaper, ///< Trading in the cell.
    Triggered,         ///< Chasing the player.
};

} // namespace underbunk
