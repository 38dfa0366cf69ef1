#pragma once

#include "services/plover/configuration/Configuration.h"

namespace underbunk {

/// A downloaded file with what the configuration says of it.
struct ContentAsset {
    static ContentAsset From(const ContentEntry& entry, std::string bytes) {
        return {entry.Name,          entry.Type, entry.FilePath, std::move(bytes), entry.FileTimestamp,
                entry.MetaTimestamp, entry.Url,  entry.Limit,    entry.ValidTo};
    }

    bool operator==(const ContentAsset&) const = default;

    std::string Id;
    ContentType Type = ContentType::Unknown;
    std::string FilePath;
    std::string Bytes; ///< Empty for a video, which is streamed from its path.
    std::int64_t FileTimestamp = 0;
    std::int64_t MetaTimestamp = 0;
    std::string TargetUrl;
    int ShowLimit = 0;
    std::int64_t ValidTo = 0; ///< Seconds since 1970; 0 for no end.
};

} // namespace underbunk
