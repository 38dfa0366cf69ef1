#pragma once

#include "engine/Scripting.h"
#include "engine/input/InputAction.h"

#include <string>
#include <vector>

namespace underbunk {

class Button;
class GDPRMain;
class Label;
class LayoutGroup;
class Slider;
struct PartnerData;

/// The three panels of the consent overlay: age, terms, and the one that manages the two consents.
class GDPRUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// A first launch begins with the age or the terms; a second with the stored consents.
    void EnableGdprPanel(bool isSecondLaunch);
    void DisablePanels() const;

    void OnAcceptConsentsClick();
    void HandleToggleClick(bool isAnalyticsToggle);
    void OnAgeAccept();
    void HandleAgeChoice(Ref<Slider> slider);
    void OpenUrl(const std::string& url);

private:
    struct Panel {
        void Describe(Fields& fields);

        Ref<Node> node;
        Ref<Button> acceptButton;
    };
    struct Toggle {
        void Describe(Fields& fields);
        void Show(bool isOn) const;

        Ref<Node> on;
        Ref<Node> off;
    };
    struct LabelText {
        void Describe(Fields& fields);

        Ref<Label> label;
        std::string key;
    };

    void Start() override;
    GDPRMain& Main() const;
    void ShowPanel(const Panel& panel);
    void ShowToggles() const;
    void SetLabels() const;
    void FillPartnerLists();
    void AddPartnerRow(const PartnerData& partner) const;

    void OnManageDataClick() { ShowPanel(_gdpr2Panel); }
    void OnBackClick();
    void OnSubmit() const;
    /// Shows the shipped page that the setting names; says so when no browser opened.
    void OpenPageOfSetting(const std::string& setting);

    Ref<Node> _parentPanel;
    Panel _gdpr1Panel;
    Panel _gdpr2Panel;
    Panel _ageControlPanel;
    Ref<Node> _manageDataButton;
    Toggle _analyticsToggle;
    Toggle _advertisementToggle;
    Ref<Label> _ageText;
    Ref<LayoutGroup> _partnersLayout;
    Template _partnerRow;
    Ref<Node> _analyticsPartners;
    Ref<Node> _advertisementPartners;
    std::vector<LabelText> _labels;
    Ref<Node> _pageNotice; ///< Over the panels, where the game's own toast would be hidden.

    bool _analyticsConsentValue = true;
    bool _advertisementConsentValue = true;
    int _playerAge = 17;
    bool _isPlayerAnAdult = true;
    bool _isSecondLaunch = false;
    bool _partnersPanelInitialized = false;
    Ref<Button> _selectedButton; ///< What a keyboard or a controller presses.
    InputAction _submitKey{InputActionType::Button, "<Keyboard>/enter"};
    InputAction _submitButton{InputActionType::Button, "<Gamepad>/buttonSouth"};
};

} // namespace underbunk
