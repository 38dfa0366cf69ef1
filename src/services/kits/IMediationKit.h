#pragma once

#include "engine/async/Event.h"
#include "engine/base/Color.h"

#include <string>

namespace underbunk {

/// One kind of full-screen advert of the mediation kit. The failures carry a message.
class IMediatedAds {
public:
    virtual ~IMediatedAds() = default;

    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit) = 0;

    Event<> e_OnLoaded;
    Event<const std::string&> e_OnLoadFailed;
    Event<const std::string&> e_OnDisplayFailed;
    Event<> e_OnRewardReceived; ///< Only for rewarded videos, usually before they are hidden.
    Event<> e_OnHidden;
};

/// A kit that holds adverts of many networks, by ad unit.
class IMediationKit {
public:
    virtual ~IMediationKit() = default;

    virtual void Initialize() = 0;
    virtual IMediatedAds& Interstitials() = 0;
    virtual IMediatedAds& RewardedVideos() = 0;

    /// A new banner is hidden.
    virtual void CreateBannerAtBottom(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void SetBannerShown(const std::string& adUnit, bool isShown) = 0;
    virtual void DestroyBanner(const std::string& adUnit) = 0;

    Event<> e_OnInitialized;
};

} // namespace underbunk
