/*
 * Draws interface scenes into bitmaps and checks single pixels. The scenes are mostly white shapes
 * on black, so the red channel alone tells whether something was drawn there and how strongly. The
 * tests cover clipping, fading, partial fills, text, pictures made at run time and canvases placed
 * in the world.
 */
#include "engine/gui/graphics/Image.h"
#include "engine/render/Renderer.h"
#include "support/GuiTest.h"

namespace underbunk {
namespace {

class InterfaceDrawing : public GuiTest {
protected:
    /// The red of the pixel that far from the middle of the screen, Y up.
    static int RedAt(const Bitmap& frame, int x, int y) {
        // Bitmap rows count downwards, so Y is subtracted.
        return frame.PixelAt(frame.width / 2 + x, frame.height / 2 - y)[0];
    }

    static constexpr std::string_view Backdrop =
        R"({"name": "Backdrop", "components": {"Image": {"color": "#000000"}}})";
};

TEST_F(InterfaceDrawing, ClipsFadesAndFillsInOneDraw) {
    BuildCanvas(std::string(Backdrop) + R"(,
        {"name": "Clip", "components": {"Rect": {"size": 100, "offset": [-300, 0], "clip": true}, "CanvasGroup": {"alpha": 0.5}},
            "children": [{"name": "Large", "components": {"Rect": {"size": 200}, "Image": {}}}]},
        {"name": "Pie", "components": {"Rect": {"size": 200}, "Image": {"sprite": "circle", "fillMethod": "Radial", "fillAmount": 0.3}}},
        {"name": "Text", "components": {"Rect": {"size": 300, "offset": [300, 0]}, "Label": {"text": "I", "size": 200}}})");

    const Bitmap frame = DrawFrame();

    // White at half alpha over black gives about 128.
    EXPECT_NEAR(RedAt(frame, -300, 0), 128, 2);
    // The child reaches 100 up from the centre, but its parent clips at 50.
    EXPECT_EQ(RedAt(frame, -300, 60), 0);
    // A fill of 0.3 covers 108 degrees clockwise from the top: the point at 45 degrees is lit,
    // those at 135 and 315 are not.
    EXPECT_EQ(RedAt(frame, 40, 40), 255);
    EXPECT_EQ(RedAt(frame, 40, -40), 0);
    EXPECT_EQ(RedAt(frame, -40, 40), 0);
    EXPECT_EQ(RedAt(frame, 300, 0), 255);
    EXPECT_EQ(RedAt(frame, 330, 0), 0);
    // Clipping, fading, the pie and the text must not split the batch.
    EXPECT_EQ(Renderer::LastFrameCounts().draws, 1);
}

TEST_F(InterfaceDrawing, ARunTimePictureStandsUpright) {
    BuildCanvas(Backdrop);
    Bitmap picture(1, 2);
    // The first pixel is red and the second black. Rows start at the top, so red belongs in the
    // upper half.
    picture.pixels = {255, 0, 0, 255, 0, 0, 0, 255};
    const Ref<Image> image = Named("Backdrop").GetComponent<Image>();
    image->SetColor(Colors::White);
    image->SetPicture(std::make_shared<const Bitmap>(picture));

    const Bitmap frame = DrawFrame();

    EXPECT_EQ(RedAt(frame, 0, 300), 255);
    EXPECT_EQ(RedAt(frame, 0, -300), 0);
}

TEST_F(InterfaceDrawing, ASignInTheWorldReadsRightlyFromBothSides) {
    Build(R"({"name": "Camera", "position": [0, 0, -1], "components": {"Camera": {}}})");
    Node& sign = Build(R"({"name": "Sign", "components": {"WorldCanvas": {}, "Image": {"color": "#000000"}},
        "children": [{"name": "LeftHalf", "components": {"Image": {"fillAmount": 0.5}}}]})");

    // Seen from behind, the white half must still be on the viewer's left and not mirrored.
    for (const float yaw : {0.0f, 180.0f}) {
        sign.SetLocalEulerAngles({0, yaw, 0});
        const Bitmap frame = DrawFrame();
        EXPECT_EQ(RedAt(frame, -100, 0), 255) << yaw;
        EXPECT_EQ(RedAt(frame, 100, 0), 0) << yaw;
    }
}

} // namespace
} // namespace underbunk
