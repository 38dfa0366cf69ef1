/*
 * Opens, animates and fills the settings panel, and passes each control's change to the system
 * that owns the setting. The screen keeps no settings of its own; InitializeSettingsPanel reads
 * them anew at every opening. The panel's operation and the menu key meet in HandleSettingsPanel,
 * which refuses an opening that MayOpen forbids but lets a closing through. The quality text is
 * rebuilt after a step, an opening or a language change.
 */
#include "ui/menus/SettingsScreenUI.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/quality/GameQualityManager.h"
#include "engine/base/Strings.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/text/Label.h"
#include "player/input/PlayerInputSystem.h"
#include "services/consent/GDPRMain.h"
#include "services/game/AchievementManager.h"
#include "ui/UIManager.h"

namespace underbunk {
namespace {

constexpr float SettingsPanelTime = 0.25f;

} // namespace

void SettingsScreenUI::Describe(Fields& fields) {
    fields.Required("settingsPanel", _settingsPanel);
    fields.Required("sensitivitySlider", _sensitivitySlider);
    fields.Required("currentQualityText", _currentQualityText);
    fields.Required("musicToggle", _musicToggle);
    fields.Required("sfxToggle", _sfxToggle);
}

void SettingsScreenUI::Offer(Operations& operations) {
    operations.Add("HandleSettingsPanel", this, &SettingsScreenUI::HandleSettingsPanel);
    operations.Add("OnMusicToggleClicked", this, &SettingsScreenUI::OnMusicToggleClicked);
    operations.Add("OnSfxToggleClicked", this, &SettingsScreenUI::OnSfxToggleClicked);
    operations.Add("OnRotationSensitivityScrollbarValueChanged", this,
                   &SettingsScreenUI::OnRotationSensitivityScrollbarValueChanged);
    operations.Add("OnNextQualityClick", this, &SettingsScreenUI::OnNextQualityClick);
    operations.Add("OnPreviousQualityClick", this, &SettingsScreenUI::OnPreviousQualityClick);
    operations.Add("OnLanguageButtonClicked", this, &SettingsScreenUI::OnLanguageButtonClicked);
    operations.Add("OnAchievementsClicked", this, &SettingsScreenUI::OnAchievementsClicked);
    operations.Add("OnPrivacyButtonClicked", this, &SettingsScreenUI::OnPrivacyButtonClicked);
}

void SettingsScreenUI::Start() {
    const Ref<InputAction> menuKey = PlayerInputSystem::Instance()->Inputs().UI().EnableMenu;
    menuKey->e_OnPerformed.Subscribe(this, &SettingsScreenUI::OnMenuBindPerformed);
    LocalizationSystem::e_OnLanguageChanged.Subscribe(this, &SettingsScreenUI::UpdateQualityText);
}

void SettingsScreenUI::OnMenuBindPerformed() {
    // The subscription is not tied to the enabled state, so a disabled screen has to turn the key
    // away itself.
    if (IsActiveAndEnabled()) HandleSettingsPanel(!_settingsPanel->IsActiveSelf());
}

bool SettingsScreenUI::MayOpen() const {
    // Closing the panel hands the controls back, so it opens only where nothing else has them: not over
    // another window, nor while the guard holds the player or the paper is being thrown.
    return _settingsPanel->IsActiveSelf() ||
           (!UIManager::Instance()->IsUiWindowOpen() && PlayerInputSystem::Instance()->AreInputsEnabled());
}

void SettingsScreenUI::HandleSettingsPanel(bool enablePanel) {
    if (enablePanel && !MayOpen()) return;
    UIManager::Instance()->PrepareGameForUiWindow(enablePanel);
    // An opening that still ran would end by switching the panel on, and kill the closing.
    KillTweens(*_settingsPanel);
    // Each run starts from the far end, 0 for opening and 1 for closing, wherever a killed tween
    // had left the scale.
    _settingsPanel->SetLocalScale(enablePanel ? 0 : 1);
    TweenScale(*_settingsPanel, enablePanel ? 1 : 0, SettingsPanelTime).OnComplete(this, [this, enablePanel] {
        // For a closing this is what hides the panel, 0.25 seconds later; hiding it at once would
        // cut off the shrinking.
        _settingsPanel->SetActive(enablePanel);
    });
    if (!enablePanel) return;
    InitializeSettingsPanel();
    // An inactive panel would grow unseen, so it is switched on now, at scale 0 and with its
    // controls already filled, without waiting for the tween to end.
    _settingsPanel->SetActive(true);
}

void SettingsScreenUI::InitializeSettingsPanel() {
    _musicToggle.SetBaseToggleState(AudioManager::Instance()->IsMusicEnabled());
    _sfxToggle.SetBaseToggleState(AudioManager::Instance()->IsSfxEnabled());
    _sensitivitySlider->SetValue(PlayerInputSystem::Instance()->RotationInputSensitivity());
    UpdateQualityText();
}

void SettingsScreenUI::UpdateQualityText() {
    const QualitySettingsType level = GameQualityManager::Instance()->CurrentQualitySettings();
    // A level named High is looked up as ui_high, so each level needs a localization key in lower
    // case.
    _currentQualityText->SetText(Localized("ui_" + ToLower(EnumName(level))));
}

void SettingsScreenUI::OnMusicToggleClicked() {
    // The widget gets the click and the audio manager gets the opposite of its own state. Neither
    // takes its value from the other, so they rely on the common start that
    // InitializeSettingsPanel gives them.
    _musicToggle.HandleToggleClick();
    AudioManager::Instance()->HandleMusic(!AudioManager::Instance()->IsMusicEnabled());
}

void SettingsScreenUI::OnSfxToggleClicked() {
    _sfxToggle.HandleToggleClick();
    AudioManager::Instance()->HandleSfx(!AudioManager::Instance()->IsSfxEnabled());
}

void SettingsScreenUI::OnRotationSensitivityScrollbarValueChanged() {
    PlayerInputSystem::Instance()->ChangeRotationSensitivity(_sensitivitySlider->Value());
}

void SettingsScreenUI::OnLanguageButtonClicked(bool isNextLanguage) {
    LocalizationSystem::Instance()->ChangeLanguage(isNextLanguage);
}

void SettingsScreenUI::OnAchievementsClicked() { AchievementManager::ShowAchievements(); }

void SettingsScreenUI::OnPrivacyButtonClicked() { GDPRMain::EnableGdprPanel(); }

void SettingsScreenUI::StepQuality(int step) {
    const Ref<GameQualityManager> quality = GameQualityManager::Instance();
    const int count = GameQualityManager::GetQualitySettingsTypesCount();
    // Adding the count keeps the sum from going below 0, where % would give a negative level. With
    // 4 levels, stepping back from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives 8 % 4
    // = 0. This needs level values that run from 0 without gaps.
    const int level = (static_cast<int>(quality->CurrentQualitySettings()) + step + count) % count;
    quality->ChangeQualitySettings(static_cast<QualitySettingsType>(level));
    UpdateQualityText();
}

} // namespace underbunk
