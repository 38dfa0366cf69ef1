#pragma once

#include <string>

namespace underbunk {

struct SupportedAdsType {
    int TypeId = 0;
    std::string TypeName;

    bool operator==(const SupportedAdsType&) const = default;
};

/// As it starts out, it says that no network is available.
struct SupportedAdsNetwork {
    int NetworkId = -1;
    std::string NetworkName;

    bool operator==(const SupportedAdsNetwork&) const = default;
};

} // namespace underbunk
