/*
 * Feeds unknown bytes to the services, once as the configuration that a server sends and once as
 * the stored list of content. For the first, ObligingServer becomes the HTTP service before Plover
 * starts, answers every request, and notes those that go to neither known server. For the second,
 * the file is written before LocalContent is made, and its assets must survive being saved and
 * read again.
 */
#include "engine/io/Settings.h"
#include "engine/render/Bitmap.h"
#include "safety/fuzz/BareEngine.h"
#include "safety/fuzz/FuzzTargets.h"
#include "services/plover/Plover.h"
#include "services/plover/PloverSettings.h"
#include "services/plover/ads/PloverAdsManager.h"
#include "services/plover/content/CrossPromoManager.h"
#include "services/plover/content/LocalContent.h"

namespace underbunk {
namespace {

// The final slash is part of the check in Get: without it, a longer host name with the same
// beginning would match too.
constexpr std::string_view ConfigServer = "https://config.example/";
constexpr std::string_view ContentServer = "https://content.example/files/";

/// Answers the request for the configuration with the text, and all others with a picture.
class ObligingServer final : public IHttp {
public:
    explicit ObligingServer(std::string_view configuration) : _configuration(configuration) {}

    void Get(const HttpRequest& request, Completion completion) override {
        const bool isForConfiguration = request.url.starts_with(ConfigServer);
        // The flag only ever goes up, so one stray request is remembered whatever follows.
        wasLedAstray |= !isForConfiguration && !request.url.starts_with(ContentServer);
        AnswerSoon(std::move(completion), isForConfiguration ? _configuration : Bitmap(2, 2).ToPng());
    }

    bool wasLedAstray = false;

private:
    static Task<> AnswerSoon(Completion completion, std::string bytes) {
        // The answer comes a frame later and not from inside Get. Both parameters are taken by
        // value, so they live in the coroutine during the wait.
        co_await NextFrame{};
        completion(HttpResponse::Answered(200, std::move(bytes)));
    }

    std::string _configuration;
};

std::string WithoutLastSlash(std::string_view address) { return std::string(address.substr(0, address.size() - 1)); }

} // namespace

void FuzzTargets::RemoteConfiguration(std::string_view input) {
    BareEngine engine;
    const auto server = std::make_shared<ObligingServer>(input);
    Engine::Provide<IHttp>(server);
    Settings::Overlay(
        {{"config_server", WithoutLastSlash(ConfigServer)}, {"content_server", WithoutLastSlash(ContentServer)}});

    const Object listener;
    bool hasCompleted = false;
    Plover::OnInitializationCompleted.Subscribe(&listener, [&] { hasCompleted = true; });
    Plover::Initialize("game", false);
    // Each answer takes a frame, and files can be asked for only once the configuration has named
    // them, so the start needs several frames.
    engine.RunFor(0.5s);
    PloverAdsManager::ShowInterstitial([] {}, [] {}, "default");
    PloverAdsManager::ShowRewardedVideo([] {}, [] {});
    Plover::CrossPromoAdClicked(Plover::GetPromoData());
    engine.RunFrames(2);

    Require(hasCompleted, "the start of the services ends, whatever the configuration");
    Require(!server->wasLedAstray, "files come from the content server only");
    engine.errors.RequireNoneBut({PloverSettings::LoggerPrefix});
}

void FuzzTargets::ContentStore(std::string_view input) {
    const BareEngine engine;
    engine.dataFolder.Write(PloverSettings::LocalAssetsFileName, input);

    const LocalContent content;
    // Every counter is put at its limit, so the manager has to cope with assets that have used up
    // their showings.
    for (const ContentAsset& asset : content.Assets()) CrossPromoData(asset).SetShowCounter(asset.ShowLimit);
    CrossPromoManager promotions;
    promotions.FeedWithAssets(content.Assets());
    promotions.GetPromoData();

    content.Save();
    // A second LocalContent reads the file just saved, which also proves that the saved form can
    // be parsed.
    Require(LocalContent().Assets() == content.Assets(), "what was read is stored as it is");
}

} // namespace underbunk
