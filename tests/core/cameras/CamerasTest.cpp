/*
 * Checks two passing visual effects in a started game: camera shake, read back from the noise
 * gains of the player's camera, and spawned effects, read back as new children of the main scene's
 * root. Both tests then let time run and expect the effect to end by itself.
 */
#include "core/cameras/CameraManager.h"
#include "core/cameras/VfxEffectsManager.h"
#include "engine/render/camera/VirtualCamera.h"
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

using CamerasAndEffects = FrameworkTest;

TEST_F(CamerasAndEffects, TheLatestShakeSetsTheForceAndTheFirstToEndStillsIt) {
    game.Start();
    CameraManager& cameras = *CameraManager::Instance();
    const Ref<CameraNoise> noise = cameras.GetCameraByType(GameCameraType::PlayerCamera)->Noise();

    cameras.HandleCameraShake(GameCameraType::PlayerCamera, 0.1f, 0.5f);
    game.RunFor(0.05s);
    cameras.HandleCameraShake(GameCameraType::PlayerCamera, 0.1f, 2);
    EXPECT_EQ(noise->AmplitudeGain(), 2);
    EXPECT_EQ(noise->FrequencyGain(), 2);

    // The first shake is now 0.1 s old and the second only 0.05 s. The gains drop to 0 on the
    // first one's timer, although the second asked to last until 0.15 s.
    game.RunFor(0.05s);
    EXPECT_EQ(noise->AmplitudeGain(), 0);
    EXPECT_EQ(noise->FrequencyGain(), 0);
}

TEST_F(CamerasAndEffects, EveryEffectAppearsWhereAskedAndIsRemoved) {
    game.Start();
    const Node& scene = Scenes::MainRoot();
    const int countBefore = scene.ChildCount();
    for (int type = 0; type < EnumCount<VfxEffectType>(); ++type) {
        VfxEffectsManager::Instance()->SpawnEffectAtPosition(static_cast<VfxEffectType>(type), {1, 2, 3});
    }
    game.RunFrames(2);
    // This must be an assertion that stops the test, because the next line indexes the first added
    // child.
    ASSERT_EQ(scene.ChildCount(), countBefore + EnumCount<VfxEffectType>());
    EXPECT_EQ(scene.Child(countBefore).Position(), Vec3(1, 2, 3));

    game.RunFor(5s);
    EXPECT_EQ(scene.ChildCount(), countBefore);
}

} // namespace

} // namespace underbunk
