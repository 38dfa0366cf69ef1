#include "engine/gui/canvas/WorldCanvas.h"

#include "engine/base/Engine.h"
#include "engine/gui/drawing/InterfacePass.h"
#include "engine/io/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace underbunk {
namespace {

// For a canvas that stays legible.
constexpr float StandOutDistance = 1.5f;
constexpr float NearestDrawnDistance = 0.25f;
constexpr float FullSizeDistance = 2.6f;
constexpr float HighestAboveGaze = glm::radians(9.0f);
constexpr float WidestBesideGaze = glm::radians(12.0f);
/// Further aside, the speaker is out of sight on any screen, and so is what he says.
constexpr float FarthestSwung = glm::radians(60.0f);
constexpr float DeepestSinking = glm::radians(75.0f);

float ElevationOf(Vec3 direction) { return std::atan2(direction.y, glm::length(Horizontal(direction))); }

/// The line of sight, swung toward the gaze so that it lies no further beside it than the limit, unless it
/// lies so far aside that the speaker is out of sight.
Vec3 SwungIntoView(Vec3 lineOfSight, Vec3 gaze) {
    const Vec3 across = Horizontal(lineOfSight);
    const Vec3 ahead = Horizontal(gaze);
    const float beside = std::atan2(glm::dot(glm::cross(ahead, across), Axis::Up), glm::dot(ahead, across));
    const float excess = std::abs(beside) - WidestBesideGaze;
    if (excess <= 0 || std::abs(beside) > FarthestSwung) return lineOfSight;
    return glm::angleAxis(-std::copysign(excess, beside), Axis::Up) * lineOfSight;
}

/// The line of sight, turned down to where the viewer sees it, if he faces that way at all.
Vec3 SunkIntoView(Vec3 lineOfSight, Vec3 gaze) {
    const float excess = ElevationOf(lineOfSight) - ElevationOf(gaze) - HighestAboveGaze;
    if (excess <= 0 || glm::dot(Horizontal(lineOfSight), gaze) <= 0) return lineOfSight;
    const Vec3 right = glm::normalize(glm::cross(Axis::Up, lineOfSight));
    return glm::angleAxis(std::min(excess, DeepestSinking), right) * lineOfSight;
}

} // namespace

void WorldCanvas::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("unitsPerMetre", _unitsPerMetre);
    fields.Optional("visibleDistance", _visibleDistance);
    fields.Optional("facesCamera", _facesCamera);
    fields.Optional("staysLegible", _staysLegible);
    fields.Optional("keepsToTheMiddle", _keepsToTheMiddle);
    if (_unitsPerMetre <= 0) fields.Fail("\"unitsPerMetre\" must be above 0");
}

Placement WorldCanvas::RootPlacement() const { return {.node = &GetNode(), .area = Area::Around({}, _size)}; }

std::optional<Mat4> WorldCanvas::ToWorld(const Pose& viewer) const {
    const Node& node = GetNode();
    Vec3 lineOfSight = node.Position() - viewer.position;
    const float distance = glm::length(lineOfSight);
    if (distance > _visibleDistance) return std::nullopt;

    float metresPerUnit = 1 / _unitsPerMetre;
    if (_staysLegible && distance > NearestDrawnDistance) {
        const float drawnDistance = std::max(distance - StandOutDistance, NearestDrawnDistance);
        const Vec3 gaze = viewer.rotation * Axis::Forward;
        if (_keepsToTheMiddle) lineOfSight = SwungIntoView(lineOfSight, gaze);
        lineOfSight = SunkIntoView(lineOfSight, gaze) * (drawnDistance / distance);
        metresPerUnit *= drawnDistance / std::max(distance, FullSizeDistance);
    }

    const Quat rotation = _facesCamera ? viewer.rotation : node.Rotation();
    const bool isMirrored = glm::dot(rotation * Axis::Forward, lineOfSight) < 0;
    const Vec3 scale = node.Scale() * Vec3(isMirrored ? -1 : 1, 1, 0) * metresPerUnit;
    return glm::scale(glm::translate(Mat4(), viewer.position + lineOfSight) * glm::mat4_cast(rotation), scale);
}

void WorldCanvas::Awake() { Engine::State<InterfacePass>(); }

} // namespace underbunk
