#pragma once

#include "engine/Scripting.h"
#include "engine/physics/ContactListeners.h"

namespace underbunk {

/// While the player is in this trigger, the guard does not look for the hole.
class NoCatchTrigger final : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace underbunk
