/*
 * Fetches a configuration, builds the library's managers from it and passes the game's questions
 * on to them. The state sits in one PloverState kept by the Engine. Initialize starts the
 * download; its completion runs Configure, then starts PloverAdsManager, then tells the listeners.
 * The managers are optionals, so a query that needs one checks for it first and otherwise gives an
 * empty, false or null answer. Downloaded content feeds cross-promotion, whose readiness is then
 * passed on as an event of Plover.
 */
#include "services/plover/Plover.h"

#include "engine/io/IDevice.h"
#include "services/plover/LastingComponent.h"
#include "services/plover/PloverDataDownloader.h"
#include "services/plover/PloverRoutineRunner.h"
#include "services/plover/PloverSettings.h"
#include "services/plover/ads/PloverAdsManager.h"
#include "services/plover/configuration/ConfigurationDownloader.h"
#include "services/plover/configuration/ConfigurationParser.h"
#include "services/plover/content/ContentManager.h"
#include "services/plover/content/CrossPromoManager.h"
#include "services/plover/mediation/AdsNetworksSystem.h"
#include "services/plover/messages/Messages.h"
#include "services/plover/messages/NativeMessagesEvents.h"

#include <algorithm>

namespace underbunk {
namespace {

/// The three managers exist once a configuration has parsed.
struct PloverState final : Object {
    // Set as soon as Initialize is called, whereas isInitialized waits for a configuration that
    // has parsed.
    bool hasStarted = false;
    bool isInitialized = false;
    bool isDebugMode = false;
    // Present after any finished download, even a failed one, when it holds only default values.
    std::optional<Configuration> _configuration;
    std::optional<AdsNetworksSystem> _adsNetworksSystem;
    std::optional<ContentManager> _contentManager;
    std::optional<CrossPromoManager> _crossPromoManager;
};

PloverState& Library() { return Engine::State<PloverState>(); }

// Emplacing destroys a manager left from an earlier configuration before the new one is made, so
// pointers into the old managers must not be kept across a fetch.
void StartManagers(const Configuration& configuration) {
    PloverState& library = Library();
    library._adsNetworksSystem.emplace(configuration.AdsNetworks);
    ContentManager& content = library._contentManager.emplace(configuration.Content);
    CrossPromoManager& crossPromo = library._crossPromoManager.emplace();

    content.OnContentDownloaded.Subscribe(&library, [] { Plover::OnContentDownloaded.Raise(); });
    // The captured references name the managers inside PloverState, not locals of this function,
    // so the lambda can still run after the function has returned.
    content.OnContentDownloaded.Subscribe(&library, [&] { crossPromo.FeedWithAssets(content.GetAllAssets()); });
    crossPromo.OnInitialized.Subscribe(&library, [] { Plover::OnCrossPromoReady.Raise(); });
    // Comes last, so that an event raised while processing already finds its listeners.
    content.Process();
}

void Configure(const DownloadConfigResult& result) {
    // Replaces the old configuration before the result is looked at. Values added through
    // SetMetadataValue are therefore lost with each finished fetch.
    Configuration& configuration = Library()._configuration.emplace();
    if (!result.Success) {
        Logger::Error("couldn't download any config. default behaviour is enabled.");
        return;
    }
    Logger::Info(result.ConfigurationJson.ToIndentedText());
    // Parse fills the stored configuration in place. If it fails, no managers are started and
    // isInitialized keeps its value.
    if (!ConfigurationParser::Parse(result.ConfigurationJson, configuration)) {
        Logger::Error("couldn't parse configuration json object!");
        return;
    }
    StartManagers(configuration);
    Logger::Info("successfully initialized");
    // Nothing sets this back, so after one good fetch it stays true even if a later one fails.
    Library().isInitialized = true;
}

// The pointer leads into the stored configuration and dangles once a new one is emplaced, so
// callers use it at once and don't keep it.
MetadataEntry* FindMetadata(std::string_view key) {
    std::optional<Configuration>& configuration = Library()._configuration;
    if (!configuration) return nullptr;
    const auto found = std::ranges::find(configuration->Metadata, key, &MetadataEntry::Key);
    return found == configuration->Metadata.end() ? nullptr : &*found;
}

// For calls that make sense only with a manager: its absence is logged as an error, and the caller
// gets null to check.
CrossPromoManager* ReachCrossPromoManager() {
    std::optional<CrossPromoManager>& manager = Library()._crossPromoManager;
    if (manager) return &*manager;
    Logger::Error("Couldn't access CrossPromoManager, probably Plover is not initialized!");
    return nullptr;
}

bool ClimbsUpwards(std::string_view filePath) {
    // Some servers take a backslash for a slash.
    const std::string path = ReplaceAll(filePath, "\\", "/");
    // Compares whole segments: "a/../b" and "a\..\b" both contain "..", while "a..b/c" splits into
    // "a..b" and "c" and passes.
    return std::ranges::count(Split(path, '/'), "..") > 0;
}

} // namespace

bool Plover::Initialize(const std::string& appKey, bool debugMode) {
    Library().hasStarted = true;
    // Stored before the download starts, because GetUrlFromFilePath later uses it to choose
    // between the test and production servers.
    Library().isDebugMode = debugMode;
    // Subscribed before the download is asked for, so its completion can't be missed.
    ConfigurationDownloader::OnDownloadConfigCompleted.Subscribe(&Library(), [](const DownloadConfigResult& result) {
        // The order matters: the ads manager and the listeners must find the new configuration in
        // place. Both steps also follow a failed download, which listeners can recognise by a
        // false argument if no earlier fetch succeeded.
        Configure(result);
        PloverAdsManager::Initialize();
        OnInitializationCompleted.Raise(Initialized());
    });
    if (debugMode) {
        ConfigurationDownloader::DownloadFromUrl(appKey);
    } else {
        ConfigurationDownloader::Download(appKey);
    }
    return false;
}

bool Plover::HasStarted() { return Library().hasStarted; }

bool Plover::Initialized() { return Library().isInitialized; }

bool Plover::DebugMode() { return Library().isDebugMode; }

std::string Plover::AppKey() {
    const std::optional<Configuration>& configuration = Library()._configuration;
    return configuration ? configuration->ApplicationKey : "";
}

PloverDataDownloader& Plover::DataDownloader() {
    return LastingComponent<PloverDataDownloader>("[PloverDataDownloader]");
}

PloverRoutineRunner& Plover::RoutineRunner() { return LastingComponent<PloverRoutineRunner>("[PloverRoutineRunner]"); }

bool Plover::HasMetadataKey(std::string_view key) { return FindMetadata(key) != nullptr; }

std::optional<std::string> Plover::GetMetadataValueRaw(std::string_view key) {
    const MetadataEntry* entry = FindMetadata(key);
    return entry ? std::optional(entry->Value) : std::nullopt;
}

// Changes the first entry with this key, or adds one. Adding also needs the ad networks system,
// which exists only after a successful parse; before that, a new key is dropped without a message.
void Plover::SetMetadataValue(const std::string& key, const std::string& value) {
    if (MetadataEntry* entry = FindMetadata(key)) {
        entry->Value = value;
    } else if (PloverState& library = Library(); library._configuration && library._adsNetworksSystem) {
        library._configuration->Metadata.push_back({key, value});
    }
}

std::vector<SupportedAdsType> Plover::SupportedAdsTypes() {
    const auto& system = Library()._adsNetworksSystem;
    return system ? system->SupportedAdsTypes() : std::vector<SupportedAdsType>();
}

std::vector<SupportedAdsNetwork> Plover::SupportedAdsNetworks() {
    const auto& system = Library()._adsNetworksSystem;
    return system ? system->SupportedAdsNetworks() : std::vector<SupportedAdsNetwork>();
}

std::vector<SupportedAdsNetwork> Plover::GetSupportedAdsNetworksForType(const std::string& adType) {
    const auto& system = Library()._adsNetworksSystem;
    return system ? system->GetSupportedAdsNetworksForType(adType) : std::vector<SupportedAdsNetwork>();
}

SupportedAdsNetwork Plover::NextAdNetworkForType(int adTypeId) {
    auto& system = Library()._adsNetworksSystem;
    return system ? system->NextAdNetworkForType(adTypeId) : SupportedAdsNetwork();
}

SupportedAdsNetwork Plover::NextAdNetworkForType(const std::string& adTypeName) {
    auto& system = Library()._adsNetworksSystem;
    return system ? system->NextAdNetworkForType(adTypeName) : SupportedAdsNetwork();
}

// Compares the exact name, including case. Before a configuration has parsed the list is empty, so
// the answer is false.
bool Plover::IsAdTypeSupported(std::string_view adTypeName) {
    return std::ranges::count(SupportedAdsTypes(), adTypeName, &SupportedAdsType::TypeName) > 0;
}

bool Plover::IsAdNetworkSupported(std::string_view networkName) {
    return std::ranges::count(SupportedAdsNetworks(), networkName, &SupportedAdsNetwork::NetworkName) > 0;
}

void Plover::ReportAdNetworkSuccess(const std::string& adTypeName, const std::string& networkName) {
    if (auto& system = Library()._adsNetworksSystem) system->ReportAdNetworkSuccess(adTypeName, networkName);
}

void Plover::ReportAdNetworkFail(const std::string& adTypeName, const std::string& networkName) {
    if (auto& system = Library()._adsNetworksSystem) system->ReportAdNetworkFail(adTypeName, networkName);
}

// Tells only that the manager exists, which is so before its content has been downloaded;
// OnContentDownloaded marks that later moment.
bool Plover::IsContentManagerReady() { return Library()._contentManager.has_value(); }

// Without a manager the asset is left untouched, so callers must check the result before reading
// it.
bool Plover::GetAsset(const std::string& id, ContentAsset& asset) {
    const auto& manager = Library()._contentManager;
    return manager && manager->GetAsset(id, asset);
}

std::optional<std::string> Plover::GetUrlFromFilePath(std::string_view filePath) {
    // Checked on the raw path, before encoding can change how its separators look.
    if (ClimbsUpwards(filePath)) return std::nullopt;
    const std::string urlTemplate =
        DebugMode() ? PloverSettings::TestServerPathTemplate() : PloverSettings::ProductionServerPathTemplate();
    // With the template "base/{0}", the path takes the place of "{0}" after being percent-encoded,
    // so a blank in a file name arrives as "%20".
    return ReplaceAll(urlTemplate, "{0}", PercentEncoded(filePath));
}

// Looks at the manager directly and not through ReachCrossPromoManager, so asking early or often
// logs no errors.
bool Plover::CrossPromoInitialized() {
    const auto& manager = Library()._crossPromoManager;
    return manager && manager->Ready();
}

const CrossPromoData* Plover::GetPromoData() {
    CrossPromoManager* manager = ReachCrossPromoManager();
    return manager ? manager->GetPromoData() : nullptr;
}

void Plover::CrossPromoAdClicked(const CrossPromoData* data) {
    if (const CrossPromoManager* manager = ReachCrossPromoManager()) manager->CrossPromoAdClicked(data);
}

bool Plover::ShowGdprWindow() {
    NativeMessagesEvents::OnDialogPopUpButtonPressed().Subscribe(&Library(), [](int buttonIndex) {
        Log::Info(fmt::format("OnDialogButton Pressed: {}", buttonIndex));
        // Index 0 leads to the privacy policy page; any other button is only logged.
        if (buttonIndex == 0) Device().OpenShippedPage(PloverSettings::PrivacyPolicyURL());
    });
    Messages::Instance().ShowDialog("Important", PloverSettings::GDPRMessage, "Privacy Policy", "Ok");
    return true;
}

} // namespace underbunk
