/*
 * Checks how the player targets objects and acts on them through buttons, taps in the world and
 * holds, and how his hand carries things. Most tests place a crate, aim at it, drive fingers
 * through the game driver and then compare the crate's list of done actions. Timing matters
 * throughout: a target is judged again only at intervals, quick repeated taps count once, and a
 * hold needs about a second and a half.
 */
#include "core/startup/LoadingSystem.h"
#include "engine/gui/graphics/Image.h"
#include "engine/render/Outline.h"
#include "engine/render/camera/Camera.h"
#include "player/input/PlayerInputSystem.h"
#include "player/interaction/GrabHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "support/InterfaceFaults.h"
#include "support/PlayerTest.h"
#include "ui/interaction/InteractionBarUI.h"

namespace underbunk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = InteractionActionType;

class Interaction : public PlayerTest {
protected:
    // Crates and screen points need a running scene, so every test starts with one.
    Interaction() { Start(); }

    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
    static float RingFill() { return NodeAt("HoldRing").GetComponent<Image>()->FillAmount(); }
};

TEST_F(Interaction, TheTargetIsOutlinedAndNamedWhileItCanBeUsed) {
    TestCrate& crate = PlaceCrate(Ahead, {"Actions#Take", "Actions#Dismantle", "Actions#BuyEnergyDrink"});
    player.AimAt(crate.GetNode());

    EXPECT_TRUE(crate.GetNode().GetComponent<Outline>());
    EXPECT_EQ(TextOf("TargetName"), "Energy drink");
    EXPECT_THAT(InterfaceFaults(), IsEmpty());
    // The actions sit from child 1 on: the third one, BuyEnergyDrink, is child 3, as the second is
    // child 2 in later tests.
    Node& priced = NodeAt("InteractionButtons").Child(3);
    EXPECT_EQ(priced.Find("Caption")->GetComponent<Label>()->Text(), "Buy a can <sprite index=1> 3");
    EXPECT_EQ(priced.GetComponent<Image>()->GetSprite()->name, "button_violet");
}

TEST_F(Interaction, ATargetThatCanNoLongerBeUsedServesUntilItIsJudgedAgain) {
    // Three routes to the first action: its button, a tap on the object itself, and a click on the
    // bar. Each must give the same result.
    const std::vector<std::function<void()>> taps{
        [this] { game.Tap("InteractionButton"); },
        [this] { game.TapAt(OnScreen(Ahead)); },
        [] { Scenes::FindComponent<InteractionBarUI>()->OnInteractionBarClicked(); },
    };
    for (const auto& tap : taps) {
        TestCrate& crate = PlaceCrate(Ahead, {"Actions#Take"});
        player.AimAt(crate.GetNode());

        // Switched off after it became the target. The tap that follows at once still counts; 0.2
        // s later the target has been judged again, and a tap adds nothing.
        crate.isUsable = false;
        tap();
        EXPECT_THAT(crate.done, ElementsAre(Action::Take));

        game.RunFor(0.2s);
        game.TapAt(OnScreen(Ahead));
        EXPECT_THAT(crate.done, ElementsAre(Action::Take));
        EXPECT_FALSE(player.IsOffered(Action::Take));
        EXPECT_FALSE(crate.GetNode().GetComponent<Outline>());
        // The next round puts its crate in the same spot, so this one has to be gone before then.
        crate.GetNode().Destroy();
        game.RunFor(0.1s);
    }
}

TEST_F(Interaction, ButtonsFollowTheGazeToAnObjectWithTheSameActions) {
    TestCrate& first = PlaceCrate(Ahead, {"Actions#Take"});
    TestCrate& second = PlaceCrate(Ahead + Vec3(0.3f, 0, 0), {"Actions#Take"});
    player.AimAt(first.GetNode());
    // Taken before the drag, so the tap below goes to the very button that was offered for the
    // first crate.
    const Ref<Node> button = Scenes::Find("InteractionButton");

    // The drag turns the view right, towards the second crate 0.3 to the side.
    game.Drag({640, 360}, {760, 360}, 0.1s);
    game.RunFor(0.1s);
    game.Tap(*button);

    EXPECT_THAT(first.done, IsEmpty());
    EXPECT_THAT(second.done, ElementsAre(Action::Take));
}

TEST_F(Interaction, AHoldFillsTheRingAndStartsOverWhenTheFingerLifts) {
    TestCrate& crate = PlaceCrate(Ahead, {"Actions#Dismantle"});
    player.AimAt(crate.GetNode());

    // A hold must behave alike on the button and on the object in the world.
    for (const Vec2& point : {Driver::PointOn("InteractionButton"), OnScreen(Ahead)}) {
        crate.done.clear();
        game.FingerDown(1, point);
        game.RunFor(0.75s);
        // 0.75 s fills half the ring, so a whole hold takes about 1.5 s: below, 1.4 s falls short
        // and 1.6 s is enough.
        EXPECT_NEAR(RingFill(), 0.5, 0.02);
        game.FingerUp(1, point);
        EXPECT_EQ(RingFill(), 0);

        // Had the lifted finger's 0.75 s been kept, this hold would reach 2.15 s and wrongly
        // complete.
        game.HoldAt(point, 1.4s);
        EXPECT_THAT(crate.done, IsEmpty());
        game.HoldAt(point, 1.6s);
        EXPECT_THAT(crate.done, ElementsAre(Action::Dismantle));
        game.RunFor(0.2s);
    }
}

