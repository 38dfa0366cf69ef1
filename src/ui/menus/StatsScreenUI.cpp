/*
 * Fills a screen of labels with the player's combined stats and keeps the interface's window state
 * in step with it. Opening subscribes to the player's capture, announces a window, writes the
 * texts and shows them. Closing undoes this, whether the offered operation or the capture calls
 * for it. The figures are a snapshot taken at opening and do not follow later changes.
 */
#include "ui/menus/StatsScreenUI.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyHandler.h"
#include "ui/UIManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {
namespace {

void ShowStat(Label& label, std::string_view key, float value) {
    label.SetText(fmt::format("{}: {}", Localized(key), ToText(value)));
}

void ShowRoundedStat(Label& label, std::string_view key, float value) {
    // A value of 34.6 is shown as 35; the cast back to float only serves the shared formatter.
    ShowStat(label, key, static_cast<float>(RoundHalfToEven(value)));
}

} // namespace

void StatsScreenUI::Describe(Fields& fields) {
    fields.Required("diggingRadiusStatText", _diggingRadiusStatText);
    fields.Required("maxEnergyStatText", _maxEnergyStatText);
    fields.Required("currentEnergyStatText", _currentEnergyStatText);
    fields.Required("agilityStatText", _agilityStatText);
    fields.Required("backpackCapStatText", _backpackCapStatText);
    fields.Required("prisonRespectStatText", _prisonRespectStatText);
    fields.Required("statsContent", _statsContent);
    fields.Required("okButton", _okButton);
}

void StatsScreenUI::Offer(Operations& operations) {
    operations.Add("DisableStatsScreen", this, &StatsScreenUI::DisableStatsScreen);
}

void StatsScreenUI::EnableStatsScreen() {
    // Held only while the screen is open. DisableStatsScreen has to drop it, or a later capture
    // would run the closing for a screen that is not up.
    PlayerManager::e_OnPlayerCatched.Subscribe(this, &StatsScreenUI::OnPlayerCatched);
    UIManager::Instance()->PrepareGameForUiWindow(true);
    UpdateStatsTexts();
    _statsContent->SetActive(true);
}

void StatsScreenUI::DisableStatsScreen() {
    PlayerManager::e_OnPlayerCatched.Unsubscribe(this);
    UIManager::Instance()->PrepareGameForUiWindow(false);
    _statsContent->SetActive(false);
}

void StatsScreenUI::UpdateStatsTexts() {
    constexpr float ShownBaseSlots = 5;
    const Ref<EnergyHandler> energy = Player().GetEnergyHandler();
    // Two upgrades make up one figure: 0.2 and 0.15 are shown as 35.
    const float agility = UpgradeValue(UpgradeType::MovementRateUpgrade) + UpgradeValue(UpgradeType::BasketballAgility);

    ShowRoundedStat(*_diggingRadiusStatText, "ui_digging_power", UpgradeValue(UpgradeType::ToolUpgrade) * 100);
    ShowRoundedStat(*_maxEnergyStatText, "ui_max_energy", energy->GetBaseEnergyValue(false));
    ShowRoundedStat(*_currentEnergyStatText, "ui_current_energy", energy->CurrentEnergyValue());
    ShowRoundedStat(*_agilityStatText, "ui_agility", agility * 100);
    // Slots are a count and not a share, so they are neither multiplied by 100 nor rounded: an
    // upgrade value of 10 is shown as 15.
    ShowStat(*_backpackCapStatText, "ui_backpack_capacity", UpgradeValue(UpgradeType::SlotsUpgrade) + ShownBaseSlots);
    ShowRoundedStat(*_prisonRespectStatText, "ui_prison_respect", Prison().GetPrisonRespect() * 100);
}

} // namespace underbunk
