#include "engine/gui/canvas/WorldCanvas.h"

#include "engine/base/Engine.h"
#include "engine/gui/drawing/InterfacePass.h"
#include "engine/io/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace underbunk {

void WorldCanvas::Describe(Fields& fields) {
    fields.Optional("size", _size);
    fields.Optional("unitsPerMetre", _unitsPerMetre);
    fields.Optional("visibleDistance", _visibleDistance);
    fields.Optional("facesCamera", _facesCamera);
    if (_unitsPerMetre <= 0) fields.Fail("\"unitsPerMetre\" must be above 0");
}

Placement WorldCanvas::RootPlacement() const { return {.node = &GetNode(), .area = Area::Around({}, _size)}; }

std::optional<Mat4> WorldCanvas::ToWorld(const Pose& viewer) const {
    const Node& node = GetNode();
    const Vec3 lineOfSight = node.Position() - viewer.position;
    if (glm::length(lineOfSight) > _visibleDistance) return std::nullopt;

    const Quat rotation = _facesCamera ? viewer.rotation : node.Rotation();
    const bool isMirrored = glm::dot(rotation * Axis::Forward, lineOfSight) < 0;
    const Vec3 scale = node.Scale() * Vec3(isMirrored ? -1 : 1, 1, 0) / _unitsPerMetre;
    return glm::scale(glm::translate(Mat4(), node.Position()) * glm::mat4_cast(rotation), scale);
}

void WorldCanvas::Awake() { Engine::State<InterfacePass>(); }

} // namespace underbunk
