#pragma once

namespace underbunk {

class IAdService;
class IAnalyticsKit;
class IAttributionKit;
class IGameServices;
class IMediationKit;
class ISocialKit;
class IStoreReview;

/// The outside services. Each is what the Engine has been provided with, or else a local stand-in
/// that contacts nobody. All of them call back on the game's thread, never from inside the call.
namespace Kits {

IAdService& AdService();
IMediationKit& Mediation();
IAnalyticsKit& Analytics();
IAttributionKit& Attribution();
ISocialKit& Social();
IGameServices& GameServices();
IStoreReview& StoreReview();

/// The setting "store" tells the Android build from the iOS one: each has its own keys and placements.
bool IsAndroid();

} // namespace Kits
} // namespace underbunk
