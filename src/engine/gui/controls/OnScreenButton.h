#pragma once

#include "engine/gui/pointers/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <string>

namespace underbunk {

/// Holds a control of the input layer down while a finger is on the node.
class OnScreenButton final : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEventData& /*eventData*/) override { Hold(true); }
    void OnPointerUp(const PointerEventData& /*eventData*/) override { Hold(false); }

private:
    void OnDisable() override { Hold(false); }
    void Hold(bool isHeld) const;

    std::string _controlPath;
};

} // namespace underbunk
