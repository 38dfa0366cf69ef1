#pragma once

#include "engine/Scripting.h"
#include "ui/controls/Availability.h"

namespace underbunk {

class PlayerObject;

/// Dims the rope button where there is no rope. The climbing itself goes through the input actions.
class RopeButtonHandlerUI final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("canvasGroup", _canvasGroup); }

    void HandleButtonColor(bool isTouchable) const { ShowAvailability(*_canvasGroup, isTouchable); }

private:
    void Update() override;

    Ref<CanvasGroup> _canvasGroup;
    Ref<PlayerObject> _playerObject;
};

} // namespace underbunk
