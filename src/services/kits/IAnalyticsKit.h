#pragma once

#include <cstdint>
#include <string_view>

namespace underbunk {

enum class AdEventAction : std::uint8_t { Show, FailedShow };
enum class AdEventType : std::uint8_t { Interstitial, RewardedVideo };

/// Counts what players do. What it is told before it has started is lost.
class IAnalyticsKit {
public:
    virtual ~IAnalyticsKit() = default;

    virtual void Start() = 0;
    virtual bool HasStarted() const = 0;
    virtual void SendDesignEvent(std::string_view name) = 0;
    virtual void SendAdEvent(AdEventAction action, AdEventType type, std::string_view sdkName,
                             std::string_view placement) = 0;
};

} // namespace underbunk
