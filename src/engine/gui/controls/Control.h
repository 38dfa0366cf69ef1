#pragma once

#include "engine/scene/Component.h"

namespace underbunk {

/// Something that the player works, unless it or a CanvasGroup above it says otherwise.
class Control : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

protected:
    /// Darkens the node's graphic while the control is pressed or locked.
    void ShowPressed(bool isPressed) const;

private:
    bool _isInteractable = true;
};

} // namespace underbunk
