#pragma once

#include <array>

/// What holds after every frame of a running game, whatever the player does.
namespace underbunk::Invariants {

/// Toilet paper, then cash.
using Balances = std::array<float, 2>;

/// Zero, or lower where the game began with a debt: the player's record loads a saved debt as it is.
Balances LowestBalances();
/// No balance falls below those, and the player is inside the world. Throws BrokenPromise.
void RequireOfPlayer(const Balances& lowest);
/// Every loose thing is inside the world. It searches the scene. Throws BrokenPromise.
void RequireOfBodies();

/// Something covers the middle of the screen.
bool IsWindowOpen();
/// The player can neither move nor close a window. A cut scene may do that to him for a while.
bool IsPlayerHelpless();

} // namespace underbunk::Invariants
