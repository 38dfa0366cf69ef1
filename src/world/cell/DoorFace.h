#pragma once

#include "engine/Scripting.h"
#include "engine/physics/Collider.h"

namespace underbunk {

/// The solid face of the player's door, there for the look ray alone: he can ring wherever he looks at the door.
/// While the guard stands behind it, or is on his way, the look goes through to him, as it does through bars.
class DoorFace final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("collider", _collider); }

private:
    void Update() override;

    Ref<Collider> _collider;
};

} // namespace underbunk
