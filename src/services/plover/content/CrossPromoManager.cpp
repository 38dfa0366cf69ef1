/*
 * Filters promotion videos out of the assets, picks one eligible video at random and joins it with
 * its still image. Showings and clicks are recorded through CrossPromoData's counters in the
 * preferences, which decide eligibility at the next feeding.
 */
#include "services/plover/content/CrossPromoManager.h"

#include "services/plover/ListExtensions.h"
#include "services/plover/Logger.h"
#include "services/plover/TimeUtils.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view PromoVideoPrefix = "crosspromo_";

bool IsEligible(const ContentAsset& video) {
    // Building the CrossPromoData comes first for a reason: it refills the counter of a new or
    // changed video before the counter is read.
    const bool hasShowingsLeft = CrossPromoData(video).ShowCounter() >= 1;
    return hasShowingsLeft && (video.ValidTo == 0 || video.ValidTo > TimeUtils::NowSeconds());
}

// The id must start with PromoVideoPrefix, as FeedWithAssets ensures. "crosspromo_cat" loses its
// first 11 characters and becomes "crosspromostatic_cat".
std::optional<Bitmap> StillImageOf(const ContentAsset& video, const std::vector<ContentAsset>& assets) {
    const std::string id = "crosspromostatic_" + video.Id.substr(PromoVideoPrefix.size());
    const auto still = std::ranges::find(assets, id, &ContentAsset::Id);
    return still != assets.end() && still->Type == ContentType::Image ? Bitmap::Decode(still->Bytes) : std::nullopt;
}

} // namespace

void CrossPromoManager::FeedWithAssets(const std::vector<ContentAsset>& assets) {
    _assets.clear();
    std::vector<ContentAsset> eligible;
    for (const ContentAsset& asset : assets) {
        if (asset.Type != ContentType::Video || !asset.Id.starts_with(PromoVideoPrefix)) continue;
        // Ineligible videos are kept as well, so that a click can reach every promotion with the
        // same target.
        _assets.push_back(asset);
        if (IsEligible(asset)) eligible.push_back(asset);
    }
    if (!eligible.empty()) {
        CrossPromoData& picked = _currentPromoData.emplace(ListExtensions::RandomItem(eligible));
        // The search needs the full list, since _assets holds videos alone.
        picked.StaticFrame = StillImageOf(picked.VideoAsset, assets);
    }
    OnInitialized.Raise();
}

const CrossPromoData* CrossPromoManager::GetPromoData() {
    if (!_currentPromoData) return nullptr;
    _currentPromoData->SetShowCounter(_currentPromoData->ShowCounter() - 1);
    return &*_currentPromoData;
}

void CrossPromoManager::CrossPromoAdClicked(const CrossPromoData* crossPromoData) const {
    if (!crossPromoData) {
        Logger::Error("Cross Promo Data in CrossPromoAdClicked function is null");
        return;
    }
    for (const ContentAsset& video : _assets) {
        if (video.TargetUrl == crossPromoData->VideoAsset.TargetUrl) CrossPromoData(video).SetShowCounter(0);
    }
}

} // namespace underbunk
