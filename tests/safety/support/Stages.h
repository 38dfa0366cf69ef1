#pragma once

#include "support/driver/Save.h"

/// Saved games from along the way.
namespace underbunk::Stages {

/// In the middle of the tutorial: the tiles are broken and he has the spoon.
Save FirstStrokes();
/// The tutorial is over; he has a shovel, the keys, things to throw, and plenty to spend.
Save LateGame();
/// A late game with nothing for the guard to find: the cell is furnished, and the table laid for a sale.
Save MarketDay();

} // namespace underbunk::Stages
