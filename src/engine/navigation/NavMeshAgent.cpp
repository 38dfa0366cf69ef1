/*
 * Turns a destination into a list of corners and walks the node along them, a stride each time
 * Navigation calls Advance. The corners are kept in reverse, so that reaching one is a cheap pop
 * from the back. The position last written to the node is remembered, and a node found elsewhere
 * gets a new path.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/io/Fields.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace underbunk {

void NavMeshAgent::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("angularSpeed", _angularSpeed);
}

void NavMeshAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled()) return;
    _destination = destination;
    _expectedPosition = GetNode().Position();
    const WalkableArea* area = Navigation::Current().area;
    _corners = area ? area->FindPath(_expectedPosition, destination) : std::vector{destination};
    std::ranges::reverse(_corners);
    // A path may begin where the agent already stands; Velocity cannot normalize a way of no
    // length.
    DropReachedCorners(_expectedPosition);
}

void NavMeshAgent::ResetPath() { _corners.clear(); }

Vec3 NavMeshAgent::Velocity() const {
    return HasPath() ? glm::normalize(_corners.back() - _expectedPosition) * _speed : Vec3();
}

void NavMeshAgent::OnEnable() { Navigation::Current().agents.push_back(this); }

void NavMeshAgent::OnDisable() {
    ResetPath();
    std::erase(Navigation::Current().agents, this);
}

void NavMeshAgent::Advance(float seconds) {
    if (HasPath() && GetNode().Position() != _expectedPosition) SetDestination(_destination);
    if (!HasPath()) return;
    Face(Velocity(), seconds);

    Vec3 position = _expectedPosition;
    float stride = _speed * seconds;
    while (HasPath() && stride > 0) {
        const float distance = glm::distance(position, _corners.back());
        // What is left of the stride goes on round the corner: a stride of 0.35 with a corner 0.2
        // away leaves 0.15 for the next leg.
        position = stride < distance ? glm::mix(position, _corners.back(), stride / distance) : _corners.back();
        stride -= distance;
        DropReachedCorners(position);
    }
    GetNode().SetPosition(position);
    // Read back, since the node may round what it is given, and Advance compares exactly.
    _expectedPosition = GetNode().Position();
}

void NavMeshAgent::DropReachedCorners(Vec3 position) {
    constexpr float Reached = 0.001f;
    while (HasPath() && glm::distance(position, _corners.back()) < Reached) _corners.pop_back();
}

void NavMeshAgent::Face(Vec3 direction, float seconds) {
    if (IsZero(Horizontal(direction))) return;
    const Quat current = GetNode().Rotation();
    const Quat wanted = LookRotation(Horizontal(direction));
    // A quaternion and its negative are the same rotation, hence the absolute value; rounding may
    // lift it above 1, where acos has no answer. With 90 degrees to go and a turn of 54, Slerp
    // gets 0.6.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(current, wanted)), 1.0f)));
    const float turn = _angularSpeed * seconds;
    GetNode().SetRotation(degrees > turn ? Slerp(current, wanted, turn / degrees) : wanted);
}

} // namespace underbunk
