/*
 * Tests how the assets listed in the configuration reach the store on disk, how later starts reuse
 * or rebuild that store, and how cross promotions are made from it. The asset tests put files on
 * the loopback server or in the content folder, start a run and compare what a fresh LocalContent
 * reads back. The promotion tests mostly ask Plover itself over several starts on one data folder,
 * since showings and clicks must outlast a restart. ContentStoreFormat and CrossPromoDataParser
 * are also tested directly.
 */
#include "services/plover/PloverFixture.h"
#include "services/plover/content/ContentStoreFormat.h"
#include "services/plover/content/CrossPromoDataParser.h"
#include "services/plover/content/LocalContent.h"

namespace underbunk {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

class DownloadableContent : public PloverFixture {
protected:
    void StartWith(const RemoteConfig& config) {
        Serve(config.Text());
        StartOnline();
    }

    // The "files" folder matches the content_server address that Connect sets.
    void PutOnServer(const std::string& name, std::string_view bytes) const {
        serverFiles.Write("files/" + name, bytes);
    }

    /// What the next start would find, by id.
    static std::map<std::string, std::string> StoredBytes() {
        std::map<std::string, std::string> stored;
        for (const ContentAsset& asset : LocalContent().GetAllAssets()) stored[asset.Id] = asset.Bytes;
        return stored;
    }
};

TEST_F(DownloadableContent, FollowsTheServersList) {
    // The length is given because the text begins with a null byte, where a plain C string would
    // end.
    const std::string binary("\0\xFF old", 6);
    for (const char* name : {"kept", "changed", "dropped"}) PutOnServer(name, binary);
    StartWith(RemoteConfig().Asset("kept", "image").Asset("changed", "gif").Asset("dropped", "image"));

    // "kept" gets new bytes on the server as well, so finding its old bytes in the store shows
    // that it was not fetched again.
    for (const char* name : {"kept", "changed", "a b?#é"}) PutOnServer(name, "new");
    // A higher metats refreshes the details of "kept" but not its file, while a higher filets has
    // "changed" fetched again. "dropped" is no longer listed and leaves the store. The odd name
    // has to be escaped in the URL, or its ? and # would cut the path short. "film" is a video and
    // is stored without bytes, and "missing" causes the one 404.
    StartWith(RemoteConfig()
                  .Asset("kept", "image", {{"metats", "2"}, {"url", "elsewhere"}})
                  .Asset("changed", "gif", {{"filets", "2"}})
                  .Asset("a b?#é", "image")
                  .Asset("film", "video")
                  .Asset("missing", "image"));

    EXPECT_EQ(log.TakeErrors("HTTP 404"), 1);
    EXPECT_EQ(log.TakeErrors("Failed while downloading file"), 1);
    EXPECT_THAT(StoredBytes(), UnorderedElementsAre(Pair("kept", binary), Pair("changed", "new"), Pair("a b?#é", "new"),
                                                    Pair("film", "")));
    ContentAsset kept;
    ASSERT_TRUE(Plover::GetAsset("kept", kept));
    EXPECT_EQ(kept.TargetUrl, "elsewhere");
}

TEST_F(DownloadableContent, APathCannotLeaveTheBase) {
    // This file lies one level above the folder that content_server points to, so a path that
    // climbed out would find something real.
    serverFiles.Write("secret", "secret");
    RemoteConfig config;
    const std::array paths{"../secret",     "a/../../secret",          "..\\secret",
                           "%2e%2e/secret", "shipped://settings.json", "../../settings.json"};
    for (const char* path : paths) config.Asset(path, "image");

    StartWith(config);
    EXPECT_THAT(StoredBytes(), testing::IsEmpty());
    WriteContent("services/files/poster", "shipped");
    // Asset changes config itself, so "poster" joins the six bad paths. Its arrival shows that
    // this start does load files and that the others were refused.
    StartShipped(config.Asset("poster", "image"));
    EXPECT_THAT(StoredBytes(), UnorderedElementsAre(Pair("poster", "shipped")));

    // Each of the six paths fails once online and once from the content folder, which makes 12.
    EXPECT_EQ(log.TakeErrors("Failed while downloading file"), static_cast<int>(2 * paths.size()));
    log.TakeErrors("error occurred while downloading: ");
}

TEST_F(DownloadableContent, NoLengthInTheStoreIsTrusted) {
    // The negative numbers and 2 to the power of 40 would not survive the round trip in an
    // unsigned or 32-bit field.
    const std::vector<ContentAsset> assets{{"id", ContentType::Gif, "path", "bytes", -1, 1LL << 40, "url", -3, 7}};
    const std::string store = ContentStoreFormat::Encode(assets);
    ASSERT_EQ(ContentStoreFormat::Decode(store), assets);

    // The binary part begins after the first line, with two numbers of eight bytes each: the
    // count, then a length.
    const std::size_t countAt = store.find('\n') + 1;
    // Tries each cut from the bare first line up to one byte short of the whole store.
    for (std::size_t size = countAt; size < store.size(); ++size) {
        EXPECT_THROW(ContentStoreFormat::Decode(store.substr(0, size)), std::runtime_error) << size;
    }
    for (const std::size_t lengthAt : {countAt, countAt + 8}) {
        // Eight 0xFF bytes make the largest unsigned 64-bit number. The decoder must reject it
        // before allocating by it, because std::bad_alloc and std::length_error are not runtime
        // errors and would fail the test.
        EXPECT_THROW(ContentStoreFormat::Decode(std::string(store).replace(lengthAt, 8, 8, '\xFF')),
                     std::runtime_error);
    }
}

TEST_F(DownloadableContent, ADamagedStoreIsFetchedAgain) {
    PutOnServer("poster", "paper");
    const std::string cutShort = ContentStoreFormat::Encode({ContentAsset()}).substr(0, 30);
    // Bytes that are no store and a store that breaks off have different messages, but both end
    // with the poster downloaded again. The second round first overwrites the good store that the
    // first one left.
    for (const auto& [bytes, error] : {std::pair<std::string, std::string>("junk", "Couldn't load assets from "),
                                       {cutShort, "Couldn't deserialize local content: "}}) {
        dataFolder.Write("PloverData.dat", bytes);
        StartWith(RemoteConfig().Asset("poster", "image"));
        EXPECT_EQ(log.TakeErrors(error), 1);
        EXPECT_THAT(StoredBytes(), UnorderedElementsAre(Pair("poster", "paper")));
    }
}

TEST_F(DownloadableContent, AStoreThatCannotBeWrittenEndsTheConfigurationStep) {
    WriteContent("services/files/poster", "paper");
    // A file below that path makes PloverData.dat a folder, so the store can be neither read nor
    // written.
    dataFolder.Write("PloverData.dat/in the way", "");

    StartShipped(RemoteConfig().Asset("poster", "image"));

    EXPECT_EQ(log.TakeErrors("Couldn't deserialize local content: "), 1);
    EXPECT_EQ(log.TakeErrors("PloverData.dat"), 1);
    EXPECT_FALSE(Plover::Initialized());
    EXPECT_EQ(log.Count("successfully initialized"), 0);
}

// Escaping the name as for a URL would look for "a%20b%25.png", which the content folder does not
// have.
TEST_F(DownloadableContent, AShippedFileIsFoundUnderTheNameThatTheListGives) {
    WriteContent("services/files/a b%.png", "poster");
    StartShipped(RemoteConfig().Asset("a b%.png", "image"));

    EXPECT_THAT(StoredBytes(), UnorderedElementsAre(Pair("a b%.png", "poster")));
}

using CrossPromotion = PloverFixture;

TEST_F(CrossPromotion, RunsOutAndReturnsWhenItChanges) {
    // The still frame comes from the image whose name has "crosspromostatic_" where the video has
    // "crosspromo_". Its width of 3 identifies it.
    WriteContent("services/files/crosspromostatic_a", Bitmap(3, 2).ToPng());
    const auto offer = [](const char* fileTimestamp) {
        return RemoteConfig()
            .Asset("crosspromo_a", "video", {{"limit", "2"}, {"filets", fileTimestamp}})
            .Asset("crosspromostatic_a", "image")
            .Asset("crosspromo_expired", "video", {{"limit", "9"}, {"validto", "1000"}})
            .Asset("trailer", "video", {{"limit", "9"}});
    };

    // Each round uses up one of the two showings, so the third start has nothing to offer. The
    // expired video and the trailer, which lacks the prefix, do not step in despite their limit of
    // 9. A new filets makes the promotion available again.
    for (int showing = 0; showing < 2; ++showing) {
        StartShipped(offer("1"));
        const CrossPromoData* promotion = Plover::GetPromoData();
        ASSERT_TRUE(promotion && promotion->StaticFrame);
        EXPECT_EQ(promotion->StaticFrame->width, 3);
    }
    StartShipped(offer("1"));
    EXPECT_FALSE(Plover::CrossPromoInitialized());
    StartShipped(offer("2"));
    EXPECT_TRUE(Plover::CrossPromoInitialized());
}

TEST_F(CrossPromotion, AClickEndsAllPromotionsOfThatGame) {
    // Both promotions lead to the same URL and have showings left out of five, so the empty answer
    // after the restart is due to the click.
    const Json details{{"limit", "5"}, {"url", "store/other-game"}};
    const RemoteConfig config =
        RemoteConfig().Asset("crosspromo_a", "video", details).Asset("crosspromo_b", "video", details);
    StartShipped(config);

    Plover::CrossPromoAdClicked(Plover::GetPromoData());

    StartShipped(config);
    EXPECT_EQ(Plover::GetPromoData(), nullptr);
}

TEST_F(CrossPromotion, TheParserTakesVideosAndSoundImages) {
    CrossPromoDataParser parser;
    const Object listener;
    std::vector<std::string> parsed;
    parser.OnFinishedParsing.Subscribe(
        &listener, [&](const CrossPromoData* data) { parsed.push_back(data ? data->PrefId() : "null"); });

    // Four assets give three events. A video needs no bytes, a torn image is reported as null with
    // an error, and a GIF raises no event.
    for (const auto& [name, type, bytes] : std::vector<std::tuple<std::string, ContentType, std::string>>{
             {"film", ContentType::Video, ""},
             {"torn", ContentType::Image, "junk"},
             {"moving", ContentType::Gif, ""},
             {"still", ContentType::Image, Bitmap(1, 1).ToPng()}}) {
        parser.Parse(ContentAsset::From({.Name = name, .Type = type}, bytes));
    }

    EXPECT_THAT(parsed, testing::ElementsAre("film", "null", "still"));
    EXPECT_EQ(log.TakeErrors("Couldn't extract a texture from asset"), 1);
}

} // namespace
} // namespace underbunk
