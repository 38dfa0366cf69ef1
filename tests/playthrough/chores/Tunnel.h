#pragma once

#include "playthrough/chores/Thumbs.h"

namespace underbunk {

// His tunnel is a shaft straight down from the middle of the hole, with a chamber wherever he had to
// earn the next tool.

/// Takes a find, or else digs: down while the tool bites, for the key when it is in reach, and otherwise sideways.
void WorkInTunnel(Thumbs& thumbs);
void LeaveTunnel(Thumbs& thumbs);
void ClimbTheLadder(Thumbs& thumbs);

/// It bites all the way down to the key or, once he has that, to the drain.
bool IsToolGoodEnough();

} // namespace underbunk
