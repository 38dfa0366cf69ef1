#pragma once

#include "player/interaction/InteractionActionType.h"
#include "support/driver/Driver.h"

namespace underbunk {

/// Plays with his thumbs. He may read the game's state, but acts only through the controls on the
/// screen. What he cannot do throws a std::runtime_error that says why. Places are those of his feet.
class TestPlayer {
public:
    explicit TestPlayer(Driver& game) : _game(game) {}

    static Vec3 Feet();
    /// The nearest active node of that name that is a usable object. In "Cell3/Offer" the first name
    /// is that of a node above it.
    static Node& FindObject(std::string_view path);

    void LookAt(Vec3 point);
    /// Goes round obstacles and the open hole, to the place or as near as one can stand. When the
    /// place lies underground he walks to above it, and drops.
    void WalkTo(Vec3 place);
    void WalkTo(std::string_view nodePath);

    /// Walks within reach if he has to, and looks at the object. It need not be usable.
    void AimAt(Node& object);
    void AimAt(std::string_view path) { AimAt(FindObject(path)); }
    /// Whether the interaction bar shows the action for what he looks at.
    static bool IsOffered(InteractionActionType action);
    /// Presses the bar's button for the action, or holds it as long as it takes.
    void Press(InteractionActionType action);
    /// AimAt, then Press.
    void Use(Node& object, InteractionActionType action);
    void Use(std::string_view path, InteractionActionType action) { Use(FindObject(path), action); }

    /// One whole stroke at what he looks at.
    void Dig();
    /// Up the rope, which needs open air above him, and onto the floor beside the hole.
    void Climb();

    /// Not by touch: a short cut for tests that are about something else.
    void PlaceAt(Vec3 place, float yaw = 0);
    void PlaceAt(std::string_view nodePath);

private:
    void Swipe(Vec2 pixels);
    void Follow(const std::vector<Vec3>& corners);
    bool SteerTo(Vec3 corner, float tolerance, Vec2 thumb);

    Driver& _game;
};

} // namespace underbunk
