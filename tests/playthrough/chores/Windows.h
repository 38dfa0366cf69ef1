#pragma once

#include "playthrough/chores/Thumbs.h"

namespace underbunk {

/// Gets rid of whatever lies over the game. False when there is nothing to press.
bool AnswerWindows(Thumbs& thumbs);
/// He pays the bribe if he can, unless he was asking for it: then mostly not, so as to be caught.
void AnswerBust(Thumbs& thumbs, bool wasCareless);

/// With rolls, or else with cash. He never watches an advert.
void RefillEnergy(Thumbs& thumbs);
/// He has energy, or can buy some.
bool CanKeepDigging();

} // namespace underbunk
