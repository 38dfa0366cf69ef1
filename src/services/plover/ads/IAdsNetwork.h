#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// What an adapter of an ad network can do. A show operation returns true when an advert has started:
// one of the two callbacks then follows. With nothing loaded it starts a load, returns false and calls
// neither.

namespace underbunk {

/// May be empty.
using AdCallback = std::function<void()>;

inline void CallIfSet(const AdCallback& callback) {
    if (callback) callback();
}

enum class AdsUnits : std::uint8_t { Interstitial, Rewarded, Banner };

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;

    virtual void Initialize() = 0;
    /// A configuration may call the adapter by this in place of a registered name.
    virtual std::string_view FullName() const = 0;
};

class IHasInterstitial {
public:
    virtual ~IHasInterstitial() = default;

    virtual bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
};

class IHasRewardedVideo {
public:
    virtual ~IHasRewardedVideo() = default;

    virtual bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) = 0;
    virtual void PreloadRewardedVideos() = 0;
    virtual bool HasRewardedVideo() const = 0;
};

class IHasBanner {
public:
    virtual ~IHasBanner() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace underbunk
