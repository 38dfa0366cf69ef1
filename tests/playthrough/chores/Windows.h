#pragma once

#include "playthrough/chores/Thumbs.h"

namespace underbunk {

/// Gets rid of whatever lies over the game. False when there is nothing to press.
bool AnswerWindows(Thumbs& thumbs);

/// With rolls, or else with cash. He never watches an advert.
void RefillEnergy(Thumbs& thumbs);
/// He has energy, or can buy some.
bool CanKeepDigging();

} // namespace underbunk
