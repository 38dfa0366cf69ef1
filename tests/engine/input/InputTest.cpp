/*
 * Feeds keys, sticks, fingers and the mouse into the input system and checks what actions and
 * pointer queries report. The fixture loads one action asset and adds two free-standing touch
 * actions, whose results gather in a tap list and a jump counter. Tests either feed an event and
 * run a frame themselves or use the helpers for keys and fingers. The later tests cover lookup,
 * device and group filters, and a listener that destroys the asset.
 */
#include "engine/input/Input.h"

#include "engine/input/InputActionAsset.h"
#include "engine/io/Content.h"
#include "support/EngineTest.h"

namespace underbunk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Move has a stick and a composite of two keys, Jump a key in two groups and a pad button in none.
// The filter tests rely on these groups and on the order of Jump's bindings.
constexpr const char* Controls = R"({"name": "Controls", "maps": [{
    "name": "Player",
    "actions": [{"name": "Move", "type": "PassThrough"}, {"name": "Jump", "id": "j-1", "type": "Button"}],
    "bindings": [
        {"action": "Move", "path": "<Gamepad>/leftStick"},
        {"action": "Move", "path": "2DVector", "isComposite": true},
        {"action": "Move", "name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
        {"action": "Move", "name": "right", "path": "<Keyboard>/d", "isPartOfComposite": true},
        {"action": "Jump", "path": "<Keyboard>/space", "groups": "Desk;Lap"},
        {"action": "Jump", "path": "<Gamepad>/buttonSouth"}]}]})";

class InputTest : public EngineTest {
protected:
    // The file must be written before the asset that loads it is made, and actions are enabled
    // here because a disabled one hears nothing.
    InputTest() {
        WriteContent("controls.json", Controls);
        asset.emplace("controls.json");
        asset->Enable();
        tap.Enable();
        press.Enable();
        // The position is read inside the callback, so a test sees where the pointer was when the
        // tap counted.
        tap.e_OnPerformed.Subscribe(&tap, [this] { taps.push_back(Input::PointerPosition()); });
        Jump().e_OnPerformed.Subscribe(&Jump(), [this] { ++jumpCount; });
    }

    InputAction& Move() { return asset.value().Map("Player").Action("Move"); }
    InputAction& Jump() { return asset.value().Map("Player").Action("Jump"); }

    // Optional so that a test can destroy the asset while the fixture lives on; Move() and Jump()
    // throw once it is empty.
    std::optional<InputActionAsset> asset;
    InputAction tap{InputActionType::Value, std::string(Input::TouchTapPath)};
    InputAction press{InputActionType::Value, std::string(Input::TouchPressPath)};
    std::vector<Vec2> taps;
    int jumpCount = 0;
};

TEST_F(InputTest, TheStrongestOfKeysStickAndOnScreenStickMoves) {
    // This deflection is about 0.11 long and must read as exactly zero, not merely as something
    // small.
    InputFeed::Gamepad({.leftStick = {0.1f, 0.05f}});
    RunFrames(1);
    EXPECT_EQ(Move().ReadValue(), Vec2()) << "a stick at rest drifts";

    Input::SetOnScreenControl("<Gamepad>/leftStick", {-0.5f, 0});
    EXPECT_EQ(Move().ReadValue(), Vec2(-0.5f, 0));

    KeyDown("w");
    KeyDown("d");
    // Two keys give a vector of length 1, not 1.41, and that beats the on-screen stick's 0.5.
    EXPECT_EQ(Move().ReadValue(), normalize(Vec2(1, 1)));
}

TEST_F(InputTest, APressShorterThanAFrameCountsAndADisabledMapHearsNothing) {
    PressKey("space");
    EXPECT_EQ(jumpCount, 1);

    asset->Map("Player").Disable();
    KeyDown("space");
    EXPECT_FALSE(Jump().IsPressed());

    // The key went down while the map was off. Enabling shows it as held, but performs nothing, so
    // the count stays at 1.
    asset->Map("Player").Enable();
    EXPECT_TRUE(Jump().IsPressed());
    EXPECT_EQ(jumpCount, 1) << "a key held since before is no new press";
}

