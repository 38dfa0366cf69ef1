#include "engine/render/camera/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace underbunk {

View::View(const Pose& eye, const Mat4& projection, LayerMask layers)
    : _eye(eye),
      _viewProjection(projection * glm::translate(glm::mat4_cast(glm::inverse(eye.rotation)), -eye.position)),
      _layers(layers) {
    const Mat4 rows = glm::transpose(_viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool View::MaySee(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

} // namespace underbunk
