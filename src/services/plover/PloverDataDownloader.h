#pragma once

#include "engine/Scripting.h"

#include <string>

namespace underbunk {

struct DownloadedData {
    std::string DataId;
    std::string Data; ///< Empty after a failure.
    bool Success = false;
};

/// Fetches files for the whole library, several at once. Listeners tell theirs by the data id.
///
/// An address that begins "shipped://" names a file in the content folder. Addresses always begin
/// with a setting, and redirects are the HTTP client's affair, so no server can name such a file.
class PloverDataDownloader final : public Component {
public:
    void Download(const std::string& dataId, const std::string& url) { GetData(dataId, url); }
    /// Ends by raising the event once, in a later frame.
    Routine GetData(std::string dataId, std::string url);

    Event<const DownloadedData&> OnDataDownloadCompleted;

private:
    /// The body. Throws a std::exception that says why there is none.
    Task<std::string> Fetch(std::string url);
};

} // namespace underbunk
