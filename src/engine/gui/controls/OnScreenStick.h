#pragma once

#include "engine/gui/pointers/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <string>

namespace underbunk {

/// The knob of a stick. It follows a drag, and writes its deflection to a control of the input layer.
/// It catches no finger itself: the area that it floats in hands it the events.
class OnScreenStick final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnDrag(const PointerEventData& eventData);
    void OnPointerUp(const PointerEventData& eventData);

private:
    void OnDisable() override { Deflect({}); }
    void Deflect(Vec2 deflection);

    std::string _controlPath;
    float _movementRange = 50;
};

} // namespace underbunk
