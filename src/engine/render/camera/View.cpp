/*
 * Cuts the world down to what a camera may see, by six clip planes and a window on the picture.
 * The constructor fits the planes to the whole picture. Through projects a box, shrinks the window
 * to its rectangle and returns a copy with tighter planes, so views can be narrowed again and
 * again. The planes are derived from the matrix and the window, so a change of either needs
 * FitPlanes before MaySee is asked.
 */
#include "engine/render/camera/View.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

namespace underbunk {
namespace {

/// Where the picture shows the corners of the part of the box that lies before the eye.
std::vector<Vec2> ProjectedCorners(const Bounds& box, const Mat4& viewProjection) {
    constexpr float JustBeforeTheEye = 0.01f;
    const auto project = [&](int corner) {
        // The three bits of the number pick the sides: corner 5, binary 101, gives (1, -1, 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        return viewProjection * Vec4(box.center + box.extents * side, 1);
    };
    std::vector<Vec2> points;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 before = project(corner);
        if (before.w < JustBeforeTheEye) continue;
        points.push_back(Vec2(before) / before.w);
        for (const int edge : {1, 2, 4}) {
            const Vec4 other = project(corner ^ edge);
            if (other.w >= JustBeforeTheEye) continue;
            // Cuts the edge where w equals the limit, as dividing by a w of zero or less would
            // throw the point to a wrong place. From w 1.01 to -0.99 the share is 1 / 2, halfway.
            const Vec4 cut = glm::mix(before, other, (before.w - JustBeforeTheEye) / (before.w - other.w));
            points.push_back(Vec2(cut) / JustBeforeTheEye);
        }
    }
    return points;
}

} // namespace

View::View(const Pose& eye, const Mat4& projection, LayerMask layers)
    : _eye(eye),
      _viewProjection(projection * glm::translate(glm::mat4_cast(glm::inverse(eye.rotation)), -eye.position)),
      _layers(layers) {
    FitPlanes();
}

void View::FitPlanes() {
    const Mat4 rows = glm::transpose(_viewProjection);
    // Each plane is an inequality of clip space: x >= min * w becomes row 0 - min * row 3 >= 0.
    _planes = {rows[0] - rows[3] * _windowMin.x,
               rows[3] * _windowMax.x - rows[0],
               rows[1] - rows[3] * _windowMin.y,
               rows[3] * _windowMax.y - rows[1],
               rows[3] + rows[2],
               rows[3] - rows[2]};
}

std::optional<View> View::Through(const Bounds& opening) const {
    if (!MaySee(opening)) return std::nullopt;
    // These start crossed over, so a box without any projected points leaves an empty window.
    Vec2 min(1);
    Vec2 max(-1);
    for (const Vec2& point : ProjectedCorners(opening, _viewProjection)) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    View narrowed = *this;
    narrowed._windowMin = glm::max(min, _windowMin);
    narrowed._windowMax = glm::min(max, _windowMax);
    if (glm::any(glm::greaterThanEqual(narrowed._windowMin, narrowed._windowMax))) return std::nullopt;
    narrowed.FitPlanes();
    return narrowed;
}

bool View::MaySee(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        // Measures the corner farthest along the plane's normal; if even that is behind, the whole
        // box is.
        return glm::dot(plane, Vec4(bounds.center, 1)) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

} // namespace underbunk
