/*
 * Turns content entries into assets and reports them through one event. A request is sent under
 * the entry's name, and the entry is kept in _downloadingContent, because the answer brings back
 * just that id and the bytes.
 */
#include "services/plover/content/ContentDownloader.h"

#include "services/plover/Plover.h"
#include "services/plover/PloverDataDownloader.h"

#include <algorithm>

namespace underbunk {

ContentDownloader::ContentDownloader() {
    Plover::DataDownloader().OnDataDownloadCompleted.Subscribe(this, &ContentDownloader::OnDataDownloadCompleted);
}

void ContentDownloader::DownloadAsset(const ContentEntry& info) {
    if (info.Type == ContentType::Video) {
        OnAssetDownloadCompleted.Raise(ContentAsset::From(info, {}), true);
    } else if (const std::optional<std::string> url = Plover::GetUrlFromFilePath(info.FilePath)) {
        // Recorded before the request goes out, so the entry can be found however soon the answer
        // comes.
        _downloadingContent.push_back(info);
        Plover::DataDownloader().GetData(info.Name, *url);
    } else {
        ReportFailure();
    }
}

void ContentDownloader::OnDataDownloadCompleted(const DownloadedData& data) const {
    const auto entry = std::ranges::find(_downloadingContent, data.DataId, &ContentEntry::Name);
    // The downloader's event may also carry data requested elsewhere; an id that is not in the
    // list is ignored.
    if (entry == _downloadingContent.end()) return;
    if (!data.Success) {
        ReportFailure();
        return;
    }
    Logger::Info(fmt::format("Downloaded {} bytes", data.Data.size()));
    OnAssetDownloadCompleted.Raise(ContentAsset::From(*entry, data.Data), true);
}

void ContentDownloader::ReportFailure() const {
    Logger::Error("Failed while downloading file");
    OnAssetDownloadCompleted.Raise({}, false);
}

} // namespace underbunk