TEST_F(Interaction, AWorldHoldWaitsOverTheInterfaceAndEndsOnAnotherThing) {
    TestCrate& crate = PlaceCrate(Ahead, {"Actions#Dismantle"});
    const Json board{{"name", "Board"}, {"components", {{"BoxCollider", {{"size", 0.3f}}}}}};
    game.WriteContent("Board.json", board.dump());
    Template("Board.json").Instantiate(nullptr, Pose{AheadRight, {}});
    player.AimAt(crate.GetNode());
    // With no sensitivity the moving finger cannot turn the view, so onCrate keeps pointing at the
    // crate.
    PlayerInputSystem::Instance()->ChangeRotationSensitivity(0);
    const Vec2 onCrate = OnScreen(Ahead);

    game.FingerDown(1, onCrate);
    game.RunFor(0.75s);
    // Over an interface button the hold pauses: a second later the ring still shows half. Back on
    // the crate, 0.8 s more brings the total to 1.55 s and completes it.
    game.FingerMove(1, Driver::PointOn("SettingsButton"));
    game.RunFor(1s);
    EXPECT_NEAR(RingFill(), 0.5, 0.02);
    game.FingerMove(1, onCrate);
    game.RunFor(0.8s);
    EXPECT_THAT(crate.done, ElementsAre(Action::Dismantle));
    game.FingerUp(1, onCrate);
    game.RunFor(0.2s);

    crate.done.clear();
    game.FingerDown(1, onCrate);
    game.RunFor(0.75s);
    // Sliding onto another object, unlike onto the interface, ends the hold at once. The 1.4 s
    // after the return therefore start from zero and do not complete.
    game.FingerMove(1, OnScreen(AheadRight));
    EXPECT_EQ(RingFill(), 0);
    game.FingerMove(1, onCrate);
    game.RunFor(1.4s);
    EXPECT_THAT(crate.done, IsEmpty());
}

TEST_F(Interaction, ATapInTheWorldUsesOnlyTheTargetAndNotTwiceAtOnce) {
    TestCrate& target = PlaceCrate(Ahead, {"Actions#Take", "Actions#Read"});
    TestCrate& other = PlaceCrate(AheadRight, {"Actions#Take"});
    player.AimAt(target.GetNode());

    // The other crate is in view but is not the target, so a tap on it must do nothing.
    game.TapAt(OnScreen(AheadRight));
    game.TapAt(OnScreen(Ahead));
    game.TapAt(OnScreen(Ahead));
    EXPECT_THAT(other.done, IsEmpty());
    EXPECT_THAT(target.done, ElementsAre(Action::Take));

    game.RunFor(0.2s);
    game.TapAt(OnScreen(Ahead));
    // The list was not cleared: one action from the quick pair of taps and one from this later
    // tap.
    EXPECT_EQ(target.done.size(), 2);
}

TEST_F(Interaction, ATapOnAButtonDoesNotReachTheTargetBehindIt) {
    TestCrate& wall = PlaceCrate(Ahead, {"Actions#Take", "Actions#Read"});
    // Stretched until it lies behind the buttons, so that a tap leaking through would hit it.
    wall.GetNode().SetLocalScale({10, 8, 1});
    player.AimAt(wall.GetNode());

    const Vec2 read = Driver::PointOn(NodeAt("InteractionButtons").Child(2));
    game.HoldAt(read, 0.17s);

    // A tap on the object would do its first action, Take, so Read alone shows that only the
    // button was hit.
    EXPECT_THAT(wall.done, ElementsAre(Action::Read));
}

TEST_F(Interaction, TheFirstActionKeepsItsPlaceWhenMoreAreOffered) {
    player.AimAt(PlaceCrate(Ahead, {"Actions#Take"}).GetNode());
    game.RunFor(0.2s);
    // Remembered while Take is the only action; tapping the same point later must still hit Take
    // with a second button beside it.
    const Vec2 take = Driver::PointOn("InteractionButton");

    TestCrate& pile = PlaceCrate(AheadRight, {"Actions#Take", "Actions#Read"});
    player.AimAt(pile.GetNode());
    game.RunFor(0.2s);
    game.TapAt(take);

    EXPECT_THAT(pile.done, ElementsAre(Action::Take));
}

