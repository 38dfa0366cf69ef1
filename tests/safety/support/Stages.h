#pragma once

#include "support/driver/Save.h"

/// Saved games from along the way.
namespace underbunk::Stages {

/// In the middle of the tutorial: the tiles are broken and he has the spoon.
Save FirstStrokes();
/// The tutorial is over; he has a shovel, the keys, things to throw, and plenty to spend.
Save LateGame();

} // namespace underbunk::Stages
