#pragma once

#include "ui/shop/UpgradeElementBaseUI.h"

namespace underbunk {

/// Shows the player's energy and sells a full refill for toilet paper. While the tutorial teaches
/// the refill it is free, for then he has no way to earn any.
class EnergyRestoreElementUI final : public UpgradeElementBaseUI {
public:
    void Describe(Fields& fields) override;
    void OnBuyClicked() override;
    void ReloadElement() override;

private:
    void OnEnable() override;

    Ref<Image> _energyBarFillImage;
    Ref<Label> _batteryFillPercentageText;
};

} // namespace underbunk
