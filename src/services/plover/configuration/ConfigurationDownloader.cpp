/*
 * Fetches the configuration text through the shared data downloader, turns it into a
 * ConfigurationJson and raises the result to subscribers. A failed download is replaced by the
 * saved backup, and a good download becomes the new backup. The subscription lasts for one
 * configuration download.
 */
#include "services/plover/configuration/ConfigurationDownloader.h"

#include "services/plover/Plover.h"
#include "services/plover/PloverDataDownloader.h"
#include "services/plover/configuration/ConfigurationBackup.h"
#include "services/plover/configuration/ConfigurationParser.h"

namespace underbunk {
namespace {

constexpr auto ConfigDataId = "_plover_config";

} // namespace

void ConfigurationDownloader::Download(const std::string& appKey) {
    DownloadFromUrl(ReplaceAll(PloverSettings::ConfigUrlTemplate(), "{0}", appKey));
}

void ConfigurationDownloader::DownloadFromUrl(const std::string& url) {
    PloverDataDownloader& downloader = Plover::DataDownloader();
    // Subscribed before the request, so that a completion raised during GetData is not missed.
    downloader.OnDataDownloadCompleted.Subscribe(&Engine::State<ConfigurationDownloader>(),
                                                 &ConfigurationDownloader::OnDownloadCompleted);
    downloader.GetData(ConfigDataId, url);
}

void ConfigurationDownloader::OnDownloadCompleted(const DownloadedData& data) const {
    // The downloader's event also carries other data; leaving early keeps the subscription for our
    // own.
    if (data.DataId != ConfigDataId) return;
    DownloadConfigResult result;
    if (data.Success) {
        result.Success = LoadJson(data.Data, result.ConfigurationJson, true);
    } else {
        Logger::Info("Couldn't download config file, trying to reach a backup");
        // The text comes from the backup, so it is not saved again.
        result.Success = LoadJson(ConfigurationBackup::GetLastSavedConfig(), result.ConfigurationJson, false);
    }
    OnDownloadConfigCompleted.Raise(result);
    Plover::DataDownloader().OnDataDownloadCompleted.Unsubscribe(this);
}

// True means that the text could be read, even if the parser refuses it. On failure configJson is
// left untouched.
bool ConfigurationDownloader::LoadJson(const std::string& json, ConfigurationJson& configJson, bool doBackup) {
    if (json.empty()) return false;
    try {
        configJson = ConfigurationJson::FromText(json);
    } catch (const std::exception& failure) {
        Logger::Error(failure.what());
        return false;
    }
    // A document that the parser refuses must not cost the player a backup that works.
    if (doBackup && ConfigurationParser::Accepts(configJson)) ConfigurationBackup::SubmitConfig(json);
    return true;
}

} // namespace underbunk
