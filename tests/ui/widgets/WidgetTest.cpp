/*
 * Tests single interface widgets on a small canvas built from JSON, without starting a whole game.
 * Fingers are put down, moved and lifted by hand, and time is run in short steps, so that a test
 * can step in while a button springs back, a tween runs or a toast fades. The first group shares a
 * button inside a scrolling list, whose clicks are counted by the fixture; the tests after it each
 * build their own scene.
 */
#include "engine/gui/canvas/CanvasGroup.h"
#include "support/GuiTest.h"
#include "ui/InfoPopupScreenUI.h"
#include "ui/tutorial/TutorialHandUI.h"
#include "ui/widgets/AnimatedButton.h"
#include "ui/widgets/CanvasHitHandler.h"

namespace underbunk {
namespace {

class AnimatedButtons : public GuiTest {
protected:
    AnimatedButtons() {
        BuildCanvas(R"({"template": "templates/ui/shared/List.json", "nodes": {"Rows": {
                "components": {"Rect": {"size": ["fill", 900]}},
                "children": [{"template": "templates/ui/shared/Button.json", "name": "Buy"}]}}})");
        // Starts the rows away from 0, as the point from which the drag test measures the
        // scrolling.
        Named("Rows").SetLocalPosition({0, 200, 0});
        button = Named("Buy").GetComponent<AnimatedButton>();
        button->e_OnClick.Subscribe(button.Get(), [this] { ++clickCount; });
    }

    static float Scale() { return Named("Buy").LocalScale().x; }

    Ref<AnimatedButton> button;
    int clickCount = 0;
};

TEST_F(AnimatedButtons, ClicksOnceAfterSpringingBack) {
    const Vec2 point = PointOn("Buy");
    FingerDown(0, point);
    RunFor(0.1s);
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
    FingerUp(0, point);
    // The click is not raised on release but after the button has sprung back, so the count is
    // still 0 here.
    EXPECT_EQ(clickCount, 0);

    // This second tap falls into the spring-back and must not add a click: two releases, one
    // click.
    TapAt(point);
    RunFor(0.5s);
    EXPECT_EQ(clickCount, 1);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(AnimatedButtons, ADragScrollsTheListAndLeavesTheNextTapAlone) {
    Drag(PointOn("Buy"), PointOn("Buy") + Vec2(0, 30), 0.5s);
    RunFor(0.5s);
    // The finger moves by 30 from a start of 200, and the list must have followed for more than
    // half of that. The drag began on the button, yet it must not count as a click.
    EXPECT_GT(Named("Rows").LocalPosition().y, 215);
    EXPECT_EQ(clickCount, 0);

    Tap("Buy");
    RunFor(0.5s);
    EXPECT_EQ(clickCount, 1);
}

TEST_F(AnimatedButtons, ALockedButtonIgnoresTheReleaseAndAHiddenOneClicksNothing) {
    const Vec2 point = PointOn("Buy");
    FingerDown(0, point);
    RunFor(0.1s);
    button->SetInteractable(false);
    FingerUp(0, point);
    // Unlocking the button does not make up for the release it missed, so it stays pressed in at
    // 0.75 until the next touch.
    button->SetInteractable(true);
    RunFor(0.5s);
    EXPECT_FLOAT_EQ(Scale(), 0.75f) << "the release never reached it";

    FingerDown(0, point);
    RunFor(0.1s);
    // Hiding the list in the middle of a press must drop that press: once shown again, the button
    // has its full size and the release has not clicked.
    Named("List").SetActive(false);
    FingerUp(0, point);
    Named("List").SetActive(true);
    RunFor(0.5s);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(clickCount, 0);
}

using Widgets = GuiTest;

TEST_F(Widgets, ALoopingTweenPutsItsTargetsBackWhenItIsSwitchedOff) {
    Node& node = Build(R"({"name": "Arrow", "position": [1, 0, 0], "scale": 0, "components": {
        "MoveTween": {"transformsToMove": ["."], "movePos": [1, 4, 0], "tweenDuration": 1, "easeType": "Linear"},
        "RotationTween": {"transformsToRotate": ["."], "rotationValue": [0, 300, 0], "tweenDuration": 1, "easeType": "Linear"},
        "ScaleTween": {"transformsToScale": ["."], "scaleSize": 2, "tweenDuration": 1}}})");
    RunFor(1.5s);
    // After 1.5 s the tween is halfway through its second pass, so y is halfway between 0 and 4. A
    // turn to 300 degrees is the same as one to -60, and half of it is -30, read as 330.
    EXPECT_NEAR(node.LocalPosition().y, 2, 0.1);
    EXPECT_NEAR(node.LocalEulerAngles().y, 330, 2) << "the shortest way round";

    node.SetActive(false);
    RunFrames(5);
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(node.LocalEulerAngles(), Vec3(0));
    // Position and rotation return to what the template gave, but the scale ends at 1 although the
    // node was built with 0.
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(Widgets, OnlyNodesOutsideTheIgnoredLayerBlockTheWorld) {
    const auto& handler =
        BuildCanvas(R"({"name": "Panel", "components": {"Rect": {"size": 100}, "Image": {"blocksRays": true}}},
        {"name": "Veil", "layer": "ClickHandlerIgnoredUI", "components": {"Image": {"blocksRays": true}}})")
            .AddComponent<CanvasHitHandler>();

    EXPECT_TRUE(handler.IsClickBlockedByUI(CenterOf("Panel")));
    // This point lies off the panel, where the veil is the one image left to be hit. It takes rays
    // as the panel does, but its layer is ignored.
    EXPECT_FALSE(handler.IsClickBlockedByUI({10, 10}));
}

