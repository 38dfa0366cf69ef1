#pragma once

#include "engine/render/Bitmap.h"
#include "services/plover/content/ContentAsset.h"

namespace underbunk {

/// A promotion of another game, with its counters in the preferences.
class CrossPromoData {
public:
    /// A promotion that is new, has changed on the server or has no timestamps gets its full show limit.
    explicit CrossPromoData(ContentAsset videoAsset);

    const std::string& PrefId() const { return VideoAsset.Id; }
    /// The showings that are left.
    int ShowCounter() const;
    void SetShowCounter(int count) const;
    std::int64_t FileTimestamp() const;
    std::int64_t MetaTimestamp() const;

    ContentAsset VideoAsset;
    std::optional<Bitmap> StaticFrame;
};

/// A decoded animated image.
struct CrossPromoGif {
    struct Frame {
        Bitmap Texture;
        float Duration = 0; ///< Seconds.
    };

    int Width = 0;
    int Height = 0;
    std::vector<Frame> Frames;
};

} // namespace underbunk
