/*
 * Implements the strategies that choose a group's next network, and the factory that selects one
 * from the metadata. Initialize must come before Next. The weighted strategies order their
 * networks by HighestWeightFirst, then walk the list by index or through a NetworksStack.
 */
#include "services/plover/mediation/AdsShowBehaviours.h"

#include "services/plover/Plover.h"
#include "services/plover/PloverSettings.h"

#include <algorithm>

namespace underbunk {
namespace {

/// Equal weights keep their order.
std::vector<AdsNetworkInfo> HighestWeightFirst(std::vector<AdsNetworkInfo> networks) {
    std::vector<AdsNetworkInfo> sorted;
    for (AdsNetworkInfo& network : networks) {
        // With std::greater, upper_bound lands behind equal weights. Weights 2, 5, 2 give 5, 2, 2,
        // with the earlier 2 still ahead.
        const auto place = std::ranges::upper_bound(sorted, network.Weight, std::greater(), &AdsNetworkInfo::Weight);
        sorted.insert(place, std::move(network));
    }
    return sorted;
}

} // namespace

void AdsShowBehaviourRandom::Initialize(std::vector<AdsNetworkInfo> networks) {
    _randomPicker = RandomWeightedPicker(std::move(networks));
}

void AdsShowBehaviourWeightIsPriority::Initialize(std::vector<AdsNetworkInfo> networks) {
    _networks = HighestWeightFirst(std::move(networks));
}

// Returns the current network and steps on: three networks give indexes 0, 1, 2, 0. The list must
// not be empty, since its size is the divisor.
std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriority::Next() {
    return _networks[std::exchange(_currentIndex, (_currentIndex + 1) % _networks.size())];
}

NetworksStack::NetworksStack(std::vector<AdsNetworkInfo> networks)
    : _networks(HighestWeightFirst(std::move(networks))), _height(_networks.size()) {}

// Refilling at 0 at once lets StackUpdated ask for Top straight after a Pop.
void NetworksStack::Pop() {
    if (--_height == 0) Refill();
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::Initialize(std::vector<AdsNetworkInfo> networks) {
    _networksStacks = NetworksStack(std::move(networks));
    StackUpdated();
}

// Serves the top network until its count is used up. With a count of 2 for the first and no key
// for the second, the answers are first, first, second.
std::optional<AdsNetworkInfo> AdsShowBehaviourWeightIsPriorityAndSpecified::Next() {
    // One round is enough to learn that every count is 0.
    for (std::size_t tried = 0; _currentNetworkLeft < 1 && tried < _networksStacks.FullHeight(); ++tried) MoveOn();
    if (_currentNetworkLeft < 1) return std::nullopt;
    --_currentNetworkLeft;
    return _networksStacks.Top();
}

void AdsShowBehaviourWeightIsPriorityAndSpecified::MoveOn() {
    _networksStacks.Pop();
    StackUpdated();
}

// Must follow every change of the top, or the count of the previous network would be applied to
// the new one. A network without a metadata key gets one turn; a count below 1 makes Next skip it.
void AdsShowBehaviourWeightIsPriorityAndSpecified::StackUpdated() {
    const std::string& name = _networksStacks.Top().NetworkName;
    _currentNetworkLeft = Plover::HasMetadataKey(name) ? Plover::GetMetadataValue(name, 0) : 1;
}

void AdsShowBehaviourWeightIsPriorityAndForce::Initialize(std::vector<AdsNetworkInfo> networks) {
    _networksStacks = NetworksStack(std::move(networks));
}

// The choice is read from the metadata at each call, so the metadata has to be in place before an
// AdsNetworksSystem is built. Values other than 1, 2 and 3 give the random behaviour.
std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create() {
    switch (Plover::GetMetadataValue(PloverSettings::AdsBehaviourKey, 0)) {
    case 1: return std::make_unique<AdsShowBehaviourWeightIsPriority>();
    case 2: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>();
    case 3: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>();
    default: return std::make_unique<AdsShowBehaviourRandom>();
    }
}

} // namespace underbunk
