/*
 * Runs the window that sells cell upgrades: opening redraws it from the prison's current level,
 * and buying pays, upgrades and redraws. Opening and closing each tell the UIManager, so the game
 * is prepared for the window and released from it in pairs. The window also closes itself when the
 * player is caught.
 */
#include "ui/shop/OrvanneShopScreenUI.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IAchievements.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimatedButton.h"
#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {

void OrvanneShopScreenUI::Describe(Fields& fields) {
    fields.Required("popupObject", _popupObject);
    fields.Required("expandButton", _expandButton);
    fields.Required("exitButton", _exitButton);
    fields.Required("expandPriceText", _expandPriceText);
    fields.Required("currentLevelText", _currentLevelText);
    fields.Required("prisonRespectInfoText", _prisonRespectInfoText);
}

void OrvanneShopScreenUI::Offer(Operations& operations) {
    operations.Add("OnBuyClicked", this, &OrvanneShopScreenUI::OnBuyClicked);
    operations.Add("DisableShopScreen", this, &OrvanneShopScreenUI::DisableShopScreen);
}

void OrvanneShopScreenUI::OnEnable() {
    PlayerManager::e_OnPlayerCatched.SubscribeWhileEnabled(this, &OrvanneShopScreenUI::OnPlayerCatched);
}

void OrvanneShopScreenUI::OnPlayerCatched() {
    // The event also arrives while the window is closed. Without the test the UIManager would be
    // told to leave a window that was never entered.
    if (_isEnabled) DisableShopScreen();
}

void OrvanneShopScreenUI::EnableShopScreen() {
    UIManager::Instance()->PrepareGameForUiWindow(true);
    // The texts are set before the popup becomes active, so it never appears with the price or
    // level of an earlier visit.
    RefreshShop();
    _isEnabled = true;
    _popupObject->SetActive(true);
}

void OrvanneShopScreenUI::DisableShopScreen() {
    UIManager::Instance()->PrepareGameForUiWindow(false);
    _isEnabled = false;
    _popupObject->SetActive(false);
}

void OrvanneShopScreenUI::RefreshShop() const {
    const PrisonBuilding& prison = Prison();
    const bool isLargest = prison.IsMaxCellUpgradeLevel();
    // Levels count from 0 in the prison and from 1 on the label, so level 0 is shown as 1.
    _currentLevelText->SetText(fmt::format("{} <color=#FBB03B>{}</color>", Localized("ui_current_cell_level"),
                                           prison.GetPlayerCellUpgradeLevel() + 1));
    _prisonRespectInfoText->SetText(Localized("ui_prison_respect") + " <color=#FBB03B>+3</color>");
    // The next upgrade's price is read here only if there is a next level; the largest cell shows
    // the maximum text instead.
    _expandPriceText->SetText(isLargest ? Localized("ui_max")
                                        : fmt::format("{} <sprite index=1> {}", Localized("ui_buy"),
                                                      prison.GetNextUpgradeData().UpgradeCost));
    _expandButton->SetInteractable(!isLargest);
}

void OrvanneShopScreenUI::OnBuyClicked() {
    const auto cost = static_cast<float>(Prison().GetNextUpgradeData().UpgradeCost);
    // The level is tested first, so TryPay is not even called at the largest size. If payment is
    // refused, nothing below happens: no sound, no achievement, no upgrade.
    if (Prison().IsMaxCellUpgradeLevel() || !PlayerManager::Instance()->TryPay(PlayerCurrencyType::Premium, cost))
        return;
    PlaySound(SoundType::WarehouseBuy, true);
    UnlockAchievement(AchievementType::PrisonArchitect);
    Prison().HandlePlayerCellUpgrade();
    // Must follow the upgrade, because the level, the price and the button's state are all read
    // back from the prison.
    RefreshShop();
}

} // namespace underbunk
