/*
 * Builds nodes from JSON written by the tests and checks what arrives: field values, references,
 * callbacks and whole scenes. The fixture registers its own component and record types and writes
 * a tower template that the tests reuse. Mistakes in a template throw at once, whereas a scene
 * loads in a later frame, so its failure shows in the log and in the application's failure text.
 */
#include "engine/base/Application.h"
#include "engine/io/Content.h"
#include "engine/io/Settings.h"
#include "support/EngineTest.h"

namespace underbunk {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood : std::uint8_t { Calm, Cross2 };

struct PriceList final : Record {
    void Describe(Fields& fields) override { fields.Required("price", price); }
    int price = 0;
};

// Has one field of each kind under test: number, enum, node, component, record and callback.
// Content must give the volume; a field left out otherwise keeps the initial value below.
struct Bell final : Component {
    void Describe(Fields& fields) override {
        fields.Required("volume", volume);
        fields.Optional("mood", mood);
        fields.Optional("rope", rope);
        fields.Optional("echo", echo);
        fields.Optional("prices", prices);
        fields.Optional("onRing", onRing);
    }
    // Makes the method callable from content under this name, as onRing does with "call":
    // "SetVolume".
    void Offer(Operations& operations) override { operations.Add("SetVolume", this, &Bell::SetVolume); }
    void SetVolume(float newVolume) { volume = newVolume; }

    float volume = 0;
    Mood mood = Mood::Calm;
    Ref<Node> rope;
    Ref<Bell> echo;
    const PriceList* prices = nullptr;
    Callbacks onRing;
};

class ContentLoading : public EngineTest {
protected:
    ContentLoading() {
        // The types have to be in the table before content that names them is built.
        TypeTable::Add<Bell, PriceList>();
        WriteContent("tower.json", R"({"name": "Tower", "components": {"Bell": {"volume": 1, "rope": "Rope"}},
                                       "children": [{"name": "Rope"}]})");
    }
};

TEST_F(ContentLoading, TemplatesTakeOverridesAndKeepTheirOwnReferences) {
    WriteContent("Data Assets/Prices.json", R"({"type": "PriceList", "records": {"Dear": {"price": 9}}})");
    // North refers to South and Hill, which come after it, so references can be resolved only once
    // the siblings exist. The "nodes" entry changes a child inside the template's instance, here
    // South's Rope.
    Node& town = Build(R"({"name": "Town", "children": [
        {"template": "tower.json", "name": "North", "at": "Hill", "position": [0, 0, 1],
         "components": {"Bell": {"mood": "Cross2", "echo": "South", "prices": "Prices#Dear",
                                 "onRing": {"target": "South", "call": "SetVolume", "with": 7}}}},
        {"template": "tower.json", "name": "South", "nodes": {"Rope": {"active": false}}},
        {"name": "Hill", "position": [0, 5, 0], "rotation": [0, 90, 0]}]})");
    const Ref<Bell> north = town.Find("North")->GetComponent<Bell>();

    // Calls SetVolume(7) on South, which replaces the volume of 1 from the template.
    north->onRing.Invoke();

    EXPECT_EQ(north->mood, Mood::Cross2);
    EXPECT_EQ(north->prices->price, 9);
    EXPECT_EQ(north->rope, town.Find("North/Rope"));
    EXPECT_EQ(north->echo->volume, 7);
    // South's bell must hold South's own rope, the inactive one, although both towers come from
    // one template.
    EXPECT_FALSE(north->echo->rope->IsActiveSelf());
    // Hill's turn of 90 degrees takes the local offset (0, 0, 1) to (1, 0, 0), which is added to
    // Hill's position (0, 5, 0).
    EXPECT_LT(glm::distance(north->GetNode().Position(), Vec3(1, 5, 0)), 1e-5f);
}

TEST_F(ContentLoading, AMistakeNamesFileNodeAndFieldAndLeavesNothingBehind) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {R"("Gong": {})", R"(unknown Component type "Gong")"},
        {R"("Bell": {})", R"("volume" is missing)"},
        {R"("Bell": {"volume": 1, "pitch": 2})", R"(unknown field "pitch")"},
        {R"("Bell": {"volume": "loud"})", "volume: expected a number"},
        {R"("Bell": {"volume": 1, "mood": "Glad"})", R"(mood: "Glad" is no Mood)"},
        {R"("Bell": {"volume": 1, "rope": "Chain"})", R"(rope: there is no node "Chain")"},
        {R"("Bell": {"volume": 1, "onRing": "Sing"})", R"(onRing: nothing offers "Sing")"},
    };
    for (const auto& [components, message] : mistakes) {
        const std::string json = R"({"name": "Belfry", "components": {)" + components + "}}";
        EXPECT_THAT([&] { Build(json); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(".json"), HasSubstr("Belfry"), HasSubstr(message))));
    }
    // A template that contains itself must end in an error instead of endless nesting.
    WriteContent("loop.json", R"({"template": "loop.json"})");
    EXPECT_THROW(Template("loop.json").Instantiate(), ContentError);
    // Nodes made before a mistake was found must be gone again, after all the failures above.
    EXPECT_EQ(Scenes::MainRoot().ChildCount(), 0);
}

TEST_F(ContentLoading, ASceneChangeSparesOnlySurvivorsAndABrokenSceneNothingIsLostTo) {
    WriteContent("scenes/Town.json", R"({"name": "Town", "children": [{"template": "tower.json"}]})");
    WriteContent("scenes/Cave.json", R"({"name": "Cave", "children": [{"name": "Bat"}]})");
    // Scenes are numbered by their place in this list, so LoadAdditive(1) loads Cave.
    Settings::Overlay({{"scenes", {"Town", "Cave"}}});
    Scenes::Load("Town");
    Scenes::LoadAdditive(1);
    RunFrames(1);
    const Ref<Node> firstTower = Scenes::Find("Tower");
    Scenes::KeepAcrossLoads(*Scenes::Find("Bat"));
    ASSERT_TRUE(Scenes::IsLoaded(1));

    // The change waits for the next frame: the old tower is still alive after the call and gone
    // one frame later. Of Cave, Bat remains because it was marked to be kept.
    Scenes::Load("Town");
    EXPECT_TRUE(firstTower);
    RunFrames(1);
    EXPECT_FALSE(firstTower);
    EXPECT_FALSE(Scenes::IsLoaded(1));
    EXPECT_TRUE(Scenes::Find("Bat"));

    // The scene file does not exist, so the current scene has to stay and the failure is reported
    // once.
    Scenes::Load("Nowhere");
    RunFrames(1);
    EXPECT_TRUE(Scenes::Find("Tower"));
    EXPECT_THAT(Application::Current().failure, HasSubstr("Nowhere.json"));
    EXPECT_EQ(log.TakeErrors("Nowhere.json"), 1);
}

TEST_F(ContentLoading, ALoadIsNotDoneBeforeItsSceneIsThere) {
    WriteContent("scenes/Cave.json", R"({"name": "Cave"})");
    Settings::Overlay({{"scenes", {"Cave"}}});
    const Task<> load = Scenes::LoadAdditive(0);
    RunFrames(1);
    EXPECT_FALSE(load.IsDone()) << "awaits are resumed before scenes change";

    // The first frame brings the scene in after its awaits have run, so the task is done in the
    // second.
    RunFrames(1);
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(Scenes::IsLoaded(0));
}

} // namespace
} // namespace underbunk
