/*
 * Feeds finger events into canvases and checks which nodes hear of them. A spy component writes
 * the events it receives into a string, so one comparison covers both their kind and their order.
 * The tests go from single presses and their cancellation to what covers or locks a button, and on
 * to scrolling and sliders, which take a press over or follow it.
 */
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/controls/Slider.h"
#include "engine/input/Input.h"
#include "support/GuiTest.h"

namespace underbunk {
namespace {

struct PointerSpy final : Component, IPressHandler, IClickHandler {
    void OnPointerDown(const PointerEventData& /*eventData*/) override { events += "down "; }
    // A press that is taken away also ends here, so each "down" is followed by either "up" or
    // "cancel".
    void OnPointerUp(const PointerEventData& eventData) override {
        events += eventData.isCancelled ? "cancel " : "up ";
    }
    void OnPointerClick(const PointerEventData& /*eventData*/) override { events += "click "; }

    std::string events;
};

class Pointers : public GuiTest {
protected:
    // The string lives in the spy, so the reference must not be used after the node is destroyed.
    static std::string& SpyOn(std::string_view name) { return Named(name).AddComponent<PointerSpy>().events; }

    void BuildHalves() {
        BuildCanvas(R"({"name": "Left", "components": {"Rect": {"anchor": "Left", "size": ["50%", "fill"]}}},
                       {"name": "Right", "components": {"Rect": {"anchor": "Right", "size": ["50%", "fill"]}}})");
    }

    static constexpr Vec2 OnLeft{100, 100};
    static constexpr Vec2 OnRight{1000, 100};
};

TEST_F(Pointers, EachFingerKeepsTheNodeThatItLandedOn) {
    BuildHalves();
    const std::string& left = SpyOn("Left");
    const std::string& right = SpyOn("Right");

    FingerDown(1, OnLeft);
    FingerDown(2, OnRight);
    TapAt(OnRight); // A third finger, on a node that is taken.
    // The release goes to Left, where the finger landed. It ends over another node, so there is no
    // click.
    FingerUp(1, OnRight);
    FingerUp(2, OnRight);

    EXPECT_EQ(left, "down up ");
    EXPECT_EQ(right, "down up click ");
}

TEST_F(Pointers, AFingerIsReleasedOnceWhenItsTargetGoesOrItIsTakenAway) {
    BuildHalves();
    const std::string& left = SpyOn("Left");
    // The returned string is not kept, as this node is destroyed below.
    SpyOn("Right");

    FingerDown(0, OnLeft);
    // The press is cancelled while the node is inactive; the later release must not reach it,
    // although it is active again.
    Named("Left").SetActive(false);
    RunFrames(1);
    Named("Left").SetActive(true);
    FingerUp(0, OnLeft);
    FingerDown(0, OnLeft);
    InputFeed::ReleaseAll();
    RunFrames(1);

    FingerDown(0, OnRight);
    // The release that follows is over Left, which never had this press and must hear nothing.
    Named("Right").Destroy();
    RunFrames(1);
    FingerUp(0, OnLeft);

    EXPECT_EQ(left, "down cancel down cancel ");
}

TEST_F(Pointers, OnlyWhatBlocksRaysCoversAButton) {
    BuildHalves();
    const std::string& left = SpyOn("Left");
    // The cover is sorted above the halves. Of its two images only Dim blocks rays.
    Node& cover =
        Build(R"({"name": "Cover", "components": {"Canvas": {"sortOrder": 1}, "CanvasGroup": {}}, "children": [
        {"name": "Dim", "components": {"Image": {"blocksRays": true}}}, {"name": "Ornament", "components": {"Image": {}}}]})");
    TapAt(OnLeft);
    EXPECT_EQ(left, "");

    // Scaled to zero, Dim has no area left to hit. Later its group overrides its own setting, so
    // two of the three taps get through.
    Named("Dim").SetLocalScale(0);
    TapAt(OnLeft);
    Named("Dim").SetLocalScale(1);
    cover.GetComponent<CanvasGroup>()->SetBlocksRays(false);
    TapAt(OnLeft);
    EXPECT_EQ(left, "down up click down up click ");
}

TEST_F(Pointers, AButtonUnderALockedGroupDoesNotClick) {
    BuildCanvas(R"({"name": "Group", "components": {"CanvasGroup": {"interactable": false}}, "children": [
        {"name": "Close", "components": {"Button": {"onClick": {"call": "SetActive", "with": false}}}}]})");
    // The button has no Rect and so fills the canvas, which puts it under this point. A click
    // would deactivate it.
    TapAt(OnLeft);
    EXPECT_TRUE(Named("Close").IsActiveSelf());

    Named("Group").GetComponent<CanvasGroup>()->SetInteractable(true);
    TapAt(OnLeft);
    EXPECT_FALSE(Named("Close").IsActiveSelf());
}

TEST_F(Pointers, AListScrollsWithinItsContentAndHidesWhatItClips) {
    BuildCanvas(
        R"({"name": "List", "components": {"Rect": {"size": 200, "clip": true}, "ScrollView": {"content": "Rows"}},
        "children": [{"name": "Rows", "components": {"Rect": {"anchor": "Top", "size": ["fill", 500]}}}]})");
    const std::string& rows = SpyOn("Rows");
    const Vec2 middle = CenterOf("List");

    // This point is within the long rows but 50 below the list's clipped edge, so the tap must
    // reach nothing.
    TapAt(middle - Vec2(0, 150));
    FingerDown(0, middle);
    // Five pixels are too few to begin a drag, so the rows keep the press.
    FingerMove(0, middle + Vec2(0, 5));
    EXPECT_EQ(rows, "down ");

    FingerMove(0, middle + Vec2(30, 85));
    // The 5 pixels moved before the drag are left out: 85 - 5 = 80. The sideways 30 is ignored.
    EXPECT_EQ(Named("Rows").LocalPosition(), Vec3(0, 80, 0));
    FingerUp(0, middle + Vec2(30, 85));
    RunSeconds(2);

    EXPECT_EQ(rows, "down cancel ");
    // After the release the list glides on and stops at its end: 500 of content - 200 of view =
    // 300.
    EXPECT_EQ(Named("Rows").LocalPosition(), Vec3(0, 300, 0));
}

TEST_F(Pointers, ASliderFollowsTheFingerWithinItsLimits) {
    BuildCanvas(R"({"name": "Slider", "components": {"Rect": {"anchor": "BottomLeft", "size": [400, 200]},
            "Slider": {"handle": "Knob", "min": 10, "max": 20, "wholeNumbers": true}},
        "children": [{"name": "Knob", "components": {"Rect": {"align": "Center", "size": 40}}}]})");
    const Ref<Slider> slider = Named("Slider").GetComponent<Slider>();
    std::vector<float> values;
    slider->e_OnValueChanged.Subscribe(slider.Get(), [&values](float value) { values.push_back(value); });

    FingerDown(0, {125, 100});
    // 125 of 400 is 3.125 steps, which snaps to the value 13, and the knob stands at 3 / 10 of the
    // width.
    EXPECT_FLOAT_EQ(CenterOf("Knob").x, 120);
    // Still 13, so no event is raised for this move.
    FingerMove(0, {126, 100});
    FingerUp(0, {900, 600});
    // The value 20 no longer fits and is pulled down to 15, which listeners are told as well.
    slider->SetMaxValue(15);
    slider->SetInteractable(false);
    TapAt({1, 100});

    EXPECT_THAT(values, testing::ElementsAre(13, 20, 15));
}

} // namespace
} // namespace underbunk