TEST_F(Interaction, NoTapReachesTheWorldThroughTheBlackScreen) {
    TestCrate& crate = PlaceCrate(Ahead, {"Actions#Take"});
    player.AimAt(crate.GetNode());
    LoadingSystem::Instance()->HandleLoad([] {}, "", 1, 1, false);
    game.RunFor(0.5s);

    // The crate is still the target here, so only the loading screen can keep the tap from it.
    game.TapAt(OnScreen(Ahead));

    EXPECT_THAT(crate.done, IsEmpty());
}

TEST_F(Interaction, AHoldGoesOnWhileTheTargetIsRefreshedWithTheSameActions) {
    TestCrate& crate = PlaceCrate(Ahead, {"Actions#Dismantle"});
    player.AimAt(crate.GetNode());
    const Ref<Node> button = Scenes::Find("InteractionButton");
    game.FingerDown(1, Driver::PointOn(*button));
    game.RunFor(0.75s);

    // Reports the same object again in the middle of the hold. Only if the first 0.75 s survive
    // does the 0.85 s that follows reach 1.6 s and complete the action.
    Scenes::FindComponent<InteractionBarUI>()->OnInteractableObjectChanged(
        crate.GetNode().GetComponent<IInteractable>());
    game.RunFor(0.85s);

    EXPECT_EQ(Scenes::Find("InteractionButton"), button);
    EXPECT_THAT(crate.done, ElementsAre(Action::Dismantle));
}

TEST_F(Interaction, AButtonWhoseObjectVanishedLeavesItAloneAndEmptiesTheRing) {
    TestCrate& crate = PlaceCrate(Ahead, {"Actions#Dismantle", "Actions#Take"});
    player.AimAt(crate.GetNode());
    const Vec2 take = Driver::PointOn(NodeAt("InteractionButtons").Child(2));
    game.FingerDown(1, Driver::PointOn("InteractionButton"));
    game.RunFor(0.75s);

    // The bar learns of it only at the next re-validation.
    crate.GetNode().Destroy();
    game.RunFor(0.02s);
    // Both buttons now belong to a destroyed crate: one is held, the other tapped, and neither may
    // touch it.
    game.TapAt(take);
    game.RunFor(0.3s);

    EXPECT_EQ(RingFill(), 0);
}

TEST_F(Interaction, WhileBlockedNoNewTargetIsTaken) {
    // The block comes before the crate is aimed at, since it is new targets that it must keep out.
    Player().GetInteractionHandler()->HandleInteractionBlock(true);
    player.AimAt(PlaceCrate(Ahead, {"Actions#Take"}).GetNode());
    EXPECT_FALSE(player.IsOffered(Action::Take));
}

// Records whether it is held and returns fixed offsets, which the test below compares with where
// the hand puts it.
struct Parcel final : Component, IGrabbable {
    Node& GetGrababbleObjectTransform() const override { return GetNode(); }
    Vec3 GetGrabOffsetPos() const override { return {0, 0.1f, 0.2f}; }
    Vec3 GetGrabOffsetRot() const override { return {0, 90, 0}; }
    void Grab() override { isHeld = true; }
    void Drop() override { isHeld = false; }

    bool isHeld = false;
};

TEST_F(Interaction, TheHandHoldsOneThingAtATime) {
    GrabHandler& hand = *Player().GetGrabHandler();
    auto& first = Scenes::CreateNode("First").AddComponent<Parcel>();
    auto& second = Scenes::CreateNode("Second").AddComponent<Parcel>();

    hand.HandleGrab(&first, true);
    // Grabbing the second parcel without dropping the first must make the hand let go of the first
    // by itself.
    hand.HandleGrab(&second, false);
    game.RunFor(0.2s);

    EXPECT_FALSE(first.isHeld);
    EXPECT_TRUE(hand.IsThisObjectCurrentlyGrabbed(&second));
    // The grab offset is in the hand's own space, so it goes through the hand's transform before
    // the comparison in world space.
    EXPECT_LT(distance(second.GetNode().Position(), hand.GetGrabTransform().TransformPoint({0, 0.1f, 0.2f})), 1e-4f);
    EXPECT_NEAR(second.GetNode().LocalEulerAngles().y, 90, 0.01f);

    hand.DropCurrentObject();
    EXPECT_FALSE(second.isHeld);
    EXPECT_FALSE(hand.CurrentGrabbableItem());
}

TEST_F(Interaction, TheTestPlayerWalksOverToWhatIsOutOfReach) {
    TestCrate& crate = PlaceCrate({1.2f, 1.6f, 1.9f}, {"Actions#Take", "Actions#Dismantle"});

    player.Use("Crate", Action::Dismantle);
    player.Use("Crate", Action::Take);

    EXPECT_THAT(crate.done, ElementsAre(Action::Dismantle, Action::Take));
    // Eat is not among the crate's actions, so Use throws instead of waiting for it.
    EXPECT_THROW(player.Use("Crate", Action::Eat), std::runtime_error);
}

} // namespace
} // namespace underbunk
