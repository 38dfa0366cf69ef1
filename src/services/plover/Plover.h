#pragma once

#include "engine/async/Event.h"
#include "services/plover/Logger.h"
#include "services/plover/NumberText.h"
#include "services/plover/mediation/SupportedAds.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace underbunk {

struct ContentAsset;
class CrossPromoData;
class PloverDataDownloader;
class PloverRoutineRunner;

/// The front door of the services library: remote configuration, ad mediation, downloadable content
/// and cross-promotion. Until a configuration has parsed, every question gets a neutral answer.
class Plover {
public:
    /// Starts fetching the configuration. Every call fetches again and adds its own handler, which then
    /// hears every later fetch too. In debug mode the key is the whole address. Always false: the
    /// outcome arrives with OnInitializationCompleted.
    static bool Initialize(const std::string& appKey, bool debugMode);
    static bool HasStarted();
    /// True once a configuration has parsed, and from then on.
    static bool Initialized();
    static bool DebugMode();
    /// As the configuration gives it.
    static std::string AppKey();

    static bool& EnableInfoLogs() { return Logger::EnableInfos(); }
    static bool& EnableErrorLogs() { return Logger::EnableErrors(); }
    static PloverDataDownloader& DataDownloader();
    static PloverRoutineRunner& RoutineRunner();

    // Where a key repeats, its first entry counts.
    static bool HasMetadataKey(std::string_view key);
    static std::optional<std::string> GetMetadataValueRaw(std::string_view key);
    /// A value that is no T is logged, and gives the default.
    template <class T>
    static T GetMetadataValue(std::string_view key, T defaultValue);
    static void SetMetadataValue(const std::string& key, const std::string& value);

    static std::vector<SupportedAdsType> SupportedAdsTypes();
    static std::vector<SupportedAdsNetwork> SupportedAdsNetworks();
    static std::vector<SupportedAdsNetwork> GetSupportedAdsNetworksForType(const std::string& adType);
    static SupportedAdsNetwork NextAdNetworkForType(int adTypeId);
    static SupportedAdsNetwork NextAdNetworkForType(const std::string& adTypeName);
    static bool IsAdTypeSupported(std::string_view adTypeName);
    static bool IsAdNetworkSupported(std::string_view networkName);
    static void ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName);
    static void ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName);

    static bool IsContentManagerReady();
    static bool GetAsset(const std::string& id, ContentAsset& asset);
    /// Absent for a path that would lead out of the content server's base.
    static std::optional<std::string> GetUrlFromFilePath(std::string_view filePath);

    static bool CrossPromoInitialized();
    /// Each call counts as one showing. Null when there is nothing to promote.
    static const CrossPromoData* GetPromoData();
    static void CrossPromoAdClicked(const CrossPromoData* data);

    /// Asks the platform for its own consent dialog. Always true.
    static bool ShowGdprWindow();

    /// The argument says whether a configuration parsed.
    static inline const StaticEvent<bool> OnInitializationCompleted;
    static inline const StaticEvent<> OnContentDownloaded;
    static inline const StaticEvent<> OnCrossPromoReady;
};

template <class T>
T Plover::GetMetadataValue(std::string_view key, T defaultValue) {
    const std::optional<std::string> text = GetMetadataValueRaw(key);
    try {
        return text ? RequireNumber<T>(*text) : defaultValue;
    } catch (const std::invalid_argument& failure) {
        Logger::Error(std::string("GetMetadataValue converting error: ") + failure.what());
        return defaultValue;
    }
}

} // namespace underbunk
