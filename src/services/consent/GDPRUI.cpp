/*
 * Leads the player through the consent panels and hands his choices to the GDPRMain on the same
 * node. EnableGdprPanel picks the first panel; from there the click handlers change the consent
 * flags and the age held here, and ShowPanel switches between panels. Nothing is stored until
 * OnAcceptConsentsClick, or OnAgeAccept in express mode, calls HandleConsents. Start opens the
 * overlay by itself only when an answer is lacking; otherwise it waits for
 * GDPRMain::EnableGdprPanel.
 */
#include "services/consent/GDPRUI.h"

#include "core/ports/IToast.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/layout/LayoutGroup.h"
#include "engine/gui/layout/Rect.h"
#include "engine/gui/text/Label.h"
#include "engine/io/IDevice.h"
#include "engine/io/Settings.h"
#include "services/consent/GDPRLocalization.h"
#include "services/consent/GDPRMain.h"

namespace underbunk {
namespace {

constexpr Vec2 LinkedPartnerRowSize{700, 90};
constexpr float PartnerListSpacing = 35;

} // namespace

void GDPRUI::Panel::Describe(Fields& fields) {
    fields.Required("node", node);
    fields.Required("acceptButton", acceptButton);
}

void GDPRUI::Toggle::Describe(Fields& fields) {
    fields.Required("on", on);
    fields.Required("off", off);
}

// The two nodes are drawn as opposites, so exactly one of them is active after each call.
void GDPRUI::Toggle::Show(bool isOn) const {
    on->SetActive(isOn);
    off->SetActive(!isOn);
}

void GDPRUI::LabelText::Describe(Fields& fields) {
    fields.Required("label", label);
    fields.Required("key", key);
}

void GDPRUI::Describe(Fields& fields) {
    fields.Required("parentPanel", _parentPanel);
    fields.Required("gdpr1Panel", _gdpr1Panel);
    fields.Required("gdpr2Panel", _gdpr2Panel);
    fields.Required("ageControlPanel", _ageControlPanel);
    fields.Required("manageDataButton", _manageDataButton);
    fields.Required("analyticsToggle", _analyticsToggle);
    fields.Required("advertisementToggle", _advertisementToggle);
    fields.Required("ageText", _ageText);
    fields.Required("partnersLayout", _partnersLayout);
    fields.Required("partnerRow", _partnerRow);
    fields.Required("analyticsPartners", _analyticsPartners);
    fields.Required("advertisementPartners", _advertisementPartners);
    fields.Required("labels", _labels);
    fields.Required("pageNotice", _pageNotice);
}

void GDPRUI::Offer(Operations& operations) {
    operations.Add("OnAcceptConsentsClick", this, &GDPRUI::OnAcceptConsentsClick);
    operations.Add("HandleToggleClick", this, &GDPRUI::HandleToggleClick);
    operations.Add("OnAgeAccept", this, &GDPRUI::OnAgeAccept);
    operations.Add("HandleAgeChoice", this, &GDPRUI::HandleAgeChoice);
    operations.Add("OnManageDataClick", this, &GDPRUI::OnManageDataClick);
    operations.Add("OnBackClick", this, &GDPRUI::OnBackClick);
    operations.Add("OpenUrl", this, &GDPRUI::OpenUrl);
    operations.Add("OpenPageOfSetting", this, &GDPRUI::OpenPageOfSetting);
}

void GDPRUI::EnableGdprPanel(bool isSecondLaunch) {
    _isSecondLaunch = isSecondLaunch;
    if (isSecondLaunch) {
        // The flags start out as defaults, so the stored answers have to replace them before
        // ShowToggles draws them below.
        _analyticsConsentValue = GDPRMain::IsAnalyticsConsent();
        _advertisementConsentValue = GDPRMain::IsAdvertisementConsent();
        ShowPanel(_gdpr2Panel);
    } else {
        // The age matters only if the game's audience reaches below the consent age. With a target
        // age of 12 and a consent age of 13 the player is asked; with a target age of 13 he goes
        // straight to the terms.
        const bool asksAge = Main().AgeControl() && Main().TargetAge() < Main().ConsentAge();
        ShowPanel(asksAge ? _ageControlPanel : _gdpr1Panel);
    }
    _parentPanel->SetActive(true);
    SetLabels();
    FillPartnerLists();
    ShowToggles();
}

void GDPRUI::DisablePanels() const {
    for (const Panel* panel : {&_gdpr1Panel, &_gdpr2Panel, &_ageControlPanel}) panel->node->SetActive(false);
}

void GDPRUI::OnAcceptConsentsClick() {
    // When the overlay is opened again, _isPlayerAnAdult is true without the age being asked. That
    // agrees with the stored answer, since GDPRMain::EnableGdprPanel opens the overlay only for a
    // player of appropriate age.
    Main().HandleConsents(_analyticsConsentValue, _advertisementConsentValue, _isPlayerAnAdult);
}

void GDPRUI::HandleToggleClick(bool isAnalyticsToggle) {
    bool& consent = isAnalyticsToggle ? _analyticsConsentValue : _advertisementConsentValue;
    consent = !consent;
    ShowToggles();
}

void GDPRUI::OnAgeAccept() {
    // A player of exactly the consent age passes. For a younger one both consents are withdrawn,
    // and the button that leads to the toggles is hidden below, so the terms panel can only submit
    // refusals.
    if (_playerAge < Main().ConsentAge())
        _analyticsConsentValue = _advertisementConsentValue = _isPlayerAnAdult = false;
    if (Main().ExpressGDPRPopup() && _isPlayerAnAdult) Main().HandleConsents(true, true, true);
    _manageDataButton->SetActive(_isPlayerAnAdult);
    ShowPanel(_gdpr1Panel);
}

void GDPRUI::HandleAgeChoice(Ref<Slider> slider) {
    // Zero is shown as a blank, as if no age had been chosen. It is still stored as 0, which lies
    // below either consent age.
    _ageText->SetText(slider->Value() == 0 ? "_ _" : ToText(slider->Value()));
    _playerAge = static_cast<int>(slider->Value());
}

void GDPRUI::OpenUrl(const std::string& url) { Device().OpenUrl(url); }

void GDPRUI::Start() {
    // Both actions listen from the start, even if the overlay never opens, which is why OnSubmit
    // checks for a selected button.
    for (InputAction* submit : {&_submitKey, &_submitButton}) {
        submit->e_OnPerformed.Subscribe(this, &GDPRUI::OnSubmit);
        submit->Enable();
    }
    if (!GDPRMain::HasBothConsentAnswers()) EnableGdprPanel(/*isSecondLaunch=*/false);
}

GDPRMain& GDPRUI::Main() const { return *GetNode().GetComponent<GDPRMain>(); }

// Hides all three panels first, so that one shows at a time, and moves the selection along with
// it, so that a submit key presses the accept button of the panel in view.
void GDPRUI::ShowPanel(const Panel& panel) {
    DisablePanels();
    panel.node->SetActive(true);
    _selectedButton = panel.acceptButton;
}

void GDPRUI::ShowToggles() const {
    _analyticsToggle.Show(_analyticsConsentValue);
    _advertisementToggle.Show(_advertisementConsentValue);
}

void GDPRUI::SetLabels() const {
    const GDPRLocalization localization{GDPRMain::GetLocalizationData(), Main().EnableDebugMessages()};
    // Without localization data each label is set to an empty text.
    for (const auto& [label, key] : _labels) label->SetText(localization.GetLocalizedString(key));
}

void GDPRUI::FillPartnerLists() {
    const std::vector<PartnerData> partners = Main().GetPartnersDataList();
    // The rows are added once, since opening the overlay again would otherwise double them. The
    // order of the two tests matters: an empty list returns before the exchange and leaves the
    // flag unset, so a later call can still fill the lists.
    if (partners.empty() || std::exchange(_partnersPanelInitialized, true)) return;
    for (const PartnerData& partner : partners) {
        if (!partner.PartnerName.empty()) AddPartnerRow(partner);
    }
    _partnersLayout->SetSpacing(PartnerListSpacing);
}

void GDPRUI::AddPartnerRow(const PartnerData& partner) const {
    const Node& row = _partnerRow.Instantiate(partner.IsAnalyticsPartner ? _analyticsPartners : _advertisementPartners);
    std::string text = "● " + partner.PartnerName;
    if (!partner.PartnerPolicyLink.empty()) {
        text += "\n" + partner.PartnerPolicyLink;
        // The link takes a second line, for which the row is resized; a row without a link keeps
        // the size of its template.
        row.GetComponent<Rect>()->SetSize(LinkedPartnerRowSize);
    }
    row.GetComponent<Label>()->SetText(text);
}

void GDPRUI::OnBackClick() {
    // On a second launch the overlay opened on the managing panel, so going back means closing it.
    // On a first launch the terms lie behind that panel and still await an answer.
    if (_isSecondLaunch) {
        _parentPanel->SetActive(false);
    } else {
        ShowPanel(_gdpr1Panel);
    }
}

void GDPRUI::OnSubmit() const {
    // Null until ShowPanel has run for the first time.
    if (_selectedButton) _selectedButton->Submit();
}

void GDPRUI::OpenPageOfSetting(const std::string& setting) {
    constexpr float NoticeSeconds = 4;
    // The notice below is reached only if the page did not open.
    if (Device().OpenShippedPage(Settings::Get<std::string>(setting))) return;
    const GDPRLocalization localization{GDPRMain::GetLocalizationData(), Main().EnableDebugMessages()};
    _pageNotice->GetComponent<IToast>()->ShowInfoPopup(localization.GetLocalizedString("gdpr_page_not_opened"),
                                                       NoticeSeconds);
}

} // namespace underbunk
