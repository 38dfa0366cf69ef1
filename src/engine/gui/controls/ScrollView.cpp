/*
 * Moves the content by drag, by glide after the release and by wheel, all through ScrollBy, which
 * holds it within its ends. Drag events add up between updates, and Update turns their sum into
 * the speed of the glide.
 */
#include "engine/gui/controls/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/io/Fields.h"
#include "engine/scene/References.h"

#include <cmath>
#include <utility>

namespace underbunk {
namespace {

constexpr float SpeedLeftAfterASecond = 0.1f;
constexpr float RestingSpeed = 5;
constexpr float UnitsPerWheelNotch = 60;

} // namespace

void ScrollView::Describe(Fields& fields) { fields.Required("content", _content); }

void ScrollView::OnBeginDrag(const PointerEventData& /*eventData*/) {
    _isDragging = true;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEventData& eventData) {
    const Vec2 units = eventData.delta / Canvas::ScaleFactor();
    _draggedThisFrame += units;
    ScrollBy(units);
}

void ScrollView::OnEndDrag(const PointerEventData& /*eventData*/) { _isDragging = false; }

void ScrollView::OnEnable() {
    _velocity = {};
    _content->SetLocalPosition({});
}

void ScrollView::Update() {
    const float seconds = Time::DeltaTime();
    const Vec2 dragged = std::exchange(_draggedThisFrame, {});
    if (_isDragging) {
        // Averaged with the earlier speed, so a finger that rests before it lifts throws ever
        // less. A suspended frame lasts 0 seconds and cannot be divided by.
        if (seconds > 0) _velocity = glm::mix(_velocity, dragged / seconds, 0.5f);
    } else if (glm::length(_velocity) > RestingSpeed) {
        ScrollBy(_velocity * seconds);
        // A power of the time slows the glide alike at any frame rate: half a second leaves 0.32
        // of the speed.
        _velocity *= std::pow(SpeedLeftAfterASecond, seconds);
    }

    const float notches = Input::Wheel().y;
    if (notches != 0 && Layout::ScreenArea(GetNode()).Contains(Input::PointerPosition())) {
        ScrollBy({0, -notches * UnitsPerWheelNotch});
    }
}

void ScrollView::ScrollBy(Vec2 units) {
    const Vec2 hidden = glm::max(Layout::SizeOf(*_content) - Layout::SizeOf(GetNode()), Vec2());
    // Content 1000 high in a view of 600 hides 400, so y runs from 0 to 400, while x runs from
    // minus the hidden width to 0. Content that fits stays at 0.
    const Vec2 position = glm::clamp(Vec2(_content->LocalPosition()) + units, Vec2(-hidden.x, 0), Vec2(0, hidden.y));
    _content->SetLocalPosition({position, 0});
}

} // namespace underbunk
