#pragma once

#include "engine/Scripting.h"
#include "engine/gui/graphics/Image.h"
#include "player/ports/Screens.h"

namespace underbunk {

/// The ring in the middle of the screen that fills while an action is held.
class FilledCrosshairUI final : public Component, public IHoldCrosshair {
public:
    void Describe(Fields& fields) override { fields.Required("crosshair", _crosshair); }
    void UpdateCrosshairFillAmount(float fillAmount) override { _crosshair->SetFillAmount(fillAmount); }

private:
    Ref<Image> _crosshair;
};

} // namespace underbunk
