/*
 * Checks where layout rules place nodes on a screen of 1280 by 720, unless a test sets another.
 * Each test builds a canvas from JSON and compares rectangles given as left, bottom, width and
 * height in pixels, with the origin at the bottom left. Single rects come first, then screen
 * scaling, groups, and panels that fit their text.
 */
#include "engine/gui/text/Label.h"
#include "support/GuiTest.h"

namespace underbunk {
namespace {

using Layouts = GuiTest;
using testing::ElementsAre;

TEST_F(Layouts, ARectFollowsItsRules) {
    const std::vector<std::pair<std::string, std::array<int, 4>>> cases{
        {R"({})", {0, 0, 1280, 720}},
        {R"({"size": [200, 100]})", {540, 310, 200, 100}},
        {R"({"anchor": "TopRight", "offset": [-10, -20], "size": 100})", {1170, 600, 100, 100}},
        {R"({"anchor": "Left", "size": ["50%", "fill"], "margin": [0, 20, 80, 100]})", {0, 100, 600, 600}},
        {R"({"anchor": [0.25, 0], "align": "Center", "size": 40})", {300, -20, 40, 40}},
        {R"({"maxSize": [400, 1000], "minSize": [0, 800]})", {440, -40, 400, 800}},
    };
    for (const auto& [rect, expected] : cases) {
        Node& canvas = BuildCanvas(fmt::format(R"({{"name": "Box", "components": {{"Rect": {}}}}})", rect));
        EXPECT_EQ(PixelsOf("Box"), expected) << rect;
        // Boxes are found by name, so the old one must be gone before the next is built.
        canvas.Destroy();
        RunFrames(1);
    }
}

TEST_F(Layouts, TheCanvasGrowsWithTheScreenAndKeepsClearOfANotch) {
    BuildCanvas(R"({"name": "Safe", "components": {"Rect": {"safeArea": true}}, "children": [
        {"name": "Corner", "components": {"Rect": {"anchor": "BottomLeft", "size": 82}}}]})");

    // The smaller ratio sets the scale: 390 / 720 is about 0.54, so 82 units become 44 pixels. The
    // corner starts beside the unsafe edges.
    Screen::Current() = {.size = {844, 390}, .unsafe = {.left = 47, .bottom = 21}};
    EXPECT_THAT(PixelsOf("Corner"), ElementsAre(47, 21, 44, 44));

    // Here the width decides: 1024 / 1280 = 0.8, and 768 / 0.8 = 960 units of height.
    Screen::Current() = {.size = {1024, 768}};
    EXPECT_EQ(Layout::SizeOf(Named("Safe")), Vec2(1280, 960));
}

TEST_F(Layouts, TheNodesOwnPoseAppliesAboutThePivot) {
    BuildCanvas(R"({"name": "Box", "position": [10, 0, 0], "scale": 0.5,
        "components": {"Rect": {"size": 200, "pivot": "Bottom"}}})");

    // The box shrinks towards the middle of its bottom edge, so its bottom stays at 260 while its
    // left goes from 540 to 590, plus 10 for the position.
    EXPECT_THAT(PixelsOf("Box"), ElementsAre(600, 260, 100, 100));
}

TEST_F(Layouts, GroupsShareOutTheirRoomAndSkipWhatIsInactiveOrFloating) {
    BuildCanvas(R"({"name": "Column", "components": {
            "Rect": {"anchor": "BottomLeft", "size": [400, "fit"]}, "Column": {"padding": 10, "spacing": 5}},
        "children": [
            {"name": "Row", "components": {"Rect": {"size": ["fill", "fit"]}, "Row": {"spacing": 20}}, "children": [
                {"name": "Fixed", "components": {"Rect": {"size": [60, 50]}}},
                {"name": "Rest", "components": {"Rect": {"size": "fill"}}}]},
            {"name": "Badge", "components": {"Rect": {"size": 500, "floating": true}}},
            {"name": "Last", "components": {"Rect": {"size": [100, 30]}}}]})");

    // Height is 10 + 50 + 5 + 30 + 10 = 105; the floating badge adds nothing.
    EXPECT_THAT(PixelsOf("Column"), ElementsAre(0, 0, 400, 105));
    // The rest of the row: 400 - 20 of padding - 60 - 20 of spacing = 300.
    EXPECT_THAT(PixelsOf("Rest"), ElementsAre(90, 45, 300, 50));
    EXPECT_THAT(PixelsOf("Last"), ElementsAre(150, 10, 100, 30));

    Named("Last").SetActive(false);
    EXPECT_THAT(PixelsOf("Rest"), ElementsAre(90, 10, 300, 50));
}

TEST_F(Layouts, AReversedGroupLaysItsFirstChildAtTheBottomOrOnTheRight) {
    constexpr std::string_view TwoBoxes = R"({{"name": "Group", "components": {{
            "Rect": {{"anchor": "BottomLeft", "size": "fit"}}, "{}": {{"spacing": 10, "reverse": true}}}},
        "children": [
            {{"name": "First", "components": {{"Rect": {{"size": 40}}}}}},
            {{"name": "Second", "components": {{"Rect": {{"size": 20}}}}}}]}})";
    for (const std::string group : {"Column", "Row"}) {
        Node& canvas = BuildCanvas(fmt::format(TwoBoxes, group));

        const bool isColumn = group == "Column";
        // In a row, First stands right of Second's 20 and the spacing of 10. In a column, Second
        // starts above it at 40 + 10.
        EXPECT_THAT(PixelsOf("First"), ElementsAre(isColumn ? 0 : 30, 0, 40, 40)) << group;
        EXPECT_THAT(PixelsOf("Second"), ElementsAre(isColumn ? 10 : 0, isColumn ? 50 : 10, 20, 20)) << group;
        canvas.Destroy();
        RunFrames(1);
    }
}

TEST_F(Layouts, APanelGrowsWithItsTextAndThenWrapsIt) {
    BuildCanvas(
        R"({"name": "Panel", "components": {"Rect": {"size": "fit", "maxSize": [300, 999]}, "Row": {"padding": 10}},
        "children": [{"name": "Text", "components": {"Label": {"text": "Dig", "size": 30}}}]})");
    const Ref<Label> label = Named("Text").GetComponent<Label>();
    EXPECT_LT(PixelsOf("Panel")[2], 100);
    // One line of 36 and twice the padding of 10.
    EXPECT_EQ(PixelsOf("Panel")[3], 56);

    label->SetText("Dig quietly, for the guard is near");

    // The width stops at 300 and the text takes two lines: 2 * 36 + 20 = 92.
    EXPECT_THAT(PixelsOf("Panel"), ElementsAre(490, 314, 300, 92));
    EXPECT_EQ(label->FittedSize(Layout::SizeOf(Named("Text"))), 30);
}

} // namespace
} // namespace underbunk
