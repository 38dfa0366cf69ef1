/*
 * A thin layer over ThrowableHandler, which does the counting, blocking and throwing; this class
 * adds glowstick names and its own achievement.
 */
#pragma once

#include "player/throwables/ThrowableHandler.h"

namespace underbunk {

/// The glowsticks in the player's backpack.
class GlowstickHandler final : public ThrowableHandler {
public:
    // Refers to the event of the base, so raising e_OnCountChanged reaches those who subscribed
    // under this name.
    Event<>& e_OnGlowstickCountChanged = e_OnCountChanged;

    GlowstickHandler() : ThrowableHandler("GLOWSTICKS_COUNT") {}

    int GetGlowsticksCount() const { return Count(); }
    void AddGlowsticks(int glowsticksToAdd) { Add(glowsticksToAdd, AchievementType::LordOfTheLights); }
    void ChangeGlowsticksCount(int newGlowsticksCount) { SetCount(newGlowsticksCount); }
    void HandleGlowsticksThrowBlock(bool areGlowsticksDisabled) { SetBlocked(areGlowsticksDisabled); }
    void ThrowGlowstick() { Throw(); }
};

} // namespace underbunk
