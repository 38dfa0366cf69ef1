#pragma once

#include "engine/Scripting.h"
#include "engine/gui/pointers/PointerHandlers.h"

#include <utility>

namespace underbunk {

/// The area in which a drag turns the player's head.
class ControllerRotationAreaUI final : public Component, public IPressHandler, public IDragHandler {
public:
    /// The look input collected since the last call.
    Vec2 GetCurrentCameraRotationOffset() { return std::exchange(_currentCameraRotationOffset, {}); }

    void OnPointerDown(const PointerEventData& eventData) override { _lastPosition = eventData.position; }
    void OnPointerUp(const PointerEventData& /*eventData*/) override { _currentCameraRotationOffset = {}; }
    /// With one, the view would stick and then jump at the start of every drag.
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEventData& eventData) override;

private:
    void Update() override;
    void OnDisable() override;

    Vec2 _lastPosition;
    Vec2 _currentCameraRotationOffset;
};

} // namespace underbunk
