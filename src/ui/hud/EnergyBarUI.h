#pragma once

#include "engine/Scripting.h"
#include "engine/gui/graphics/Image.h"

namespace underbunk {

/// Shows the player's energy, warns when it runs low, and offers more when it is tapped.
class EnergyBarUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Takes a fraction of the maximum.
    void ChangeBarFillValue(float newFillValue, bool instantEnergyWarning = false) const;
    void OnEnergyBarClicked();
    void HandleEnergyBarVisibility(bool isEnabled) const { _energyBarContent->SetActive(isEnabled); }
    void HandleLowEnergyPopup(bool isEnabled) const { _lowEnergyPopup->SetActive(isEnabled); }

private:
    void OnEnable() override;
    void OnEnergyValueChanged(float currentEnergyValue, float baseEnergyValue) const;

    Ref<Node> _energyBarContent;
    Ref<Image> _energyBarFill;
    Ref<Node> _lowEnergyPopup;
};

} // namespace underbunk
