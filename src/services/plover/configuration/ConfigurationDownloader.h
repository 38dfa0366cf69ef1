#pragma once

#include "engine/async/Event.h"
#include "services/plover/configuration/ConfigurationJson.h"

namespace underbunk {

struct DownloadedData;

struct DownloadConfigResult {
    bool Success = false;
    underbunk::ConfigurationJson ConfigurationJson;
};

/// Fetches the remote configuration. The backup steps in when the download fails, but not when the
/// server answers with something unreadable.
class ConfigurationDownloader final : public Object {
public:
    static void Download(const std::string& appKey);
    static void DownloadFromUrl(const std::string& url);

    static inline const StaticEvent<const DownloadConfigResult&> OnDownloadConfigCompleted;

private:
    void OnDownloadCompleted(const DownloadedData& data) const;
    static bool LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup);
};

} // namespace underbunk
