#pragma once

#include "services/plover/configuration/Configuration.h"

#include <optional>
#include <vector>

namespace underbunk {

/// Decides which of a group's networks is tried next.
class IAdsShowBehaviour {
public:
    virtual ~IAdsShowBehaviour() = default;

    /// A group has at least one network.
    virtual void Initialize(std::vector<AdsNetworkInfo> networks) = 0;
    virtual void ReportNetworkSuccess(const AdsNetworkInfo& /*network*/) {}
    virtual void ReportNetworkFail(const AdsNetworkInfo& /*network*/) {}
    /// Absent when the pick fails.
    virtual std::optional<AdsNetworkInfo> Next() = 0;
};

} // namespace underbunk