TEST_F(InputTest, OneThumbTapsAndHoldsWhileTheOtherRestsOnTheStick) {
    FingerDown(1, {100, 100});
    FingerDown(2, {700, 400});
    // The first finger moves after the second has landed, yet the pointer stays with the second.
    FingerMove(1, {150, 100});
    EXPECT_EQ(Input::PointerPosition(), Vec2(700, 400));
    EXPECT_TRUE(press.IsPressed());

    // A drift of 3 pixels still makes a tap, reported where the finger left. The press ends too,
    // although the first finger is still down.
    FingerUp(2, {703, 400});
    EXPECT_THAT(taps, ElementsAre(Vec2(703, 400)));
    EXPECT_FALSE(press.IsPressed());
}

TEST_F(InputTest, LongStrayingAndCanceledTouchesAreNoTaps) {
    HoldAt({700, 400}, 1s);

    FingerDown(1, {700, 400});
    // The finger strays 60 pixels and returns, so comparing only the start and the end would
    // wrongly find a tap.
    FingerMove(1, {760, 400});
    FingerUp(1, {700, 400});

    FingerDown(1, {700, 400});
    InputFeed::Finger({1, FingerPhase::Canceled, {700, 400}});
    RunFrames(1);

    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(InputTest, TheMouseIsAFingerAndItsWheelCountsForOneFrame) {
    InputFeed::MousePosition({30, 40});
    // Down and up arrive within one frame and must both survive as events; the two wheel steps add
    // up to 1 + 2 = 3.
    InputFeed::MouseButton("leftButton", true);
    InputFeed::MouseButton("leftButton", false);
    InputFeed::MouseWheel({0, 1});
    InputFeed::MouseWheel({0, 2});
    RunFrames(1);
    EXPECT_THAT(taps, ElementsAre(Vec2(30, 40)));
    EXPECT_EQ(Input::FingerEvents().size(), 2U);
    EXPECT_EQ(Input::Wheel(), Vec2(0, 3));

    RunFrames(1);
    EXPECT_EQ(Input::Wheel(), Vec2());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    KeyDown("space");
    FingerDown(1, {700, 400});
    Input::SetOnScreenControl("<Gamepad>/leftStick", {1, 0});

    InputFeed::ReleaseAll();
    // The finger was already let go by the release, so this late up must add neither an event nor
    // a tap.
    FingerUp(1, {700, 400});

    EXPECT_FALSE(Jump().IsPressed() || Move().IsPressed() || press.IsPressed());
    EXPECT_THAT(Input::FingerEvents(), ElementsAre(testing::Field(&FingerEvent::phase, FingerPhase::Canceled)));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(InputTest, ActionsAndBindingsAreFoundAndFiltered) {
    for (const char* name : {"Jump", "Player/Jump", "j-1"}) EXPECT_EQ(asset->FindAction(name), &Jump()) << name;
    EXPECT_THROW(asset->Map("Player").Action("Fly"), ContentError);
    // The index counts within the action: the pad button is Jump's second binding, hence 1, though
    // it is the sixth in the map.
    EXPECT_EQ(asset->FindBinding({.path = "<Gamepad>/buttonSouth"}).value().index, 1);

    // The key stays down throughout, so each change below comes from the filters alone. "Lap"
    // matches one entry of the list "Desk;Lap", "Sofa" none.
    KeyDown("space");
    asset->SetDevices(std::vector<std::string>{"Gamepad"});
    EXPECT_FALSE(Jump().IsPressed());
    asset->SetDevices(std::nullopt);
    asset->SetBindingMask(InputBinding{.groups = "Lap"});
    EXPECT_TRUE(Jump().IsPressed());
    asset->SetBindingMask(InputBinding{.groups = "Sofa"});
    EXPECT_FALSE(Jump().IsPressed());
}

TEST_F(InputTest, AListenerMayEndTheAsset) {
    // The asset goes while its own action is still notifying. Started comes before performed, so
    // the jump counter must stay at 0.
    Jump().e_OnStarted.Subscribe(&tap, [this] { asset.reset(); });
    PressKey("space");
    EXPECT_EQ(jumpCount, 0);
}

} // namespace
} // namespace underbunk
