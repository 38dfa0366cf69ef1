/*
 * Checks the order of component callbacks and the arithmetic of parent and child poses. Witness
 * components append their calls to one shared string, so a single comparison covers the order
 * across nodes.
 */
#include "support/EngineTest.h"

namespace underbunk {
namespace {

struct Witness final : Component {
    explicit Witness(std::string* sharedAccount) : account(sharedAccount) {}

    void Note(std::string_view what) const { *account += fmt::format("{}.{} ", GetNode().Name(), what); }
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Both children ask for the same parent to be destroyed. The first request does not keep b
        // from its update, and disable and destroy still come once for each component.
        GetNode().Parent()->Destroy();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string* account;
};

using Nodes = EngineTest;

TEST_F(Nodes, ComponentsLiveInOrderAndDieAtTheEndOfTheFrame) {
    std::string account;
    Node& room = Scenes::CreateNode("Room");
    // Under an inactive parent the components are not even woken, so the account stays empty until
    // the room is activated.
    room.SetActive(false);
    const Ref<Witness> first = &room.CreateChild("a").AddComponent<Witness>(&account);
    room.CreateChild("b").AddComponent<Witness>(&account);
    RunFrames(1);
    EXPECT_EQ(account, "");

    room.SetActive(true);
    RunFrames(2);

    EXPECT_EQ(account, "a.wake b.wake a.enable b.enable a.start b.start a.update b.update "
                       "a.disable b.disable a.destroy b.destroy ");
    // New nodes may take over the handles just freed; the old reference must not mistake them for
    // its target.
    Scenes::CreateNode("TakesTheFreedHandles").CreateChild("too");
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Note("ghost"), MissingReference);
}

TEST_F(Nodes, ANewParentKeepsTheWorldPoseAndThenCarriesTheNode) {
    Node& cart = Build(R"({"name": "Cart", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Node& crate = Build(R"({"name": "Crate", "position": [3, 0, 0]})");

    crate.SetParent(cart);
    // The crate is 2 m along +X from the cart. The cart's 90 degree turn makes that its local +Z,
    // and its scale of 2 halves the distance to 1.
    EXPECT_LT(glm::distance(crate.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_EQ(crate.Scale(), Vec3(1));

    const auto version = crate.PoseVersion();
    cart.SetLocalEulerAngles({90, 0, 0});
    EXPECT_LT(glm::distance(crate.Position(), Vec3(1, -2, 0)), 1e-5f) << "positive pitch looks down";
    // Moving just the parent must change the child's version too.
    EXPECT_NE(crate.PoseVersion(), version);
}

} // namespace
} // namespace underbunk
