/*
 * Casts a ray down from a probe node and keeps the kind of ground it met, so that a caller asks
 * IsGrounded first and reads GroundType after.
 */
#include "player/body/GroundChecker.h"

#include "engine/physics/Physics.h"
#include "player/digging/GroundObject.h"

namespace underbunk {

void GroundChecker::Describe(Fields& fields) {
    fields.Required("groundCheckPos", _groundCheckPos);
    fields.Required("groundCheckLength", _groundCheckLength);
}

bool GroundChecker::IsGrounded() {
    const std::optional<RaycastHit> hit =
        Physics::Raycast({_groundCheckPos->Position(), Axis::Down}, _groundCheckLength);
    if (!hit) {
        // Without this a miss would leave the last ground standing.
        _groundType = GroundType::None;
        return false;
    }
    _groundType = hit->collider->GetNode().GetComponent<GroundObject>() ? GroundType::Dirt : GroundType::Pavement;
    return true;
}

} // namespace underbunk
