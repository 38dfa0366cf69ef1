#pragma once

#include "engine/Scripting.h"
#include "player/record/PlayerCurrencyType.h"

namespace underbunk {

class AnimatedButton;

/// Pays currency for an advert. Cash is offered ten times in the 24 hours from the first tap, and a
/// tap counts whether or not the advert is watched to its end.
class RewardedVideoButtonUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void OnRewardedVideoButtonClick();
    /// Starts the count of cash offers afresh once its 24 hours are over.
    void InitializeOffer() const;

private:
    void OnEnable() override { InitializeOffer(); }
    bool IsPremium() const { return _currencyRewardType == PlayerCurrencyType::Premium; }

    PlayerCurrencyType _currencyRewardType = PlayerCurrencyType::ToiletPaper;
    int _rewardAmount = 0;
    Ref<AnimatedButton> _offerButton;
};

} // namespace underbunk
