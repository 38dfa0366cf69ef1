#pragma once

#include "services/plover/mediation/IAdsShowBehaviour.h"
#include "services/plover/mediation/SupportedAds.h"

#include <memory>

namespace underbunk {

/// The configuration's networks, grouped by type of advert, each group with its own show behaviour.
/// A type that no group has is logged as an error and gets a neutral answer.
class AdsNetworksSystem {
public:
    explicit AdsNetworksSystem(const std::vector<AdsNetworkInfo>& networks);

    const std::vector<SupportedAdsType>& SupportedAdsTypes() const { return _supportedAdsTypes; }
    /// One for each network id.
    const std::vector<SupportedAdsNetwork>& SupportedAdsNetworks() const { return _supportedAdsNetworks; }
    std::vector<SupportedAdsNetwork> GetSupportedAdsNetworksForType(const std::string& adTypeName) const;

    SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    SupportedAdsNetwork NextAdNetworkForType(const std::string& adTypeName);
    void ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName);
    void ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName);

private:
    struct AdsNetworksGroup {
        int TypeId = 0;
        std::string TypeName;
        std::vector<AdsNetworkInfo> Networks;
        std::vector<SupportedAdsNetwork> CachedNetworks;
        std::unique_ptr<IAdsShowBehaviour> _showBehaviour;
    };

    AdsNetworksGroup& GroupFor(const AdsNetworkInfo& network);
    const AdsNetworksGroup* FindGroup(const std::string& adTypeName) const;
    void Report(const std::string& adTypeName, const std::string& networkName,
                void (IAdsShowBehaviour::*report)(const AdsNetworkInfo&));

    std::vector<AdsNetworksGroup> _groups;
    std::vector<SupportedAdsType> _supportedAdsTypes;
    std::vector<SupportedAdsNetwork> _supportedAdsNetworks;
};

} // namespace underbunk
