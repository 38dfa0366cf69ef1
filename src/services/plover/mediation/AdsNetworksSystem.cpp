/*
 * Sorts the configured networks into groups by type id and passes requests and reports to the
 * group's show behaviour. The constructor builds the groups and the lists of supported types and
 * networks, which stay fixed afterwards. Calls by type name look the group up first; what changes
 * later is the state inside the behaviours.
 */
#include "services/plover/mediation/AdsNetworksSystem.h"

#include "services/plover/Logger.h"
#include "services/plover/mediation/AdsShowBehaviours.h"

#include <algorithm>

namespace underbunk {

AdsNetworksSystem::AdsNetworksSystem(const std::vector<AdsNetworkInfo>& networks) {
    for (const AdsNetworkInfo& network : networks) {
        const SupportedAdsNetwork supported{network.Id, network.NetworkName};
        // The reference holds for this round only, as a later push_back on _groups may move the
        // groups. The push below also means that no group stays empty.
        AdsNetworksGroup& group = GroupFor(network);
        group.Networks.push_back(network);
        group.CachedNetworks.push_back(supported);
        // A network that serves two types stands in both groups but once in this list, under the
        // name it had first.
        if (std::ranges::count(_supportedAdsNetworks, network.Id, &SupportedAdsNetwork::NetworkId) == 0) {
            _supportedAdsNetworks.push_back(supported);
        }
    }
    // A second pass, because Initialize takes the group's complete list.
    for (const AdsNetworksGroup& group : _groups) {
        group._showBehaviour->Initialize(group.Networks);
        _supportedAdsTypes.push_back({group.TypeId, group.TypeName});
    }
}

std::vector<SupportedAdsNetwork>
AdsNetworksSystem::GetSupportedAdsNetworksForType(const std::string& adTypeName) const {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    return group ? group->CachedNetworks : std::vector<SupportedAdsNetwork>();
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(int adTypeId) {
    const auto group = std::ranges::find(_groups, adTypeId, &AdsNetworksGroup::TypeId);
    // An unknown type and a behaviour with nothing to offer end the same way: the error below and
    // a default network.
    if (const auto next = group == _groups.end() ? std::nullopt : group->_showBehaviour->Next()) {
        return {next->Id, next->NetworkName};
    }
    Logger::Error("couldn't find ad type by id.");
    return {};
}

SupportedAdsNetwork AdsNetworksSystem::NextAdNetworkForType(const std::string& adTypeName) {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    return group ? NextAdNetworkForType(group->TypeId) : SupportedAdsNetwork();
}

void AdsNetworksSystem::ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkSuccess);
}

void AdsNetworksSystem::ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName) {
    Report(adTypeName, networkName, &IAdsShowBehaviour::ReportNetworkFail);
}

// The type id decides, and the first network of a type names the group. If type 1 comes as "video"
// and later as "clip", both networks join one group that is found as "video".
AdsNetworksSystem::AdsNetworksGroup& AdsNetworksSystem::GroupFor(const AdsNetworkInfo& network) {
    const auto group = std::ranges::find(_groups, network.TypeId, &AdsNetworksGroup::TypeId);
    if (group != _groups.end()) return *group;
    // A behaviour for each group keeps their turns and counts apart.
    _groups.push_back({network.TypeId, network.TypeName, {}, {}, AdsShowBehaviourFactory::Create()});
    return _groups.back();
}

const AdsNetworksSystem::AdsNetworksGroup* AdsNetworksSystem::FindGroup(const std::string& adTypeName) const {
    const auto group = std::ranges::find(_groups, adTypeName, &AdsNetworksGroup::TypeName);
    if (group != _groups.end()) return &*group;
    Logger::Error("couldn't find ad type by name: " + adTypeName);
    return nullptr;
}

// The member pointer lets success and failure share one lookup. An unknown type is logged by
// FindGroup, while an unknown network is ignored silently. The group is const, but its behaviour
// can still change, since unique_ptr does not pass constness on.
void AdsNetworksSystem::Report(const std::string& adTypeName, const std::string& networkName,
                               void (IAdsShowBehaviour::*report)(const AdsNetworkInfo&)) {
    const AdsNetworksGroup* group = FindGroup(adTypeName);
    if (!group) return;
    const auto network = std::ranges::find(group->Networks, networkName, &AdsNetworkInfo::NetworkName);
    if (network != group->Networks.end()) (*group->_showBehaviour.*report)(*network);
}

} // namespace underbunk
