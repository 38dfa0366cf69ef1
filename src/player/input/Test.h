#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// A developer's aid on the desktop: a key frees and locks the cursor by turns. It must not start
/// before the PlayerInputSystem has.
class Test final : public Component {
private:
    void Start() override;
    void ToggleCursorLock();

    bool _isMouseLocked = true;
};

} // namespace underbunk
