#pragma once

#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"
#include "core/time/DateTime.h"

#include <functional>

namespace underbunk {

/// The one place where the game asks for adverts. While one shows, the sound is muted and no other
/// starts. Until the services have their configuration, both requests do nothing at all.
class GameAdsSystem final : public InitializableSingleton<GameAdsSystem>, public ISerializable {
public:
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    /// For a natural pause of play. Shows nothing early in the tutorial, or too soon after the last advert.
    void ShowInterstitial() const;
    /// Either action may be empty, and both run long after the call: wrap them in WhileAlive. The game
    /// is saved after the reward.
    void ShowRewardedVideo(std::function<void()> rewardedAdSuccesAction,
                           std::function<void()> failedAdAction = {}) const;

    /// When the current window of premium offers opened; DateTime::Min() while none is open.
    DateTime FirstPremiumWatchTime() const { return _firstPremiumWatchTime; }
    int TimesWatchedPremiumOffer() const { return _timesWatchedPremiumOffer; }
    void SetPremiumOfferWatchTime(DateTime newWatchTime) { _firstPremiumWatchTime = newWatchTime; }
    void AddWatchedPremiumOfferCount() { ++_timesWatchedPremiumOffer; }
    void ResetWatchedPremiumOfferCount() { _timesWatchedPremiumOffer = 0; }

private:
    static void InitializePlover();

    DateTime _firstPremiumWatchTime = DateTime::Min();
    int _timesWatchedPremiumOffer = 0;
};

} // namespace underbunk
