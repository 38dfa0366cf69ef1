/*
 * Keeps the consent answers in Preferences and runs a waiting action once they are known. The
 * static queries read the stored values and need no instance, whereas EnableGdprPanel needs the
 * GDPRUI that Awake looks up. HandleConsents saves a new answer and then runs the action; Start
 * runs it for answers that were stored before. Awake also settles whether the player counts as
 * European, from which ConsentAge follows.
 */
#include "services/consent/GDPRMain.h"

#include "engine/io/IDevice.h"
#include "engine/io/Preferences.h"
#include "services/consent/GDPRLocalizationDataSO.h"
#include "services/consent/GDPRUI.h"

#include <algorithm>
#include <array>

namespace underbunk {
namespace {

constexpr auto AnalyticsConsentKey = "ANALYTICS_CONSENT";
constexpr auto AdvertisementConsentKey = "ADVERTISEMENT_CONSENT";
constexpr auto AppropriateAgeKey = "APPROPRIATE_AGE";

constexpr int EuConsentAge = 16;
constexpr int OtherConsentAge = 13;
constexpr std::array EuMembers{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "GR", "ES", "NL", "IE",
                               "LT", "LU", "MT", "DE", "PL", "PT", "RO", "SE", "SK", "SI", "HU", "IT", "LV"};

} // namespace

void PartnerData::Describe(Fields& fields) {
    fields.Required("partnerName", PartnerName);
    fields.Optional("partnerPolicyLink", PartnerPolicyLink);
    fields.Required("isAnalyticsPartner", IsAnalyticsPartner);
}

bool GDPRMain::IsAnalyticsConsent() { return Preferences::GetInt(AnalyticsConsentKey) == 1; }

bool GDPRMain::IsAdvertisementConsent() { return Preferences::GetInt(AdvertisementConsentKey) == 1; }

bool GDPRMain::IsPlayerInAppropriateAge() { return Preferences::GetInt(AppropriateAgeKey) == 1; }

// Looks for the keys and not at their values, so a stored refusal is an answer too.
bool GDPRMain::HasBothConsentAnswers() {
    return Preferences::Has(AnalyticsConsentKey) && Preferences::Has(AdvertisementConsentKey);
}

void GDPRMain::SetOnFilledConsentsAction(std::function<void()> callback) {
    *_onFilledConsentsAction = std::move(callback);
}

void GDPRMain::EnableGdprPanel() {
    if (IsPlayerInAppropriateAge()) (*_gdprUi)->EnableGdprPanel(/*isSecondLaunch=*/true);
}

const GDPRLocalizationDataSO* GDPRMain::GetLocalizationData() {
    return Records::Find<GDPRLocalizationDataSO>("GDPRLocalization/GDPRLocalizationData");
}

void GDPRMain::Describe(Fields& fields) {
    fields.Optional("enableDebugMessages", _enableDebugMessages);
    fields.Optional("expressGDPRPopup", _expressGDPRPopup);
    fields.Required("ageControl", _ageControl);
    fields.Required("targetAge", _targetAge);
    fields.Optional("partnersData", _partnersData);
}

// The answers must be stored before the action runs, because the action may read them back: the
// one that AnalyticsSystem sets calls IsAnalyticsConsent. The exchange empties the slot first, so
// a later answer runs nothing unless a new action has been set.
void GDPRMain::HandleConsents(bool isAnalyticsConsent, bool isAdvertisementConsent, bool isPlayerAnAdult) const {
    Preferences::SetInt(AnalyticsConsentKey, isAnalyticsConsent ? 1 : 0);
    Preferences::SetInt(AdvertisementConsentKey, isAdvertisementConsent ? 1 : 0);
    Preferences::SetInt(AppropriateAgeKey, isPlayerAnAdult ? 1 : 0);
    // A kit that fails to start must not leave the overlay standing in the player's way.
    if (const auto action = std::exchange(*_onFilledConsentsAction, nullptr)) LogFailureOf(action);
    GetNode().Child(0).SetActive(false);
}

// A player of 14 is old enough outside the EU, where the limit is 13, but not inside it, where it
// is 16.
int GDPRMain::ConsentAge() const { return _isEUPlayer ? EuConsentAge : OtherConsentAge; }

Routine GDPRMain::WaitForATTData() { co_await NextFrame{}; }

void GDPRMain::Awake() {
    const std::string country = Device().Country();
    // An unknown country gets the stricter age limit. The codes are compared exactly, so "PL"
    // matches and "pl" would not.
    _isEUPlayer = country.empty() || std::ranges::any_of(EuMembers, [&](const char* code) { return country == code; });
    *_gdprUi = GetNode().GetComponent<GDPRUI>();
}

void GDPRMain::Start() {
    // A copy, so the action stays in its slot and HandleConsents can run it once more when the
    // player changes his answers.
    const std::function<void()> action = *_onFilledConsentsAction;
    if (action && HasBothConsentAnswers() && Preferences::Has(AppropriateAgeKey)) action();
}

} // namespace underbunk
