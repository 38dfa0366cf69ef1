/*
 * Shows a popup with three ways to restore energy. The premium and advert buttons both end in
 * HandleEnergyRestore, which refills and hides the popup, while the restore element is given a
 * callback that only hides it. The player's capture closes the popup as well.
 */
#include "ui/offers/OutOfEnergyScreenUI.h"

#include "core/ports/IToast.h"
#include "core/records/GameDataSO.h"
#include "core/startup/GameManager.h"
#include "engine/gui/text/Label.h"
#include "player/body/PlayerObject.h"
#include "player/energy/EnergyHandler.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"
#include "ui/offers/PremiumPrice.h"
#include "ui/shop/EnergyRestoreElementUI.h"

namespace underbunk {
namespace {

// Spares working out how much is missing: the same amount is handed over however much energy is
// left.
constexpr float MoreThanAnyMaximum = 99999;

} // namespace

void OutOfEnergyScreenUI::Describe(Fields& fields) {
    fields.Required("popupObject", _popupObject);
    fields.Required("premiumCostText", _premiumCostText);
    fields.Required("energyRestoreElement", _energyRestoreElement);
}

void OutOfEnergyScreenUI::Offer(Operations& operations) {
    operations.Add("OnPremiumButtonClicked", this, &OutOfEnergyScreenUI::OnPremiumButtonClicked);
    operations.Add("OnAdButtonClicked", this, &OutOfEnergyScreenUI::OnAdButtonClicked);
    operations.Add("OnCloseClicked", this, &OutOfEnergyScreenUI::OnCloseClicked);
}

void OutOfEnergyScreenUI::ShowOutOfEnergyPopup() {
    HideToast();
    _popupObject->SetActive(true);
    _energyRestoreElement->InitializeElement(WhileAlive(this, [this](UpgradeType /*refill*/) { OnCloseClicked(); }));
    _premiumCostText->SetText(PremiumPriceText(GameData().GetPremiumEnergyRestoreCost()));
}

void OutOfEnergyScreenUI::OnPremiumButtonClicked() {
    // The cost is read again here and not taken from the label. A failed payment leaves the popup
    // open, with no refill and no event sent.
    if (!PayPremiumQuietly(GameData().GetPremiumEnergyRestoreCost())) return;
    SendAnalyticsEvent("Energy_Restore_Premium");
    HandleEnergyRestore();
}

void OutOfEnergyScreenUI::OnAdButtonClicked() {
    // Nothing is restored at the tap itself; the refill waits for the callback, which is tied to
    // this screen's life.
    GameAdsSystem::Instance()->ShowRewardedVideo(WhileAlive(this, [this] {
        SendAnalyticsEvent("Energy_Restore_Ad");
        HandleEnergyRestore();
    }));
}

void OutOfEnergyScreenUI::HandleEnergyRestore() const {
    Player().GetEnergyHandler()->RestoreEnergy(MoreThanAnyMaximum);
    _popupObject->SetActive(false);
}

void OutOfEnergyScreenUI::OnEnable() {
    PlayerManager::e_OnPlayerCatched.SubscribeWhileEnabled(this, &OutOfEnergyScreenUI::OnPlayerCatched);
}

} // namespace underbunk
