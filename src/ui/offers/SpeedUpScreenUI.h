#pragma once

#include "engine/Scripting.h"

#include <cstdint>
#include <functional>

namespace underbunk {

class Label;

/// The names are part of the analytics events.
enum class SpeedUpType : std::uint8_t { RocketSpeedUp, DroneSpeedUp };

/// Offers to finish a wait at once, for cash or for an advert. It closes by itself when the wait is over.
class SpeedUpScreenUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// The two functions are asked every frame. Any of the three may be empty.
    void ShowSpeedUpPopup(std::function<void()> actionAfterSpeedUp, std::function<int()> getPremiumCostFunc,
                          std::function<bool()> canStillSpeedUp, const std::string& speedUpInfoText,
                          SpeedUpType speedUpType);
    void OnPremiumButtonClicked();
    void OnAdButtonClicked();
    int GetPremiumCost() const { return _getPremiumCostFunc ? _getPremiumCostFunc() : 0; }
    void InvokeActionAfterSpeedUp() const;

private:
    void Update() override;
    void UpdatePremiumCostText() const;
    void CheckIfCanStillSpeedUp();

    Ref<Node> _popupObject;
    Ref<Label> _speedUpInfoText;
    Ref<Label> _premiumCostText;
    std::function<void()> _actionAfterSpeedUp;
    std::function<int()> _getPremiumCostFunc;
    std::function<bool()> _canStillSpeedUpFunc;
    SpeedUpType _speedUpType = SpeedUpType::RocketSpeedUp;
};

} // namespace underbunk
