#pragma once

#include "core/startup/InitializableSingleton.h"
#include "engine/async/Routine.h"

namespace underbunk {

class IStoreReview;

/// Asks the store for its review prompt, once the player has seen something of the game.
class RateWindowManager final : public InitializableSingleton<RateWindowManager> {
public:
    void Offer(Operations& operations) override;

    void ShowRateWindow();
    /// That store is not asked.
    void ShowRateWindowIOS() {}

private:
    Routine RequestReview();

    IStoreReview* _reviewManager = nullptr;
};

} // namespace underbunk
