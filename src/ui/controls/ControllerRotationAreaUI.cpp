/*
 * Gathers drag movement into an offset, which Update hands to the player's input once a frame and
 * empties in doing so. Several drags within one frame therefore add up, and a frame without any
 * sends zero.
 */
#include "ui/controls/ControllerRotationAreaUI.h"

#include "engine/gui/canvas/Canvas.h"
#include "player/input/PlayerInputSystem.h"

namespace underbunk {

void ControllerRotationAreaUI::OnDrag(const PointerEventData& eventData) {
    constexpr float CanvasUnitsPerInput = 100;
    const Vec2 delta = eventData.position - std::exchange(_lastPosition, eventData.position);
    const float sensitivity = PlayerInputSystem::Instance()->RotationInputSensitivity();
    // Dividing by the scale factor gives canvas units instead of pixels: a drag of 50 pixels at
    // factor 2 is 25 units, which makes 0.25 before the sensitivity.
    _currentCameraRotationOffset += delta / (Canvas::ScaleFactor() * CanvasUnitsPerInput) * sensitivity;
}

void ControllerRotationAreaUI::Update() {
    PlayerInputSystem::Instance()->SetPlayerRotationInput(GetCurrentCameraRotationOffset());
}

void ControllerRotationAreaUI::OnDisable() {
    // Left as it is, the last frame's input would go on turning the player.
    if (const Ref<PlayerInputSystem> input = PlayerInputSystem::Instance()) input->SetPlayerRotationInput({});
}

} // namespace underbunk
