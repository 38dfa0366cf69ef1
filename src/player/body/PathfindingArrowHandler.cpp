/*
 * Shows or hides an arrow on request, also through named operations, and turns it a little towards
 * the stored target in each physics step while it is shown.
 */
#include "player/body/PathfindingArrowHandler.h"

namespace underbunk {
namespace {

constexpr float ArrowSharpness = 4;

} // namespace

void PathfindingArrowHandler::Describe(Fields& fields) { fields.Required("arrowObject", _arrowObject); }

void PathfindingArrowHandler::Offer(Operations& operations) {
    operations.Add("EnablePathfindingArrow", this, &PathfindingArrowHandler::EnablePathfindingArrow);
    operations.Add("DisablePathfindingArrow", this, &PathfindingArrowHandler::DisablePathfindingArrow);
}

void PathfindingArrowHandler::EnablePathfindingArrow(Vec3 targetPos) {
    _targetPosition = targetPos;
    _arrowObject->SetActive(true);
}

void PathfindingArrowHandler::DisablePathfindingArrow() { _arrowObject->SetActive(false); }

void PathfindingArrowHandler::FixedUpdate() {
    if (!_arrowObject || !_arrowObject->IsActiveSelf()) return;
    // The height difference is dropped, so the arrow stays level.
    const Quat pointing = LookRotation(Horizontal(_targetPosition - _arrowObject->Position()));
    // Turns by a share of the angle that is left, so it slows as it closes in.
    _arrowObject->SetRotation(Slerp(_arrowObject->Rotation(), pointing, Time::FixedDeltaTime * ArrowSharpness));
}

} // namespace underbunk
