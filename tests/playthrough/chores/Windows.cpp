/*
 * Clears popups out of the player's way and buys energy through the same buttons that he would
 * press.
 */
#include "playthrough/chores/Windows.h"

#include "core/startup/GameManager.h"
#include "playthrough/chores/Glance.h"

namespace underbunk {
namespace {

constexpr std::array WaysOut{"TermsPanel/AcceptButton", "AdvertCard/SkipButton", "LetterPopup/OkButton",
                             "CellShopWindow/CloseButton", "OutOfEnergyPopup/CloseButton"};

bool HasRollsForEnergy() { return Glance::Paper() >= static_cast<float>(GameData().GetEnergyRestoreCost()); }

bool HasCashForEnergy() { return Glance::Cash() >= static_cast<float>(GameData().GetPremiumEnergyRestoreCost()); }

} // namespace

bool AnswerWindows(Thumbs& thumbs) {
    // Presses one button per call, the first in the order of WaysOut that can be touched, so
    // stacked windows take several calls.
    const auto* const button = std::ranges::find_if(WaysOut, Driver::CanTouch);
    if (button != WaysOut.end()) thumbs.Click(*button);
    return button != WaysOut.end();
}

void RefillEnergy(Thumbs& thumbs) {
    thumbs.Click("EnergyBar");
    // Cash is not checked here when rolls fall short, so ask CanKeepDigging first, as Strike does.
    thumbs.Click(HasRollsForEnergy() ? "OutOfEnergyPopup/RefillButton" : "OutOfEnergyPopup/PremiumButton");
}

bool CanKeepDigging() { return Glance::Energy() > 0 || HasRollsForEnergy() || HasCashForEnergy(); }

} // namespace underbunk
