#include "engine/render/MeshRenderer.h"
#include "engine/render/camera/Camera.h"
#include "player/tunnel/TunnelTest.h"

namespace underbunk {
namespace {

class Stool : public TunnelTest {
protected:
    void TakeStool(Vec2 screen) {
        game.Resize(screen);
        Start(QuietPrison());
        HoldTutorialAt(TutorialStep::TakeStool);
        player.Use("Carpet", RollCarpet);
        player.Use("Stool", Take);
        game.RunFor(0.6s);
    }

    /// The screen rectangle that the held stool's meshes take up, in pixels with Y up.
    static Bounds HeldStoolOnScreen() {
        const Camera& toolCamera = *Scenes::Find("ToolCamera")->GetComponent<Camera>();
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high(std::numeric_limits<float>::lowest());
        for (const Ref<MeshRenderer>& renderer : NodeAt("CarriedStool").GetComponentsInChildren<MeshRenderer>()) {
            const Bounds local = renderer->GetMesh()->LocalBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const Vec3 world = renderer->GetNode().WorldMatrix() * Vec4(local.center + sign * local.extents, 1);
                const Vec3 point = toolCamera.WorldToScreenPoint(world);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        return Bounds::Between(low, high);
    }
};

// A held stool that reaches the middle of the screen hides the floor the player is about to smash.
TEST_F(Stool, InHandItKeepsToTheLowerRightOfTheScreen) {
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(844, 390)}) {
        TakeStool(screen);
        const Bounds stool = HeldStoolOnScreen();
        EXPECT_GT(stool.Min().x, 0.6f * screen.x) << screen.x;
        EXPECT_LT(stool.Max().y, 0.5f * screen.y) << screen.x;
        EXPECT_LT(stool.Min().x, 0.9f * screen.x) << "mostly off the screen at " << screen.x;
    }
}

// The white stool marks the place the stool goes back to, standing as the stool stands there.
TEST_F(Stool, TheWhiteStoolStandsInItsPlaceOnlyWhileTheStoolIsHeld) {
    TakeStool({1280, 720});
    const Node& white = NodeAt("WhiteStool");
    const Node& place = NodeAt("StoolSpot");
    EXPECT_TRUE(white.IsActiveInHierarchy());
    EXPECT_LT(glm::distance(white.Position(), place.Position()), 0.01f);
    EXPECT_GT(glm::dot(white.Rotation() * Axis::Up, Axis::Up), 0.999f);

    player.Use("Stool", Put);
    game.RunFor(0.6s);
    EXPECT_FALSE(white.IsActiveInHierarchy());
    EXPECT_TRUE(NodeAt("StandingStool").IsActiveInHierarchy());
    EXPECT_FALSE(NodeAt("CarriedStool").IsActiveInHierarchy());
}

} // namespace
} // namespace underbunk
