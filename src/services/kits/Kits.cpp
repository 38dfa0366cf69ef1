/*
 * Picks the implementation behind each outside service at the moment it is asked for, through one
 * shared template.
 */
#include "services/kits/Kits.h"

#include "engine/io/Settings.h"
#include "services/kits/local/LocalAdService.h"
#include "services/kits/local/LocalGameServices.h"
#include "services/kits/local/LocalMeasuringKits.h"
#include "services/kits/local/LocalMediationKit.h"
#include "services/kits/local/LocalStoreReview.h"

namespace underbunk::Kits {
namespace {

enum class StorePlatform : std::uint8_t { Android, IOS };

// StandIn must derive from Interface, since both branches yield the same reference type. The
// lookup is repeated on each call, so a service provided later is found by the next call, while a
// reference somebody has kept still leads to the earlier object.
template <class Interface, class StandIn>
Interface& ProvidedOr() {
    Interface* provided = Engine::Find<Interface>();
    return provided ? *provided : Engine::State<StandIn>();
}

} // namespace

IAdService& AdService() { return ProvidedOr<IAdService, LocalAdService>(); }

IMediationKit& Mediation() { return ProvidedOr<IMediationKit, LocalMediationKit>(); }

IAnalyticsKit& Analytics() { return ProvidedOr<IAnalyticsKit, LocalAnalyticsKit>(); }

IAttributionKit& Attribution() { return ProvidedOr<IAttributionKit, LocalAttributionKit>(); }

ISocialKit& Social() { return ProvidedOr<ISocialKit, LocalSocialKit>(); }

IGameServices& GameServices() { return ProvidedOr<IGameServices, LocalGameServices>(); }

IStoreReview& StoreReview() { return ProvidedOr<IStoreReview, LocalStoreReview>(); }

bool IsAndroid() { return Settings::Get<StorePlatform>("store") == StorePlatform::Android; }

} // namespace underbunk::Kits
