#pragma once

#include "engine/Scripting.h"
#include "ui/widgets/ToggleButton.h"

namespace underbunk {

class Label;
class Slider;

/// Music, sound, look sensitivity, graphics and language, and the way to achievements and privacy.
class SettingsScreenUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Opening does nothing while another window or the game itself has taken the player's controls.
    void HandleSettingsPanel(bool enablePanel);
    void InitializeSettingsPanel();
    void UpdateQualityText();
    /// Opens or closes the panel, unless the whole interface is hidden.
    void OnMenuBindPerformed();

    void OnMusicToggleClicked();
    void OnSfxToggleClicked();
    void OnRotationSensitivityScrollbarValueChanged();
    void OnNextQualityClick() { StepQuality(1); }
    void OnPreviousQualityClick() { StepQuality(-1); }
    void OnLanguageButtonClicked(bool isNextLanguage);
    void OnAchievementsClicked();
    void OnPrivacyButtonClicked();

private:
    void Start() override;
    bool MayOpen() const;
    void StepQuality(int step);

    Ref<Node> _settingsPanel;
    Ref<Slider> _sensitivitySlider;
    Ref<Label> _currentQualityText;
    ToggleButton _musicToggle;
    ToggleButton _sfxToggle;
};

} // namespace underbunk
