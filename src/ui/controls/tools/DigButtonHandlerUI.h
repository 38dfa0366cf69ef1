/*
 * Declares a button whose press outlasts a single event: press and release set a flag that is read
 * every frame.
 */
#pragma once

#include "engine/Scripting.h"
#include "engine/gui/controls/Button.h"
#include "ui/controls/Availability.h"

namespace underbunk {

class DigHandler;

/// Digs for as long as it is held.
class DigButtonHandlerUI final : public Button {
public:
    void Describe(Fields& fields) override;

    // Changes only the alpha, so a dimmed button still takes presses.
    void HandleButtonColor(bool isTouchable) const { ShowAvailability(*_canvasGroup, isTouchable); }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    void Update() override;

    Ref<CanvasGroup> _canvasGroup;
    // Empty until the first update after the game is initialized, then kept.
    Ref<DigHandler> _digHandler;
    bool _isHolding = false;
};

} // namespace underbunk
