#pragma once

#include "playthrough/chores/Thumbs.h"

namespace underbunk {

// Each chore takes one step towards its aim, and is chosen again until that is reached.

/// Leaves the tunnel first.
void UseInCell(Thumbs& thumbs, std::string_view object, Action action);

/// Rolls up the carpet, and breaks the tiles with the stool.
void OpenFloor(Thumbs& thumbs);
void LayFindsOnTable(Thumbs& thumbs);
/// Finds on the table, tool under the bed, dirt down the toilet, carpet over the hole.
void TidyUp(Thumbs& thumbs);
/// With the highest pile, a clogged toilet, and a little to spare.
float SecondsToTidyUp();

/// Reads the letter, and eats the soup when he is hungry. False when there is neither.
bool EnjoyBreakfast(Thumbs& thumbs);
void Sleep(Thumbs& thumbs);

} // namespace underbunk
