/*
 * Answers the first contact of a thrown stick with effect, crater and sound, and then destroys its
 * node.
 */
#include "player/throwables/DynamiteObject.h"

#include "core/audio/AudioManager.h"
#include "core/cameras/VfxEffectsManager.h"
#include "player/digging/Impacts.h"

#include <utility>

namespace underbunk {
namespace {

constexpr float CraterRadius = 1.5f;
constexpr float CraterOpacity = 2;

} // namespace

void DynamiteObject::OnCollisionEnter(const Collision& collision) {
    // The exchange sets the flag and returns its old value, so a further contact stops here.
    if (std::exchange(_hasExploded, true)) return;
    VfxEffectsManager::Instance()->SpawnEffectAtPosition(VfxEffectType::Explosion, GetNode().Position());
    ClearDirt(collision.point, CraterRadius, CraterOpacity);
    PlaySound(SoundType::DynamiteExplosion, true, true);
    GetNode().Destroy();
}

} // namespace underbunk
