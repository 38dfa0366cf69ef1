#pragma once

#include "engine/Scripting.h"
#include "player/ports/Screens.h"

namespace underbunk {

class EnergyRestoreElementUI;
class Label;

/// Offers a full refill of energy for toilet paper, for cash or for an advert. The player keeps his controls.
class OutOfEnergyScreenUI final : public Component, public IOutOfEnergyScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowOutOfEnergyPopup() override;
    /// A player whose energy is full is told so by both, and pays nothing.
    void OnPremiumButtonClicked();
    void OnAdButtonClicked();
    void OnCloseClicked() { _popupObject->SetActive(false); }
    void HandleEnergyRestore() const;

private:
    void OnEnable() override;
    void OnPlayerCatched() { OnCloseClicked(); }

    Ref<Node> _popupObject;
    Ref<Label> _premiumCostText;
    Ref<EnergyRestoreElementUI> _energyRestoreElement;
};

} // namespace underbunk
