#pragma once

#include <cstdint>

namespace underbunk {

/// The stages of a frame, in their order.
enum class Phase : std::uint8_t {
    Input,        ///< Devices and actions.
    Pointers,     ///< Fingers reach the interface.
    Completions,  ///< Work done outside the frame reports back.
    FixedUpdates, ///< This and the next repeat for every fixed step that is due.
    Physics,
    Interpolation, ///< Bodies are posed between their last two steps.
    Starts,
    Updates,
    Navigation,
    Coroutines,
    Tweens,
    Animation,
    Cameras,
    Layout,
    Sound,
    Drawing,
    Destruction,
    SceneChanges,
};

/// State of the Engine that takes part in the frame. It joins on its first use.
class System {
public:
    virtual ~System() = default;

    /// Called for every phase of every frame; a system picks its own.
    virtual void Step(Phase phase) = 0;

    /// Called on all systems before any state is destroyed: let go of what reaches into others.
    virtual void Shutdown() {}
};

} // namespace underbunk
