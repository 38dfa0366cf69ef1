/*
 * Tests how the Plover plugin gets its configuration: from a loopback server, from the backup of
 * an earlier good download, or from the content folder. The online tests either write config.json
 * into the folder that the server mounts or let a handler answer in its place, then start a new
 * run and look at the plugin's state and the logged errors. Restarts within a test share one data
 * folder, so a good first start is what gives later starts something to fall back on. Two tests
 * hand a document straight to ConfigurationParser, and the last one covers a native dialog.
 */
#include "engine/io/Files.h"
#include "services/plover/PloverFixture.h"
#include "services/plover/configuration/ConfigurationParser.h"
#include "services/plover/messages/NativeMessagesEvents.h"
#include "support/CommaLocale.h"

#include <future>

namespace underbunk {
namespace {

using testing::ElementsAre;

class RemoteConfiguration : public PloverFixture {
protected:
    // An unconfigured plugin still answers a request for a network, with a default-constructed
    // one. The error is counted before that request, so the count does not cover anything the
    // request may log.
    void ExpectUnconfigured() {
        EXPECT_FALSE(Plover::Initialized());
        EXPECT_EQ(log.TakeErrors("plover plugin is not initialized!"), 1);
        EXPECT_EQ(Plover::NextAdNetworkForType("video"), SupportedAdsNetwork());
    }

    // httplib looks in its mounted folders before it tries its handlers, so a config.json left
    // there by Serve would hide the handler. Removing the file lets the handler answer.
    void AnswerWith(httplib::Server::Handler handler) {
        Files::Disk().Remove(serverFiles.Path() + "/game");
        _handler = std::move(handler);
    }

    void StartAgainst(httplib::Server::Handler handler) {
        AnswerWith(std::move(handler));
        StartOnline();
    }

    void SetUp() override {
        // The route reads _handler anew at each request, so a test can swap the answer without
        // registering the path again. The call comes from the server's thread, so swap it only
        // while no request is under way.
        server.Get("/game/config.json", [this](const auto& request, auto& response) { _handler(request, response); });
    }

    static void Refuse(const httplib::Request& /*request*/, httplib::Response& response) { response.status = 503; }

private:
    httplib::Server::Handler _handler = Refuse;
};

TEST_F(RemoteConfiguration, AFailedDownloadFallsBackOnTheLastGoodOne) {
    Serve(RemoteConfig().Meta("speed", "7").Text());
    StartOnline();
    ASSERT_EQ(Plover::AppKey(), "game");

    // Announces 1000 bytes, sends one and returns false, which ends the transfer early. The client
    // gets a good status line but an incomplete body.
    const auto cutShort = [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("{", 1);
            return false;
        });
    };
    const auto redirectTo = [](const std::string& url) {
        return [url](const httplib::Request&, httplib::Response& response) { response.set_redirect(url); };
    };
    // Both redirect targets hold a valid configuration without a "speed" entry. If a redirect out
    // of HTTP were followed, the start would log no download error and speed would read as its
    // default 0.
    const std::string localFile = dataFolder.Write("local.json", RemoteConfig().Text());
    WriteContent("local.json", RemoteConfig().Text());

    for (const auto& failure : std::vector<httplib::Server::Handler>{
             Refuse, cutShort, redirectTo("file://" + localFile), redirectTo("shipped://local.json")}) {
        StartAgainst(failure);
        EXPECT_EQ(log.TakeErrors("error occurred while downloading: "), 1);
        EXPECT_TRUE(Plover::Initialized());
        EXPECT_EQ(Plover::GetMetadataValue("speed", 0), 7);
    }
}

// No start has succeeded on this data folder yet, so there is no backup, and a second error
// follows that of the download.
TEST_F(RemoteConfiguration, AFirstStartWithoutAServerStaysUnconfigured) {
    StartAgainst(Refuse);

    EXPECT_EQ(log.TakeErrors("error occurred while downloading: HTTP 503"), 1);
    EXPECT_EQ(log.TakeErrors("couldn't download any config. default behaviour is enabled."), 1);
    ExpectUnconfigured();
    EXPECT_EQ(Plover::GetPromoData(), nullptr);
    EXPECT_EQ(log.TakeErrors("Couldn't access CrossPromoManager"), 1);
}

TEST_F(RemoteConfiguration, FramesGoOnWhileTheServerIsSilent) {
    // The handler is kept in a std::function, which must be copyable, so it shares the promise
    // instead of owning it. get_future works once per promise, so this handler can serve a single
    // request.
    const auto release = std::make_shared<std::promise<void>>();
    AnswerWith([release](const httplib::Request&, httplib::Response& response) {
        release->get_future().wait();
        response.set_content(RemoteConfig().Text(), "application/json");
    });
    Connect();

    // The handler holds its answer back until the promise is set below. If the download blocked a
    // frame, RunFor would never return and the promise would never be set.
    RunFor(5s);
    EXPECT_FALSE(Plover::Initialized());
    release->set_value();

    AwaitDownloads();
    EXPECT_TRUE(Plover::Initialized());
}

