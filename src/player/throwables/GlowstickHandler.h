#pragma once

#include "player/body/CarriedItemHandler.h"

namespace underbunk {

/// The glowsticks in the player's backpack.
class GlowstickHandler final : public CarriedItemHandler {
public:
    Event<>& e_OnGlowstickCountChanged = e_OnCountChanged;

    GlowstickHandler() : CarriedItemHandler("GLOWSTICKS_COUNT") {}

    int GetGlowsticksCount() const { return Count(); }
    void AddGlowsticks(int glowsticksToAdd);
    void ChangeGlowsticksCount(int newGlowsticksCount) { SetCount(newGlowsticksCount); }
    void HandleGlowsticksThrowBlock(bool areGlowsticksDisabled) { SetBlocked(areGlowsticksDisabled); }
    void ThrowGlowstick();
};

} // namespace underbunk
