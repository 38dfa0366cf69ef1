#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace underbunk {

/// Walks its node over the active NavMesh, facing where it goes. It leaves the node alone while it has
/// no path, and finds a new one when something else moves the node. Switching it off drops the path.
class NavMeshAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets off for the point, or for the nearest that can be reached. The way may begin off the mesh.
    /// Cheap enough for every frame; does nothing while the agent is switched off. Without a NavMesh it walks straight.
    void SetDestination(Vec3 destination);
    /// Stops where it stands and forgets the destination.
    void ResetPath();
    bool HasPath() const { return !_corners.empty(); }

    /// Metres a second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Not zero from SetDestination until it arrives, and exactly zero from then on.
    Vec3 Velocity() const;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void DropReachedCorners(Vec3 position);
    void Face(Vec3 direction, float seconds);

    float _speed = 3.5f;
    float _angularSpeed = 540; ///< Degrees a second.
    Vec3 _destination;
    Vec3 _expectedPosition;
    std::vector<Vec3> _corners; ///< Those still ahead, the next one last.
};

} // namespace underbunk