// Unlike a failed download, a document that arrives but cannot be parsed leaves the run
// unconfigured instead of falling back. Nor may it replace the backup: after six bad documents, a
// refused request still yields the 7 of the first start.
TEST_F(RemoteConfiguration, ABadDocumentSpoilsThisRunButNotTheBackup) {
    Serve(RemoteConfig().Meta("speed", "7").Text());
    StartOnline();

    // The later entries start from a document that parses and change one thing, so the error has
    // one cause. For example, the twenty nines exceed any 64-bit integer, and "0,25" has a comma
    // where a decimal point belongs.
    const std::vector<std::pair<std::string, std::string>> documentsAndErrors{
        {"<html>", "parse error"},
        {"[]", "in place of an object"},
        {RemoteConfig().With("meta", "none").Text(), "in place of a list"},
        {RemoteConfig().With("cdn_ts", nullptr).Text(), "timestamps parser error: "},
        {RemoteConfig().With("adn_ts", "99999999999999999999").Text(), "timestamps parser error: "},
        {RemoteConfig().Network("any", "video", "0,25").Text(), "ads network parser error: "},
    };
    for (const auto& [document, error] : documentsAndErrors) {
        SCOPED_TRACE(document);
        Serve(document);
        StartOnline();
        EXPECT_EQ(log.TakeErrors(error), 1);
        EXPECT_EQ(log.TakeErrors("couldn't "), 1);
        ExpectUnconfigured();
    }

    StartAgainst(Refuse);
    log.TakeErrors("error occurred while downloading: ");
    EXPECT_EQ(Plover::GetMetadataValue("speed", 0), 7);
}

TEST_F(RemoteConfiguration, ReportsInOrderAndRunsAgainForEachStart) {
    WriteContent("services/game/config.json", RemoteConfig().Text());
    const Object listener;
    std::vector<std::string> heard;
    Plover::OnContentDownloaded.Subscribe(&listener, [&] { heard.emplace_back("content"); });
    // The word records the plugin's state when the event fires: "promo" while it is not yet
    // initialized, "late" if it already is.
    Plover::OnCrossPromoReady.Subscribe(&listener,
                                        [&] { heard.emplace_back(Plover::Initialized() ? "late" : "promo"); });
    Plover::OnInitializationCompleted.Subscribe(&listener,
                                                [&](bool isOk) { heard.emplace_back(isOk ? "ok" : "failed"); });

    Plover::Initialize("game", false);
    EXPECT_FALSE(Plover::Initialized());
    RunFor(1s);
    EXPECT_THAT(heard, ElementsAre("content", "promo", "ok"));

    // Without a Restart the plugin is still initialized from the first start, so the promo handler
    // now records "late".
    heard.clear();
    Plover::Initialize("game", false);
    RunFor(1s);
    // Each start adds its own handler to the ones before it.
    EXPECT_THAT(heard, ElementsAre("content", "late", "ok", "content", "late", "ok"));
}

// The first of two equal keys wins, so "count" is 2 and not 9, and its blanks and plus sign are
// accepted. Keys are case-sensitive. A missing key gives the default silently, while a value that
// is no number gives the default and logs an error.
TEST_F(RemoteConfiguration, MetadataIsReadAndChangedByItsFirstEntry) {
    StartShipped(RemoteConfig().Meta("count", " +2 ").Meta("count", "9").Meta("word", "two"));

    EXPECT_EQ(Plover::GetMetadataValue("count", 0), 2);
    EXPECT_EQ(Plover::GetMetadataValue("Count", 5), 5);
    EXPECT_EQ(Plover::GetMetadataValue("word", 5), 5);
    EXPECT_EQ(log.TakeErrors("GetMetadataValue converting error: "), 1);

    Plover::SetMetadataValue("count", "3");
    Plover::SetMetadataValue("new", "4");
    EXPECT_EQ(Plover::GetMetadataValue("count", 0), 3);
    EXPECT_EQ(Plover::GetMetadataValue("new", 0), 4);
}

// In entry "a", validto is read before limit fails on "x", so the 8 stays, while the file
// timestamp keeps its default 0 instead of the configured 1. Parse still succeeds, and entry "b"
// is read in full.
TEST_F(RemoteConfiguration, ABadContentNumberSpoilsOnlyTheRestOfItsEntry) {
    RemoteConfig config;
    config.Asset("a", "Video", {{"validto", "8"}, {"limit", "x"}}).Asset("b", "gif");
    Configuration parsed;

    ASSERT_TRUE(ConfigurationParser::Parse(ConfigurationJson::FromText(config.Text()), parsed));

    EXPECT_EQ(log.TakeErrors("content parse error: "), 1);
    EXPECT_EQ(parsed.Content.at(0).Type, ContentType::Unknown);
    EXPECT_EQ(parsed.Content.at(0).ValidTo, 8);
    EXPECT_EQ(parsed.Content.at(0).FileTimestamp, 0);
    EXPECT_EQ(parsed.Content.at(1).FileTimestamp, 1);
}

TEST_F(RemoteConfiguration, NumbersMeanTheSameInEveryLocale) {
    // Under this locale a point separates thousands, so a locale-aware conversion could misread
    // "1.250". The object must live until Parse has returned, because its destructor restores the
    // former locale.
    const CommaLocale locale;
    const std::string text = RemoteConfig().Network("n", "video", "1.250").Text();
    Configuration parsed;

    ASSERT_TRUE(ConfigurationParser::Parse(ConfigurationJson::FromText(text), parsed));

    EXPECT_EQ(parsed.AdsNetworks.at(0).Weight, 1.25);
}

using NativeDialog = EngineTest;

TEST_F(NativeDialog, ARequestListensForOneButtonPress) {
    EXPECT_TRUE(Plover::ShowGdprWindow());
    EXPECT_EQ(log.TakeErrors("Native Messages not supported on this platform!"), 1);

    // Plays the part of the native side, which reports the pressed button as text. The page must
    // open exactly once, so a request that went on listening would be caught by the repeated "0".
    for (const char* index : {"first", "0", "0"}) {
        Scenes::Find("NativeMessages")->GetComponent<NativeMessagesEvents>()->OnDialogPopUpCallBack(index);
    }

    EXPECT_THAT(device->openedUrls, ElementsAre(Settings::Get<std::string>("privacy_policy_page")));
}

} // namespace
} // namespace underbunk
