#pragma once

#include "services/plover/content/ContentDownloader.h"
#include "services/plover/content/LocalContent.h"

namespace underbunk {

/// Brings the content on this device into line with the configuration's list.
class ContentManager final : public Object {
public:
    explicit ContentManager(std::vector<ContentEntry> content);

    /// Drops what is no longer listed and fetches what is new or changed. Call it once.
    void Process();
    bool IsReady() const { return _isReady; }

    bool GetAsset(const std::string& id, ContentAsset& asset) const { return _localContent.GetAsset(id, asset); }
    std::vector<ContentAsset> GetAllAssets() const { return _localContent.GetAllAssets(); }

    /// Raised once, when the last download has ended one way or the other; inside Process if there is none.
    Event<> OnContentDownloaded;

private:
    void OnAssetDownloadCompleted(const ContentAsset& asset, bool success);

    std::vector<ContentEntry> _content;
    ContentDownloader _downloader;
    LocalContent _localContent;
    std::size_t _assetsToDownloadCount = 0;
    bool _isReady = false;
};

} // namespace underbunk
