/*
 * Checks the projection between screen and world, and how virtual cameras steer the real one.
 * Scenes are built from JSON with positions chosen so that the expected views can be worked out by
 * hand. A virtual camera's effect on the main camera is read after a frame has run.
 */
#include "engine/render/camera/Camera.h"

#include "engine/base/Screen.h"
#include "engine/render/camera/VirtualCamera.h"
#include "support/EngineTest.h"

namespace underbunk {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, ScreenAndWorldAgree) {
    Screen::Current().size = {1000, 500};
    Build(R"({"name": "Tool", "components": {"Camera": {"clearsDepthOnly": true, "order": -1}}})");
    Build(
        R"({"name": "Eye", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": {"Camera": {"fieldOfView": 90}}})");
    // The camera that clears only depth was built first, but the main one must be the eye.
    const Ref<Camera> camera = Camera::Main();

    // The eye looks along +X with its right toward -Z. At depth 4 a 90 degree view reaches 4 up
    // and, as the screen is twice as wide as high, 8 to the right.
    const Vec3 behindTopRightCorner(1 + 4, 2 + 4, 3 - 8);
    EXPECT_LT(distance(camera->WorldToScreenPoint(behindTopRightCorner), Vec3(1000, 500, 4)), 0.01f);
    EXPECT_LT(distance(camera->ScreenToWorldPoint({1000, 500, 4}), behindTopRightCorner), 0.01f);
    EXPECT_LT(distance(camera->ScreenPointToRay({1000, 500}).direction, normalize(Vec3(1, 1, -2))), 0.001f);
    // One metre behind the eye, where a negative depth is what tells callers the point is not in
    // view.
    EXPECT_LT(camera->WorldToScreenPoint({0, 2, 3}).z, 0);
}

TEST_F(Cameras, TheHighestActiveVirtualCameraLeadsAndAShakeSparesTheAim) {
    Node& rig = Build(R"({"name": "Rig", "children": [
        {"name": "Main", "components": {"Camera": {}}},
        {"name": "Head", "position": [0, 1.6, 0], "rotation": [20, 45, 0]},
        {"name": "Escape", "position": [5, 1.6, 0], "components": {"VirtualCamera": {"priority": 20, "lookAt": "Head"}}},
        {"name": "Aim", "components": {"VirtualCamera": {"follow": "Head", "lookAt": "Head"}, "CameraNoise": {}}}]})");
    const Node& main = *rig.Find("Main");
    const auto errorOf = [&](const Node& node) { return distance(node.Forward(), rig.Find("Head")->Forward()); };
    RunFrames(1);
    EXPECT_EQ(main.Position(), Vec3(5, 1.6f, 0));
    EXPECT_NEAR(main.Forward().x, -1, 1e-4f);

    rig.Find("Escape")->SetActive(false);
    RunFrames(1);
    // With the higher priority gone, the lead passes to the other camera within one frame and
    // without a blend.
    EXPECT_EQ(main.Position(), Vec3(0, 1.6f, 0));
    // Following and looking at the same node means taking over its direction, as there is no
    // distance to aim across.
    EXPECT_LT(errorOf(main), 1e-5f);

    const Ref<CameraNoise> noise = rig.Find("Aim")->GetComponent<VirtualCamera>()->Noise();
    noise->SetAmplitudeGain(2);
    noise->SetFrequencyGain(2);
    EXPECT_TRUE(Happens([&] { return errorOf(main) > 0.005f; }, 0.1s));
    // The shake reaches only the main camera, so whatever reads the virtual camera's direction
    // still gets the steady aim.
    EXPECT_LT(errorOf(*rig.Find("Aim")), 1e-5f);
}

TEST_F(Cameras, AVirtualCameraKeepsItsOffsetInTheAxesOfWhatItFollows) {
    Node& rig = Build(R"({"name": "Rig", "children": [
        {"name": "Main", "components": {"Camera": {}}},
        {"name": "Eyes", "position": [1, 1.6, 0], "rotation": [30, 90, 0]},
        {"name": "View", "components": {"VirtualCamera": {"follow": "Eyes", "lookAt": "Eyes", "followOffset": [0, 0, -0.2]}}}]})");
    const Node& eyes = *rig.Find("Eyes");
    RunFrames(1);

    const Node& main = *rig.Find("Main");
    // The offset of -0.2 runs along the eyes' own forward axis, which is pitched and turned here;
    // added in world axes it would shift the view sideways.
    EXPECT_LT(distance(main.Position(), eyes.Position() - eyes.Forward() * 0.2f), 1e-5f);
    EXPECT_LT(distance(main.Forward(), eyes.Forward()), 1e-5f) << "so that the eyes stay under the crosshair";
}

} // namespace
} // namespace underbunk
