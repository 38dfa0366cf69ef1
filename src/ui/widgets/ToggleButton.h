#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// A switch shown by two nodes, of which one is active. It is a field of a screen, not a component.
struct ToggleButton {
    void Describe(Fields& fields) {
        fields.Required("enabledGroup", EnabledGroup);
        fields.Required("disabledGroup", DisabledGroup);
    }

    void HandleToggleClick() const {
        EnabledGroup->SetActive(!EnabledGroup->IsActiveSelf());
        DisabledGroup->SetActive(!DisabledGroup->IsActiveSelf());
    }

    void SetBaseToggleState(bool isEnabled) const {
        EnabledGroup->SetActive(isEnabled);
        DisabledGroup->SetActive(!isEnabled);
    }

    Ref<Node> EnabledGroup;
    Ref<Node> DisabledGroup;
};

} // namespace underbunk
