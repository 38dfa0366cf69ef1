/*
 * Declares a drag area that steers a separate stick object: the begin places it, each further drag
 * goes through to its knob, and the end returns it.
 */
#pragma once

#include "engine/Scripting.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/controls/OnScreenStick.h"

namespace underbunk {

/// The area in which the movement stick comes to wherever the thumb goes down.
class JoystickControllerUI final : public Component, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void EnableJoystick(const PointerEventData& eventData);
    // Restores place, opacity and drag flag but doesn't release the knob, which OnEndDrag does
    // before calling this.
    void DisableJoystick();

    void OnBeginDrag(const PointerEventData& eventData) override { EnableJoystick(eventData); }
    void OnDrag(const PointerEventData& eventData) override { Knob().OnDrag(eventData); }
    void OnEndDrag(const PointerEventData& eventData) override;

private:
    void Awake() override;

    OnScreenStick& Knob() const;

    Ref<CanvasGroup> _mainJoystickObject;
    Ref<Node> _parentRectTransform;
    // The resting place, read once in Awake, so a later move of the stick object in the layout
    // isn't noticed.
    Vec3 _controllerBasePos;
    bool _isDragging = false;
};

} // namespace underbunk
