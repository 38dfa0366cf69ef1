/*
 * Turns the pointer's position into world points and rays through a cached main camera, and tests
 * it against the canvases. The other helpers wrap angles, scale values, draw against a chance,
 * format time spans and destroy a node's children, now or after a delay. The cached camera is the
 * one piece of state that calls share here.
 */
#include "core/utils/Utils.h"

#include "engine/Scripting.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace underbunk {
namespace {

const EngineLocal<Ref<Camera>> mainCamera;

Vec3 GetMousePos() { return {Input::PointerPosition(), std::abs(Utils::GetMainCamera()->GetNode().Position().z)}; }

// Handles one two-letter field of a format, and gives nothing for other text so that the caller
// copies it. 3700 seconds give 1, 1 and 40 for hh, mm and ss.
std::optional<int> PartOfSpan(int seconds, std::string_view name) {
    if (name == "hh") return std::abs(seconds / 3600 % 24);
    if (name == "mm") return std::abs(seconds / 60 % 60);
    if (name == "ss") return std::abs(seconds % 60);
    return std::nullopt;
}

Task<> CleanChildrenAfter(Ref<const Node> parent, float seconds) {
    co_await Seconds{seconds};
    // The node may have been destroyed during the wait.
    if (parent) Utils::CleanChildrens(*parent);
}

} // namespace

Ref<Camera> Utils::GetMainCamera() {
    // Looked up again when none is cached or the cached one is gone.
    if (!*mainCamera) *mainCamera = Camera::Main();
    return *mainCamera;
}

Vec3 Utils::GetMouseWorldPos() { return GetMainCamera()->ScreenToWorldPoint(GetMousePos()); }

Ray Utils::GetMouseRay() { return GetMainCamera()->ScreenPointToRay(Vec2(GetMousePos())); }

bool Utils::IsInputOverUI() {
    const auto isHit = [](const Ref<Canvas>& canvas) { return !canvas->Raycast(Input::PointerPosition()).empty(); };
    return std::ranges::any_of(Canvas::All(), isHit);
}

float Utils::GetEuler360Rotation(float rotationInEuler) {
    const float shifted = rotationInEuler + 180;
    // 270 becomes 450, then 90, then -90. 180 itself comes out as -180.
    return std::clamp(shifted - std::floor(shifted / 360) * 360, 0.0f, 360.0f) - 180;
}

float Utils::NormalizeValue(float valueToNormalize, float valueMax, float valueMin) {
    if (valueMax == valueMin) return valueToNormalize >= valueMax ? 1 : 0;
    return std::clamp((valueToNormalize - valueMin) / (valueMax - valueMin), 0.0f, 1.0f);
}

bool Utils::HandleRngDraw(float drawRarity, int luckModifier) {
    constexpr float ChancePerLuck = 0.05f;
    // With a rarity of 5 and a luck of 20, rolls up to 6 succeed.
    return drawRarity >= Random::Range(0.0f, 100.0f) - static_cast<float>(luckModifier) * ChancePerLuck;
}

std::string Utils::GetTimeStringFromSeconds(int seconds, std::string_view format) {
    std::string text;
    for (std::size_t index = 0; index < format.size(); ++index) {
        if (const std::optional<int> part = PartOfSpan(seconds, format.substr(index, 2))) {
            text += fmt::format("{:02}", *part);
            ++index;
        } else {
            // A backslash that ends the format adds nothing, since substr at the size is empty.
            if (format[index] == '\\') ++index;
            text += format.substr(index, 1);
        }
    }
    return text;
}

void Utils::CleanChildrens(const Node& parent) {
    for (const Ref<Node>& child : parent.Children()) child->Destroy();
}

void Utils::CleanChildrensAsync(const Node& parent, float clearDelay) {
    constexpr float MillisecondsPerSecond = 1000;
    CleanChildrenAfter(&parent,
                       static_cast<float>(RoundHalfToEven(clearDelay * MillisecondsPerSecond)) / MillisecondsPerSecond);
}

} // namespace underbunk
