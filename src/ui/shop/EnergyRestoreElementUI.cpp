/*
 * Turns the player's energy into a price label, a fill bar and a percentage, and sells the refill.
 * Drawing goes through ReloadElement, which runs when the row is enabled, on each energy change
 * while it stays enabled, and after a purchase by way of the base class. Drawing and buying both
 * rely on ShareOf, so the row reads as full exactly when a purchase would be turned away.
 */
#include "ui/shop/EnergyRestoreElementUI.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "core/records/GameDataSO.h"
#include "core/startup/GameManager.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/energy/EnergyHandler.h"
#include "ui/UIManager.h"
#include "ui/tutorial/TutorialHandUI.h"

#include <algorithm>
#include <limits>

namespace underbunk {
namespace {

constexpr float HandHeight = -50;

/// Absent until the player has a body.
Ref<EnergyHandler> PlayerEnergy() {
    // The player object is tested before Player() is used, so callers get null, not a failed
    // lookup, when there is no body.
    const Ref<PlayerManager> player = PlayerManager::Instance();
    return player && player->GetPlayerObject() ? Player().GetEnergyHandler() : nullptr;
}

float ShareOf(const EnergyHandler& energy) {
    // Energy below zero gives 0 and energy above the base gives exactly 1: 150 of 100 is 1.5 and
    // becomes 1. The comparisons with 1 further down depend on this upper bound.
    return std::clamp(energy.CurrentEnergyValue() / energy.GetBaseEnergyValue(false), 0.0f, 1.0f);
}

} // namespace

void EnergyRestoreElementUI::Describe(Fields& fields) {
    UpgradeElementBaseUI::Describe(fields);
    fields.Required("energyBarFillImage", _energyBarFillImage);
    fields.Required("batteryFillPercentageText", _batteryFillPercentageText);
}

void EnergyRestoreElementUI::OnEnable() {
    UpgradeElementBaseUI::OnEnable();
    if (const Ref<EnergyHandler> energy = PlayerEnergy()) {
        // The base call has already drawn the row once; this covers later changes. Without a body
        // no subscription is made on this enable.
        energy->e_OnEnergyValueChanged.SubscribeWhileEnabled(this, [this] { ReloadElement(); });
    }
}

void EnergyRestoreElementUI::ReloadElement() {
    const Ref<EnergyHandler> energy = PlayerEnergy();
    if (!energy) return;
    const float share = ShareOf(*energy);
    UpgradeCostText().SetText(share == 1 ? Localized("ui_max")
                                         : fmt::format("<sprite index=0> {}", GameData().GetEnergyRestoreCost()));
    _energyBarFillImage->SetFillAmount(share);
    // Rounding can show 100% before the row counts as full: a share of 0.996 reads 100% while the
    // price still stands.
    _batteryFillPercentageText->SetText(fmt::format("{}%", RoundHalfToEven(share * 100)));

    if (!Tutorial::PointsAtEnergyRestore()) return;
    const Ref<TutorialHandUI> hand = UIManager::Instance()->GetTutorialHand();
    hand->ShowTutorialHand(UpgradeCostText().GetNode());
    // ShowTutorialHand sets its own position, so the height has to be set after it.
    hand->SetHandFixedYPos(HandHeight);
}

void EnergyRestoreElementUI::OnBuyClicked() {
    const Ref<EnergyHandler> energy = PlayerEnergy();
    if (ShareOf(*energy) == 1) {
        ShowToast("ui_energy_full");
        return;
    }
    const Ref<PlayerManager> player = PlayerManager::Instance();
    const auto cost = static_cast<float>(GameData().GetEnergyRestoreCost());
    if (!player->CanPlayerBuy(PlayerCurrencyType::ToiletPaper, cost)) return;
    player->RemovePlayerCurrency(PlayerCurrencyType::ToiletPaper, cost);
    // Energy may lie below zero, so one maximum is not always enough.
    energy->RestoreEnergy(std::numeric_limits<float>::max());
    // The base runs the purchase action and redraws, so it comes after the refill and both see the
    // new energy.
    UpgradeElementBaseUI::OnBuyClicked();
}

} // namespace underbunk
