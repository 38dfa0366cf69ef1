#pragma once

#include "engine/Scripting.h"
#include "engine/physics/ContactListeners.h"

namespace underbunk {

/// Stands on the trigger that fills the player's cell and the ground under it. The restricted area
/// is everything outside that.
class RestrictedArea final : public Component, public ITriggerListener {
public:
    /// Raised a moment after a crossing, and not at all if another follows within that moment.
    Event<bool> e_OnPlayerInRestrictedAreaStateChanged;

    /// True while the player is outside his cell.
    bool IsPlayerInRestrictedArea() const { return _isPlayerInRestrictedArea; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Cross(bool isOutside);
    Routine Announce(bool isOutside);

    bool _isPlayerInRestrictedArea = false;
};

} // namespace underbunk
