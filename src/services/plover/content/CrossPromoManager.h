#pragma once

#include "engine/async/Event.h"
#include "services/plover/content/CrossPromoData.h"

#include <optional>

namespace underbunk {

/// Picks this run's promotion among the videos named "crosspromo_X". Its still image is the asset
/// "crosspromostatic_X".
class CrossPromoManager {
public:
    void FeedWithAssets(const std::vector<ContentAsset>& assets);
    bool Ready() const { return _currentPromoData.has_value(); }
    /// Each call counts as one showing. Null when no video was eligible.
    const CrossPromoData* GetPromoData();
    /// Ends all promotions that lead to the same address, until they change on the server.
    void CrossPromoAdClicked(const CrossPromoData* crossPromoData) const;

    /// Raised by FeedWithAssets, with or without a promotion.
    Event<> OnInitialized;

private:
    std::optional<CrossPromoData> _currentPromoData;
    std::vector<ContentAsset> _assets;
};

} // namespace underbunk
