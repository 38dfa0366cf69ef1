/*
 * Joins a control's own lock with those of the groups above it, and shows lock and press through
 * the graphic's brightness.
 */
#include "engine/gui/controls/Control.h"

#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/io/Fields.h"
#include "engine/scene/Node.h"

namespace underbunk {

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _isInteractable);
    // A control that content locks is dark from the start.
    ShowPressed(false);
}

bool Control::IsInteractable() const { return _isInteractable && CanvasGroup::AllowsInteraction(GetNode()); }

void Control::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    // This also drops the pressed look if a finger is still down.
    ShowPressed(false);
}

void Control::ShowPressed(bool isPressed) const {
    constexpr float LockedBrightness = 0.5f;
    constexpr float PressedBrightness = 0.78f;
    const Ref<Graphic> graphic = GetNode().GetComponent<Graphic>();
    if (!graphic) return;
    const float unlocked = isPressed ? PressedBrightness : 1;
    // The control's own lock wins over a press; a lock by a CanvasGroup does not darken it here.
    graphic->SetBrightness(_isInteractable ? unlocked : LockedBrightness);
}

} // namespace underbunk
