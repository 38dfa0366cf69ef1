#pragma once

#include "playthrough/chores/Thumbs.h"

namespace underbunk {

enum class Ending : std::uint8_t { Truck, Ladder };

/// Something to be done outside the cell.
struct Errand {
    bool IsAffordableWith(float moreRolls) const;
    /// He may go out, can pay, and will be back in time.
    bool CanBeRunNow() const;

    std::function<void(Thumbs&)> run; ///< One step of it.
    float rolls = 0;
    float cash = 0;
    bool needsInmates = false;
    float seconds = 0; ///< For the deed, the way back and hiding the tool.
};

/// What he is saving up for; absent when only digging is left.
std::optional<Errand> NextErrand(Ending ending);

void GoHome(Thumbs& thumbs);
/// Takes the piece that he carries to his cell, and sets it down.
void PlaceFurniture(Thumbs& thumbs);

} // namespace underbunk
