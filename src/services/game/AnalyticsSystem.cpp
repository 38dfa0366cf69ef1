/*
 * Connects the consent overlay to the measuring kits and passes the game's events and conversion
 * values on to them. Initialize registers InitializeSdks as the consent action and then creates
 * the overlay, which triggers it once the answers exist. Until then SendEvent sends nothing and
 * UpdateConversionValue merely updates the stored value. The ids of one-time events travel with
 * the save game, while the conversion value lives in Preferences.
 */
#include "services/game/AnalyticsSystem.h"

#include "core/saves/GameSerializationSystem.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "services/consent/GDPRMain.h"
#include "services/kits/IAnalyticsKit.h"
#include "services/kits/IAttributionKit.h"
#include "services/kits/ISocialKit.h"
#include "services/kits/Kits.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr auto SentEventsKey = "EVENTS_SENT_LIST";
constexpr auto ConversionValueKey = "PLAYER_CV";
constexpr auto CrashReportIdKey = "CRASHLYTICS_ID";

// The ladder of conversion values: the first run earns 1, play climbs on from 9, and 50 leaps to the top.
constexpr int FirstRunValue = 1;
constexpr int FirstRungOfPlay = 9;
constexpr int MediumFrom = 16;
constexpr int HighFrom = 30;
constexpr int TopFrom = 50;
constexpr int TopValue = 60;

// The bounds belong to the upper band: 15 is LOW, 16 and 29 are MEDIUM, 30 is HIGH.
std::string_view CoarseValue(int total) {
    if (total < MediumFrom) return "LOW";
    return total < HighFrom ? "MEDIUM" : "HIGH";
}

IAttributionKit& ConnectAttributionKit() {
    IAttributionKit& kit = Kits::Attribution();
    kit.SetApiKey(Settings::Get<std::string>(Kits::IsAndroid() ? "attribution_key_android" : "attribution_key_ios"));
    kit.SetStoreType(Kits::IsAndroid() ? AppStoreType::GooglePlay : AppStoreType::Other);
    kit.OptOutOfParameter("imei");
    kit.Connect();
    return kit;
}

void StartSocialKit(bool isConsent) {
    Kits::Social().Start([isConsent] {
        // Tracking is set in the start callback, ahead of ActivateApp, so the consent is passed on
        // before the activation.
        Kits::Social().SetTracking({isConsent, isConsent, isConsent});
        Kits::Social().ActivateApp();
        Log::Warning("The social kit has started");
    });
}

} // namespace

void AnalyticsSystem::Describe(Fields& fields) { fields.Required("gdprObject", _gdprObject); }

Task<> AnalyticsSystem::Initialize() {
    co_await InitializableSingleton::Initialize();
    if (!Preferences::Has(CrashReportIdKey)) Preferences::SetInt(CrashReportIdKey, static_cast<int>(GetHandle().index));
    // Must come before the overlay is instantiated, because GDPRMain::Start looks for the action.
    // The consent is read when the action runs and not here, where there may be no answer yet.
    GDPRMain::SetOnFilledConsentsAction(WhileAlive(this, [this] { InitializeSdks(GDPRMain::IsAnalyticsConsent()); }));
    _gdprObject.Instantiate();
    LoadAndRegister(*this);
}

void AnalyticsSystem::SaveData(GameSerializationData& data) { data.AddData(SentEventsKey, _oneTimeEventSentIds); }

void AnalyticsSystem::LoadData(const GameSerializationData& data) {
    // A save without this entry leaves the current list as it is.
    _oneTimeEventSentIds = data.GetData<std::vector<std::string>>(SentEventsKey).value_or(_oneTimeEventSentIds);
}

void AnalyticsSystem::SendEvent(const std::string& eventId, const std::string& eventName, bool isOneTimeEvent,
                                bool /*isConversionEvent*/) {
    if (isOneTimeEvent) {
        // The id is compared, not the name, so two events that share an id count as one.
        if (std::ranges::count(_oneTimeEventSentIds, eventId) > 0) return;
        _oneTimeEventSentIds.push_back(eventId);
    }
    if (Kits::Analytics().HasStarted()) Kits::Analytics().SendDesignEvent(eventName);
}

void AnalyticsSystem::UpdateConversionValue(int valueToAdd) {
    const int stored = std::clamp(Preferences::GetInt(ConversionValueKey), 0, TopValue);
    // Play does not climb from 1 but from 9. With 1 stored and 3 to add, start is 9 and total is
    // 12: the loop sends CV_11, CV_10 and CV_9, and 12 is stored.
    const int start = stored == FirstRunValue ? FirstRungOfPlay : stored;
    const int total = start + valueToAdd;
    for (int rung = total - 1; rung >= start; --rung) {
        SendEvent("CONVERSION_VALUE", fmt::format("CV_{}", rung), /*isOneTimeEvent=*/false, /*isConversionEvent=*/true);
    }
    // A total of 49 is kept as it is, while 50 becomes 60. The clamp above lets 60 through, so
    // from then on the stored value stays at the top when more is added.
    const int value = total < TopFrom ? total : TopValue;
    if (_attributionKit)
        _attributionKit->UpdatePostbackConversionValue(value, CoarseValue(total), /*locksWindow=*/false);
    Preferences::SetInt(ConversionValueKey, value);
    Log::Info(fmt::format("CV: {}", value));
}

void AnalyticsSystem::InitializeSdks(bool isConsent) {
    // Comes first because UpdateConversionValue, called below, reports only through a connected
    // kit.
    _attributionKit = &ConnectAttributionKit();
    Kits::Analytics().Start();
    Log::Warning(fmt::format("CONSENT: {}", isConsent ? "True" : "False"));
    StartSocialKit(isConsent);
    // The rest is for the first run alone. Adding 0 reports the value 0 and sends no event; adding
    // 1 then sends CV_0 and stores 1, the mark from which play later leaps to 9.
    if (Preferences::Has(ConversionValueKey)) return;
    Preferences::SetInt(ConversionValueKey, 0);
    UpdateConversionValue(0);
    UpdateConversionValue(FirstRunValue);
}

void SendAnalyticsEvent(const std::string& name) {
    // Without an instance the event is dropped silently, so callers need not check for one.
    if (const Ref<AnalyticsSystem> analytics = AnalyticsSystem::Instance()) analytics->SendEvent(name, name);
}

} // namespace underbunk
