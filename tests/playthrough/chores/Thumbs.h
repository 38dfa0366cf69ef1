#pragma once

#include "support/driver/TestPlayer.h"

namespace underbunk {

using Action = InteractionActionType;

/// All that a chore can do to the game: touch its screen, and let time pass.
class Thumbs : private TestPlayer {
public:
    explicit Thumbs(Driver& game) : TestPlayer(game), _screen(game) {}

    using TestPlayer::Climb;
    using TestPlayer::Dig;
    using TestPlayer::LookAt;
    using TestPlayer::Press;
    using TestPlayer::Use;
    using TestPlayer::WalkTo;

    /// Taps a button of the interface, and gives it the moment that it takes to click.
    void Click(std::string_view button) {
        _screen.Tap(button);
        Wait(0.4s);
    }
    /// A tug at the rope, which lifts him for long enough to walk onto a step.
    void Hop() { _screen.Hold("RopeButton", 0.05s); }
    void Wait(Driver::Duration duration) { _screen.RunFor(duration); }

private:
    Driver& _screen;
};

} // namespace underbunk
