#pragma once

#include "player/body/CarriedItemHandler.h"

namespace underbunk {

/// The dynamite in the player's backpack.
class DynamiteHandler final : public CarriedItemHandler {
public:
    Event<>& e_OnDynamiteCountChanged = e_OnCountChanged;

    DynamiteHandler() : CarriedItemHandler("DYNAMITES_COUNT") {}

    int GetDynamitesCount() const { return Count(); }
    void AddDynamites(int dynamitesToAdd);
    void ChangeDynamitesCount(int newDynamitesCount) { SetCount(newDynamitesCount); }
    void HandleDynamitesThrowBlock(bool areDynamitesDisabled) { SetBlocked(areDynamitesDisabled); }
    void ThrowDynamite();
};

} // namespace underbunk
