#pragma once

/// What holds after every frame of a running game, whatever the player does.
namespace underbunk::Invariants {

/// No balance is negative and the player is inside the world. Throws BrokenPromise.
void RequireOfPlayer();
/// Every loose thing is inside the world. It searches the scene. Throws BrokenPromise.
void RequireOfBodies();

/// Something covers the middle of the screen.
bool IsWindowOpen();
/// The player can neither move nor close a window. A cut scene may do that to him for a while.
bool IsPlayerHelpless();

} // namespace underbunk::Invariants
