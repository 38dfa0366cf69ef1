#pragma once

#include "playthrough/chores/Thumbs.h"

namespace underbunk {

void RingForGuard(Thumbs& thumbs);
/// Sells what he has, or asks for the day's free pack, or sends the guard away.
void TradeWithGuard(Thumbs& thumbs);
/// In rolls.
float ProceedsOfNextVisit();

} // namespace underbunk
