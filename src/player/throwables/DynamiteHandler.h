/*
 * Puts dynamite names on the counting, blocking and throwing of ThrowableHandler, and supplies the
 * achievement that adding sticks passes on.
 */
#pragma once

#include "player/throwables/ThrowableHandler.h"

namespace underbunk {

/// The dynamite in the player's backpack.
class DynamiteHandler final : public ThrowableHandler {
public:
    // Another name for the base's event, not a second one: whoever subscribes here hears each
    // raise of e_OnCountChanged.
    Event<>& e_OnDynamiteCountChanged = e_OnCountChanged;

    DynamiteHandler() : ThrowableHandler("DYNAMITES_COUNT") {}

    int GetDynamitesCount() const { return Count(); }
    void AddDynamites(int dynamitesToAdd) { Add(dynamitesToAdd, AchievementType::BlastwrightsFriend); }
    void ChangeDynamitesCount(int newDynamitesCount) { SetCount(newDynamitesCount); }
    void HandleDynamitesThrowBlock(bool areDynamitesDisabled) { SetBlocked(areDynamitesDisabled); }
    void ThrowDynamite() { Throw(); }
};

} // namespace underbunk
