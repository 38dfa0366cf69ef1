#pragma once

#include "support/driver/GameDriver.h"
#include "support/driver/TestPlayer.h"

#include <vector>

namespace underbunk {

/// The game at its heaviest, freshly started from its own files: the largest cell with one of every piece
/// of furniture, an open warehouse, and a tunnel through all the dirt from which no find was ever taken.
/// The clock stands still.
class LateGame {
public:
    static constexpr int LongTunnelStrokes = 5000;

    LateGame();

    /// The middle of the tunnel, from its mouth (0) to its end (1).
    static Vec3 InTunnel(float fraction);
    /// Puts the player's feet on the tunnel's floor.
    void GoUnderground(float fraction);
    /// The inmates come to their bars, and the guard sets off for the cell.
    static void StirUpPrison();
    /// Before he arrives and asks for a bribe.
    static void SendGuardAway();
    /// Throws if the game has logged an error: what fails may well be fast.
    void RequireNoErrors() const;

    GameDriver game;
    TestPlayer player{game};

private:
    void DigTunnel();

    std::string _firstError;
};

} // namespace underbunk
