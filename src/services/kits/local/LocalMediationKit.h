/*
 * Declares a local mediation kit in which one nested class serves both interstitials and rewarded
 * videos, told apart by a flag. Each of its two objects keeps its own sets of ad units, so a
 * loaded rewarded unit does not make an interstitial ready. Both point back at the kit that holds
 * them, while banners are kept as scene nodes under their ad unit.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "services/kits/IMediationKit.h"

#include <map>
#include <set>

namespace underbunk {

/// Stands in for the mediation kit.
class LocalMediationKit final : public Object, public IMediationKit {
public:
    void Initialize() override { StartSoon(); }
    IMediatedAds& Interstitials() override { return _interstitials; }
    IMediatedAds& RewardedVideos() override { return _rewardedVideos; }

    void CreateBannerAtBottom(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void SetBannerShown(const std::string& adUnit, bool isShown) override;
    void DestroyBanner(const std::string& adUnit) override;

private:
    class Ads final : public Object, public IMediatedAds {
    public:
        // Runs while the kit is still being built, so it stores the kit's address but must not use
        // the kit yet.
        Ads(const LocalMediationKit& kit, bool areRewarded) : _kit(&kit), _areRewarded(areRewarded) {}

        void Load(const std::string& adUnit) override;
        bool IsReady(const std::string& adUnit) const override { return _loaded.contains(adUnit); }
        void Show(const std::string& adUnit) override;

    private:
        // Takes its own copy of the id, since a reference could dangle once the task suspends.
        Task<> LoadSoon(std::string adUnit);
        Task<> FailToShow();

        const LocalMediationKit* _kit;
        bool _areRewarded;
        std::set<std::string> _loading;
        std::set<std::string> _loaded;
    };

    Task<> StartSoon();

    bool _isInitialized = false;
    Ads _interstitials{*this, false};
    Ads _rewardedVideos{*this, true};
    std::map<std::string, Ref<Node>> _banners;
};

} // namespace underbunk
