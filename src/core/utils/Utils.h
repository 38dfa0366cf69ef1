#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace underbunk {

class Camera;
class Node;

namespace Utils {

Ref<Camera> GetMainCamera();
/// The point under the pointer, as far before the camera as the camera is from the plane z = 0.
Vec3 GetMouseWorldPos();
Ray GetMouseRay();
bool IsInputOverUI();

/// The angle wrapped into [-180, 180].
float GetEuler360Rotation(float rotationInEuler);
/// Where the value lies between the bounds, from 0 to 1. Between equal bounds it is 1 once it has
/// reached them.
float NormalizeValue(float valueToNormalize, float valueMax, float valueMin);
/// The rarity is a chance from 0 to 100; each point of luck adds 0.05 to it.
bool HandleRngDraw(float drawRarity, int luckModifier = 0);

/// In the format, hh, mm and ss stand for the parts of the span (not its totals, and without its
/// sign), and a backslash keeps the next character: R"(mm\:ss)" gives 01:40 for 3700.
std::string GetTimeStringFromSeconds(int seconds, std::string_view format);

/// Destroys the children at the end of the frame.
void CleanChildrens(const Node& parent);
/// Destroys the children that the node has after the delay, in seconds.
void CleanChildrensAsync(const Node& parent, float clearDelay);

template <class T>
void ShuffleList(std::vector<T>& listToShuffle) {
    for (std::size_t count = listToShuffle.size(); count > 1; --count) {
        const auto picked = static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
        std::swap(listToShuffle[picked], listToShuffle[count - 1]);
    }
}

} // namespace Utils

} // namespace underbunk
