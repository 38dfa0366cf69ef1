/*
 * Compares the configuration's entries with the local store, then downloads files or updates
 * metadata to match. Completed downloads come back through an event, are saved one by one and
 * counted down to OnContentDownloaded.
 */
#include "services/plover/content/ContentManager.h"

#include "services/plover/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {

ContentManager::ContentManager(std::vector<ContentEntry> content) : _content(std::move(content)) {
    OnContentDownloaded.Subscribe(this, [this] { _isReady = true; });
}

void ContentManager::Process() {
    _localContent.UpdateAssetsExistance(_content);

    std::vector<ContentEntry> downloads;
    for (const ContentEntry& entry : _content) {
        const auto stored = std::ranges::find(_localContent.Assets(), entry.Name, &ContentAsset::Id);
        // A newer file wins over newer metadata, since the download brings both. Stored at file 5
        // and meta 5, an offer of 5 and 7 updates metadata alone, while 6 and 7 downloads.
        if (stored == _localContent.Assets().end() || stored->FileTimestamp < entry.FileTimestamp) {
            downloads.push_back(entry);
        } else if (stored->MetaTimestamp < entry.MetaTimestamp) {
            _localContent.UpdateAssetMetadata(entry);
        }
    }
    if (downloads.empty()) {
        OnContentDownloaded.Raise();
        return;
    }

    // The full count must stand before the first request: a video completes inside DownloadAsset,
    // and counting as we go would reach 0 too early.
    _assetsToDownloadCount = downloads.size();
    Logger::Info(fmt::format("Downloading {}", _assetsToDownloadCount));
    _downloader.OnAssetDownloadCompleted.Subscribe(this, &ContentManager::OnAssetDownloadCompleted);
    for (const ContentEntry& entry : downloads) _downloader.DownloadAsset(entry);
}

void ContentManager::OnAssetDownloadCompleted(const ContentAsset& asset, bool success) {
    if (success) _localContent.SaveAsset(asset);
    // Failures count too, or one lost file would hold back the event.
    if (--_assetsToDownloadCount == 0) OnContentDownloaded.Raise();
}

} // namespace underbunk
