/*
 * Turns calls to the analytics, attribution and social kits into recorded events, and drops those
 * that come too early for the first two.
 */
#include "services/kits/local/LocalMeasuringKits.h"

#include "services/kits/local/StandIns.h"

namespace underbunk {

void LocalAnalyticsKit::Start() { _hasStarted = !StandIns::Suffers(KitFault::AnalyticsStart); }

void LocalAnalyticsKit::SendDesignEvent(std::string_view name) {
    if (_hasStarted) StandIns::RecordEvent("analytics", "design", {{"name", name}});
}

void LocalAnalyticsKit::SendAdEvent(AdEventAction action, AdEventType type, std::string_view sdkName,
                                    std::string_view placement) {
    if (!_hasStarted) return;
    StandIns::RecordEvent(
        "analytics", "ad",
        {{"action", EnumName(action)}, {"type", EnumName(type)}, {"sdk", sdkName}, {"placement", placement}});
}

void LocalAttributionKit::Connect() {
    // A repeated Connect records nothing. After a fault _isConnected stays false, so a later call
    // can still succeed.
    if (_isConnected || StandIns::Suffers(KitFault::AttributionConnect)) return;
    _isConnected = true;
    // The store and the withheld parameters are recorded as they stand now; anything set after
    // this point is missing from the event.
    StandIns::RecordEvent("attribution", "connect", {{"store", EnumName(_store)}, {"withheld", _withheld}});
}

void LocalAttributionKit::UpdatePostbackConversionValue(int value, std::string_view coarseValue, bool locksWindow) {
    if (!_isConnected) return;
    StandIns::RecordEvent("attribution", "conversion",
                          {{"value", value}, {"coarse", coarseValue}, {"locksWindow", locksWindow}});
}

// Reports the flags last given to SetTracking, or all false if there were none.
void LocalSocialKit::ActivateApp() {
    StandIns::RecordEvent("social", "activate",
                          {{"logsAppEvents", _tracking.logsAppEvents},
                           {"tracksForAdvertisers", _tracking.tracksForAdvertisers},
                           {"collectsAdvertiserId", _tracking.collectsAdvertiserId}});
}

Task<> LocalSocialKit::StartSoon(std::function<void()> onStarted) {
    co_await Seconds{StandIns::AnswerSeconds};
    // A fault leaves the caller without an answer. Otherwise onStarted is called unchecked, so it
    // must not be empty.
    if (!StandIns::Suffers(KitFault::SocialStart)) onStarted();
}

} // namespace underbunk
