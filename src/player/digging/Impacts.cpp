/*
 * Gives blows their shared effects: a camera shake, debris, a carve in the terrain, and the flight
 * and shrinking of loose pieces. They are free functions that keep no state between calls.
 */
#include "player/digging/Impacts.h"

#include "core/cameras/CameraManager.h"
#include "core/cameras/VfxEffectsManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/terrain/Terrain.h"

namespace underbunk {
namespace {

constexpr float JoltTime = 0.1f;
constexpr Vec3 PointingUp{-90, 0, 0};
constexpr int DugTextureIndex = 1;

constexpr float BlastImpulse = 3;
constexpr float BlastRadius = 3;
constexpr int LeastBlastLift = 4;
constexpr int MostBlastLift = 5;
constexpr float ShrinkTime = 0.25f;

} // namespace

void JoltView(float force) {
    CameraManager::Instance()->HandleCameraShake(GameCameraType::PlayerCamera, JoltTime, force);
}

void ThrowUpDebris(VfxEffectType effect, Vec3 position) {
    VfxEffectsManager::Instance()->SpawnEffectAtPosition(effect, position, FromEuler(PointingUp));
}

void ClearDirt(Vec3 position, float size, float opacity, TerrainBrush brush) {
    Terrain::RequestCarve(
        {.position = position, .brush = brush, .textureIndex = DugTextureIndex, .opacity = opacity, .size = size});
}

void BlowAway(const Node& piece, Vec3 from) {
    // The upper bound is passed as one past MostBlastLift so that 5 can be drawn too: the lift is
    // 4 or 5.
    const auto lift = static_cast<float>(Random::Range(LeastBlastLift, MostBlastLift + 1));
    piece.GetComponent<Rigidbody>()->AddExplosionImpulse(BlastImpulse, from, BlastRadius, lift);
}

Tween& ShrinkAway(Node& piece, float delay) {
    // The piece keeps its size for the delay and then takes ShrinkTime to vanish: with a delay of
    // 1 it is gone at 1.25.
    return TweenScale(piece, 0, ShrinkTime).SetDelay(delay).ThenKillTweens();
}

} // namespace underbunk
