/*
 * Turns the player's energy into a bar fill and a low-energy warning. Each change reported by
 * EnergyHandler becomes a fraction of the base value, which ChangeBarFillValue animates and
 * compares with the warning threshold. A tap opens the out-of-energy screen, if one is found.
 */
#include "ui/hud/EnergyBarUI.h"

#include "core/ports/IScreens.h"
#include "core/utils/Utils.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyHandler.h"
#include "player/ports/Screens.h"

namespace underbunk {
namespace {

constexpr float BarFillTime = 0.15f;
constexpr float LowEnergyShare = 0.2f;

} // namespace

void EnergyBarUI::Describe(Fields& fields) {
    fields.Required("energyBarContent", _energyBarContent);
    fields.Required("energyBarFill", _energyBarFill);
    fields.Required("lowEnergyPopup", _lowEnergyPopup);
}

void EnergyBarUI::Offer(Operations& operations) {
    operations.Add("OnEnergyBarClicked", this, &EnergyBarUI::OnEnergyBarClicked);
}

void EnergyBarUI::OnEnable() {
    EnergyHandler& energy = *Player().GetEnergyHandler();
    energy.e_OnEnergyValueChanged.SubscribeWhileEnabled(this, &EnergyBarUI::OnEnergyValueChanged);
    // The event tells only of later changes, so the present value is drawn by hand.
    OnEnergyValueChanged(energy.CurrentEnergyValue(), energy.GetBaseEnergyValue(false));
}

void EnergyBarUI::OnEnergyValueChanged(float currentEnergyValue, float baseEnergyValue) const {
    ChangeBarFillValue(Utils::NormalizeValue(currentEnergyValue, baseEnergyValue, 0));
}

void EnergyBarUI::ChangeBarFillValue(float newFillValue, bool /*instantEnergyWarning*/) const {
    // An earlier fill still running would pull against the new one.
    KillTweens(*_energyBarFill);
    TweenFillAmount(*_energyBarFill, newFillValue, BarFillTime);
    // At exactly the threshold the warning keeps its present state.
    if (newFillValue != LowEnergyShare) HandleLowEnergyPopup(newFillValue < LowEnergyShare);
}

void EnergyBarUI::OnEnergyBarClicked() {
    if (const Ref<IOutOfEnergyScreen> screen = FindScreen<IOutOfEnergyScreen>()) screen->ShowOutOfEnergyPopup();
}

} // namespace underbunk
