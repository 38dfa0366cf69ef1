#pragma once

#include "engine/async/Event.h"
#include "services/plover/content/CrossPromoData.h"

namespace underbunk {

/// Makes a promotion of a single video or image.
class CrossPromoDataParser {
public:
    /// Other types of asset raise nothing.
    void Parse(const ContentAsset& asset) const;

    /// Carries null for an image that cannot be decoded. The promotion lasts for the call: copy it.
    Event<const CrossPromoData*> OnFinishedParsing;
};

} // namespace underbunk
