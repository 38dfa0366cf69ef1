/*
 * Checks the asset's type, decodes an image's bytes, and raises the resulting promotion; a video's
 * has no static frame.
 */
#include "services/plover/content/CrossPromoDataParser.h"

#include "services/plover/Logger.h"

namespace underbunk {

void CrossPromoDataParser::Parse(const ContentAsset& asset) const {
    const bool isImage = asset.Type == ContentType::Image;
    if (!isImage && asset.Type != ContentType::Video) return;

    const std::optional<Bitmap> staticFrame = isImage ? Bitmap::Decode(asset.Bytes) : std::nullopt;
    if (isImage && !staticFrame) {
        Logger::Error("Couldn't extract a texture from asset");
        OnFinishedParsing.Raise(nullptr);
        return;
    }
    // Built after the decoding check, because the constructor may refill the show counter in the
    // preferences.
    CrossPromoData promotion(asset);
    promotion.StaticFrame = staticFrame;
    OnFinishedParsing.Raise(&promotion);
}

} // namespace underbunk
