/*
 * Gives the key to the player when it is grabbed, and settles a key that was thrown out of
 * something.
 */
#include "player/finds/KeyObject.h"

#include "core/audio/AudioManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/terrain/Terrain.h"
#include "player/PlayerManager.h"
#include "player/ores/OreEntity.h"

namespace underbunk {
namespace {

constexpr float LandingTime = 2;
constexpr float FarthestLanding = 1.5f;
/// A key that lies on rough ground may be this far in it.
constexpr float DeepestLanding = 0.05f;

} // namespace

void KeyObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("keyType", _keyType);
}

void KeyObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::Grab) return;
    AnnounceFind(GetObjectName());
    PlayerManager::Instance()->AddPlayerKey(_keyType);
    PlaySound(SoundType::Swoosh, false, false);
    PlaySound(SoundType::SpecialItemFound, false, false);
    EndInteraction(false);
    GetNode().Destroy();
}

Task<> KeyObject::ComeToRest() {
    // Kept from before the wait, as the place to return to.
    const Pose start = GetNode().GetPose();
    co_await Seconds{LandingTime};
    // Switched off before the position is read, so that the key cannot move on after it has been
    // judged.
    GetNode().GetComponent<Rigidbody>()->SetEnabled(false);

    const Vec3 landed = GetNode().Position();
    // The distance is negative inside the ground: a key 0.03 deep stays, while one 0.06 deep or
    // 1.6 away from its start goes back.
    const bool hasStrayed =
        glm::distance(landed, start.position) > FarthestLanding || Terrain::SignedDistance(landed) < -DeepestLanding;
    if (hasStrayed) GetNode().SetPose(start);
}

} // namespace underbunk
