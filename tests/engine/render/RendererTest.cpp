/*
 * Draws small scenes and judges them by pixels read back from the picture or by the draw and
 * triangle counts of the frame. The fixture builds the eye and the tool camera before a test adds
 * its own things. SeenAt draws a new frame at each call, so a change to a node or material shows
 * in the next look, and values to compare must be taken before the change. The PNG test at the end
 * needs no scene.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Application.h"
#include "engine/base/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Quality.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/lighting/Sky.h"
#include "support/EngineTest.h"

#include <numeric>
#include <set>

namespace underbunk {
namespace {

/// The eye looks along +Z at open sky, with a second camera for the held tool.
class Drawing : public EngineTest {
protected:
    // The tool camera clears depth but not colour, so its layer is laid over the eye's picture and
    // covers even things that are nearer.
    Drawing() {
        Screen::Current().size = {320, 180};
        Quality::SetLevel(1);
        Build(R"({"name": "Eye", "position": [0, 1, 0],
                  "components": {"Camera": {"hiddenLayers": ["HeldTool"]}, "DirectionalLight": {},
                                 "Camera#tool": {"layers": ["HeldTool"], "order": 1, "clearsDepthOnly": true}}})");
    }

    /// One metre square, facing the eye.
    static MeshRenderer& AddSquare(Vec3 position, Color color) {
        const auto mesh = std::make_shared<Mesh>();
        const Vec3 normal = -Axis::Forward;
        // Both triangles share the diagonal from corner 1 to corner 2 and run round in the same
        // sense, so they face the same way.
        mesh->Set({{{-0.5f, -0.5f, 0}, normal},
                   {{-0.5f, 0.5f, 0}, normal},
                   {{0.5f, -0.5f, 0}, normal},
                   {{0.5f, 0.5f, 0}, normal}},
                  {0, 1, 2, 2, 1, 3});
        Node& node = Scenes::CreateNode("Square");
        node.SetPosition(position);
        auto& renderer = node.AddComponent<MeshRenderer>(mesh, std::make_shared<Material>());
        renderer.OwnMaterial().SetColor(color);
        return renderer;
    }

    /// Draws a frame, and gives the colour in which the place shows, each channel up to 255.
    Vec3 SeenAt(Vec3 position) {
        const Bitmap frame = DrawFrame();
        const glm::ivec2 point = Camera::Main()->WorldToScreenPoint(position);
        // Screen points count rows from the bottom and bitmaps from the top: at a height of 180,
        // point.y = 0 is row 179.
        const auto pixel = frame.PixelAt(point.x, frame.height - 1 - point.y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    // The counts describe the last frame drawn, so a frame has to be drawn first for changes to
    // the scene to show in them.
    DrawCounts CountsOfAFrame() {
        DrawFrame();
        return Renderer::LastFrameCounts();
    }
};

// The channel must beat the stronger of the other two by more than 60: (200, 100, 50) is mostly
// red since 200 > 160, while (150, 100, 50) is not. The remainder wraps round, so blue is compared
// with channels 0 and 1.
MATCHER_P(IsMostly, channel, "") {
    return arg[channel] > 60 + std::max(arg[(channel + 1) % 3], arg[(channel + 2) % 3]);
}

constexpr int RedChannel = 0;
constexpr int GreenChannel = 1;
constexpr int BlueChannel = 2;

TEST_F(Drawing, ASignStaysSharpInALowPictureAndHidesBehindWhatIsBeforeIt) {
    Quality::SetLevel(0);
    Build(
        R"({"name": "Sign", "position": [0, 1, 4], "components": {"WorldCanvas": {"size": [2000, 800]}, "Image": {"color": "#0000FF"}}})");
    // The wall lies just 2 mm behind the sign, so depth must tell the two apart even at the lowest
    // quality.
    AddSquare({0, 1, 4.002f}, Colors::Black).GetNode().SetLocalScale(20);
    AddSquare({-1, 1, 3}, Colors::Red);
    // This square is behind the wall, yet has to show, because its layer belongs to the tool
    // camera.
    AddSquare({2, 1, 6}, Colors::Green).GetNode().SetLayer(LayerByName("HeldTool"));

    EXPECT_THAT(SeenAt({-1, 1, 3}), IsMostly(RedChannel));
    EXPECT_THAT(SeenAt({2, 1, 6}), IsMostly(GreenChannel));
    const Bitmap frame = DrawFrame();
    std::set<int> blues;
    for (int y = 0; y < frame.height; ++y) blues.insert(frame.PixelAt(frame.width / 2, y)[BlueChannel]);
    // Has to hold for the next check to mean anything: without a 255, both of its lookups could
    // return the end and agree.
    EXPECT_EQ(*blues.rbegin(), 255);
    // The first blue of 40 or more must already be 255. The set {0, 12, 255} passes, while a
    // blurred edge such as {0, 130, 255} fails at 130.
    EXPECT_EQ(blues.lower_bound(40), blues.find(255)) << "no pixel lies between the wall's colour and the sign's";
}

TEST_F(Drawing, NearerThingsAndTheHeldToolCoverOthersAtEveryQuality) {
    AddSquare({1, 1.5f, 3}, Colors::Red);
    // The negative scale mirrors the square and so reverses the winding of its triangles, which
    // must not make it vanish. It spans x from 0 to 3 and lies partly behind the red one.
    AddSquare({1.5f, 1.5f, 4}, Colors::Blue).GetNode().SetLocalScale({-3, 1, 1});
    // The line from the eye to this square's centre crosses z = 3 at (1.33, 1.67), inside the red
    // square, and z = 4 at (1.78, 1.89), inside the blue one. It shows there just because of its
    // layer.
    AddSquare({4, 3, 9}, Colors::Green).GetNode().SetLayer(LayerByName("HeldTool"));

    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        Quality::SetLevel(level);
        EXPECT_THAT(SeenAt({0.8f, 1.3f, 3}), IsMostly(RedChannel));
        EXPECT_THAT(SeenAt({2.6f, 1.5f, 4}), IsMostly(BlueChannel));
        EXPECT_THAT(SeenAt({4, 3, 9}), IsMostly(GreenChannel));
    }
}

TEST_F(Drawing, RepeatsShareADrawAndWhatIsOutOfSightCostsNone) {
    const DrawCounts empty = CountsOfAFrame();
    const Template stool("models/cell/stool.glb");
    stool.Instantiate(nullptr, Pose{{0, 0, 5}});
    // The difference to the empty frame gives the triangles of one stool, whatever else the scene
    // draws.
    const int triangles = CountsOfAFrame().triangles - empty.triangles;

    for (int index = 1; index < 30; ++index)
        stool.Instantiate(nullptr, Pose{{0.05f * static_cast<float>(index), 0, 5}});
    // These stand behind the eye, far to the side and high above the view. The stool after them is
    // in view, but its renderer is off.
    for (const Vec3& unseen : {Vec3(0, 0, -3), Vec3(20, 0, 5), Vec3(0, 9, 5)}) stool.Instantiate(nullptr, Pose{unseen});
    stool.Instantiate(nullptr, Pose{{0, 0, 4}}).GetComponent<MeshRenderer>()->SetEnabled(false);

    const DrawCounts counts = CountsOfAFrame();
    // Thirty stools together add two draws, though their triangles count thirty times.
    EXPECT_EQ(counts.draws, empty.draws + 2);
    EXPECT_EQ(counts.triangles, empty.triangles + 30 * triangles);
}

TEST_F(Drawing, TheNewestOutlineGoesRoundAFlatThing) {
    Node& square = AddSquare({0, 1, 2}, Colors::Blue).GetNode();
    // The square ends at x = 0.5, so this point is 2 cm outside it, where just an outline can
    // colour it. The point at 0.47 is 3 cm inside and must keep the square's own colour.
    const Vec3 beside(0.52f, 1, 2);
    square.AddComponent<Outline>(Colors::Green, 40);
    const Ref<Outline> newer = &square.AddComponent<Outline>(Colors::Red, 40);
    EXPECT_THAT(SeenAt(beside), IsMostly(RedChannel));
    EXPECT_THAT(SeenAt({0.47f, 1, 2}), IsMostly(BlueChannel));

    // With the newer outline off, the older one on the same node has to take its place.
    newer->SetEnabled(false);
    EXPECT_THAT(SeenAt(beside), IsMostly(GreenChannel));
}

TEST_F(Drawing, ALampGoesOutWithItsBulbAndStaysOutOfTheTunnel) {
    Node& lamp = Build(R"({"template": "models/cell/stool.glb", "position": [0, 0.5, -1],
        "components": {"MeshRenderer": {"materials": [{}, {"emission": "#FFFFFF", "keywords": ["_EMISSION"]}]}},
        "children": [{"name": "Light", "components": {"PointLight": {"intensity": 3, "range": 15}}}]})");
    // Both places are within the light's range of 15, about 8 and 8.7 m from the lamp, so distance
    // alone does not keep the light from the lower one.
    const Vec3 above(0, 1, 7);
    const Vec3 below(0, -2.8f, 7);
    for (const Vec3& place : {above, below}) AddSquare(place, {0.5f, 0.5f, 0.5f});
    const Vec3 litAbove = SeenAt(above);
    const Vec3 litBelow = SeenAt(below);

    // The test leaves the PointLight alone and switches off just the glow of the second material;
    // the light in the child node must follow it.
    lamp.GetComponent<MeshRenderer>()->OwnMaterial(1).SetKeyword(Material::EmissionKeyword, false);
    EXPECT_LT(SeenAt(above).r, litAbove.r - 20);
    EXPECT_NEAR(SeenAt(below).r, litBelow.r, 2);
}

TEST_F(Drawing, TheSkyDarkensWithItsBlendValue) {
    EXPECT_GT(SeenAt({0, 1, 9}).b, 200);
    const std::shared_ptr<Material> sky = Sky::GetMaterial()->Copy();
    Sky::SetMaterial(sky);
    // The sky holds the same material as this pointer, so a value set after SetMaterial still
    // shows in the next frame. Working on a copy leaves the material that was there before
    // unchanged.
    sky->SetFloat(Material::BlendValue, 1);
    EXPECT_LT(SeenAt({0, 1, 9}).b, 120);
}

TEST_F(Drawing, EveryEffectShowsAndEnds) {
    const int empty = CountsOfAFrame().triangles;
    for (const char* name : {"Dust", "MoneyBlast", "ConcreteImpact", "DirtImpact", "Explosion", "WoodImpact"}) {
        Template(fmt::format("templates/effects/{}.json", name)).Instantiate(nullptr, Pose{{0, 1, 3}});
        EXPECT_GT(CountsOfAFrame().triangles, empty) << name;
        RunSeconds(2);
        // The count must return exactly to that of the empty scene, so two seconds after its start
        // an effect may not leave a single triangle.
        EXPECT_EQ(CountsOfAFrame().triangles, empty) << name;
    }
}

TEST_F(Drawing, ABrokenShaderFailsTheProgramOnce) {
    WriteContent("shaders/sky.frag", "nonsense");
    DrawFrame();
    // The second frame meets the same broken shader, but must not log the error again.
    DrawFrame();
    EXPECT_EQ(log.TakeErrors("shaders/sky.frag"), 1);
    EXPECT_NE(Application::Current().failure, "");
}

TEST(Bitmaps, SurviveAPngAndRefuseOtherBytes) {
    Bitmap bitmap(3, 2);
    // Gives each element its own value, so swapped channels, columns or rows would show in the
    // comparison.
    std::iota(bitmap.pixels.begin(), bitmap.pixels.end(), 0);
    const std::string png = bitmap.ToPng();

    EXPECT_EQ(Bitmap::Decode(png).value().pixels, bitmap.pixels);
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the cut at 40 leaves a good
    // header and breaks off in the chunk after it.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Bitmap::Decode("P5 1 1 255 x")) << "a format that the library knows, but we do not take";
}

} // namespace
} // namespace underbunk