TEST_F(Widgets, ANewToastReplacesTheOldAndGetsItsFullTime) {
    const auto toast =
        BuildCanvas(R"({"template": "templates/ui/Toast.json"})").GetComponentInChildren<InfoPopupScreenUI>();
    const Ref<CanvasGroup> group = Named("ToastPanel").GetComponent<CanvasGroup>();
    toast->ShowInfoPopup("Full", 2);
    RunFor(2.5s);
    const int shortWidth = PixelsOf("ToastPanel")[2];
    // After 2.5 s the first toast's time of 2 s is over and it is fading, which is the moment the
    // new one has to take over.
    EXPECT_LT(group->Alpha(), 1);

    toast->ShowInfoPopup("Your pockets are full", 2);
    EXPECT_GT(PixelsOf("ToastPanel")[2], shortWidth);
    // Had the old fade gone on, the alpha would have dropped by now. The new toast holds for its
    // own 2 s and is gone by 1.9 + 1.2 = 3.1 s.
    RunFor(1.9s);
    EXPECT_EQ(group->Alpha(), 1);
    RunFor(1.2s);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(Named("ToastPanel").LocalScale(), Vec3(1));
}

TEST_F(Widgets, TheHandHangsOnAButtonWithoutDisturbingIt) {
    const Ref<TutorialHandUI> hand = BuildCanvas(R"({"template": "templates/ui/TutorialHand.json"},
        {"template": "templates/ui/shared/Button.json", "components": {"Rect": {"anchor": "Left"}}})")
                                         .GetComponentInChildren<TutorialHandUI>();
    const auto captionBefore = PixelsOf("Caption");

    hand->ShowTutorialHand(Named("Button"));
    hand->SetHandFixedYPos(-50);
    EXPECT_EQ(CenterOf("TutorialHand"), CenterOf("Button") - Vec2(0, 50));
    // The hand becomes attached to the button, whose layout must not make room for it and push the
    // caption aside.
    EXPECT_EQ(PixelsOf("Caption"), captionBefore);

    hand->DisableTutorialHand();
    // The hand has to return to the canvas, or it would share the fate of the button it last
    // pointed at.
    EXPECT_EQ(hand->GetNode().Parent(), &Named("Canvas"));
    EXPECT_FALSE(Named("PointingHand").IsActiveSelf());
}

} // namespace
} // namespace underbunk
