#pragma once

#include "app/game/GameOptions.h"

namespace underbunk {

/// An Engine put together for the game, with the first of the setting "scenes" on its way. It
/// neither draws nor sounds until the program around it says so.
class Game {
public:
    explicit Game(const GameOptions& options);

    void Step(float seconds);
    /// Losing focus lets go of all input and gives the game its chance to save. A player who leaves
    /// loses focus first.
    void SetFocus(bool hasFocus);

    /// Why the game cannot run; empty while it can.
    const std::string& Failure() const;

private:
    Engine _engine;
    bool _hasFocus = true;
    bool _isFirstFrame = true;
};

} // namespace underbunk
