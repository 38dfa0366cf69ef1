#pragma once

#include "engine/async/Event.h"
#include "services/plover/content/ContentAsset.h"

namespace underbunk {

struct DownloadedData;

/// Fetches files from the content server, all at once.
class ContentDownloader final : public Object {
public:
    ContentDownloader();

    /// Ends in the event: at once for a video, which is only recorded, and for a path that is refused.
    void DownloadAsset(const ContentEntry& info);

    /// The asset, and whether it arrived. After a failure it is empty.
    Event<const ContentAsset&, bool> OnAssetDownloadCompleted;

private:
    void OnDataDownloadCompleted(const DownloadedData& data) const;
    void ReportFailure() const;

    std::vector<ContentEntry> _downloadingContent;
};

} // namespace underbunk
