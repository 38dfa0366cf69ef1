/*
 * Blends the two keys around a moment into a pose.
 */
#include "engine/render/model/Clip.h"

#include <algorithm>

namespace underbunk {

void Track::Sample(float time, LocalPose& pose) const {
    // Counts the keys at or before the time. With keys at 0, 1 and 2, time 0.25 gives keys 0 and
    // 1; times before 0 or from 2 on give one key twice, hence the fraction of 0.
    const auto passed = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t before = std::max<std::size_t>(passed, 1) - 1;
    const std::size_t after = std::min(passed, times.size() - 1);
    const float fraction = before == after ? 0 : (time - times[before]) / (times[after] - times[before]);

    const Vec4 from = values[before];
    // A quaternion and its negative are the same rotation; flipping one takes the shorter arc.
    const bool isLongWayRound = property == Property::Rotation && glm::dot(from, values[after]) < 0;
    const Vec4 value = glm::mix(from, isLongWayRound ? -values[after] : values[after], fraction);
    switch (property) {
    case Property::Position: pose.position = value; break;
    case Property::Rotation: pose.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z)); break;
    case Property::Scale: pose.scale = value; break;
    }
}

} // namespace underbunk
