/*
 * Offers either examining or dismantling, depending on the dirt checker, and on dismantling
 * replaces the whole coffin with its thrown pieces. BreakOpen hides the coffin, clears the dirt
 * around it and shows the pieces, then ThrowOut decides the fate of each: a key stays, the rest
 * vanish.
 */
#include "player/finds/CoffinObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IAchievements.h"
#include "core/ports/IToast.h"
#include "engine/render/MeshRenderer.h"
#include "player/digging/Impacts.h"
#include "player/finds/KeyObject.h"

namespace underbunk {
namespace {

constexpr float DismantleTime = 2;
constexpr float GraveSize = 0.75f;
constexpr float GraveOpacity = 10;
constexpr float RemainsLinger = 2.5f;

} // namespace

void CoffinObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("objectsAfterDestroy", _objectsAfterDestroy);
    fields.Required("objectsAfterDestroyParent", _objectsAfterDestroyParent);
    fields.Required("coffinObject", _coffinObject);
    fields.Required("dirtChecker", _dirtChecker);
    fields.Required("collider", _collider);
}

InteractionActions CoffinObject::GetInteractionActions() const {
    // This names the action to take away, not the one to offer: a free lid removes Examine and
    // leaves Dismantle, a covered one the reverse. The lid is checked anew on each call, so
    // digging changes the answer.
    return Without(BaseInteractableObject::GetInteractionActions(),
                   {_dirtChecker->CanOpenCoffin() ? InteractionActionType::Examine : InteractionActionType::Dismantle});
}

float CoffinObject::GetInteractionActionTime(InteractionActionType action) const {
    // Dismantling takes two seconds, everything else happens at once.
    return action == InteractionActionType::Dismantle ? DismantleTime : 0;
}

void CoffinObject::Interact(InteractionActionType action) {
    if (action == InteractionActionType::Examine) ShowToast("ui_i_have_to_unearth_lid_first");
    if (action != InteractionActionType::Dismantle) return;
    BreakOpen();
    UnlockAchievement(AchievementType::Undertaker);
}

void CoffinObject::BreakOpen() {
    _isDestroyed = true;
    _collider->SetEnabled(false);
    _coffinObject->SetActive(false);
    ThrowUpDebris(VfxEffectType::DirtImpact, GetNode().Position());
    ClearDirt(GetNode().Position(), GraveSize, GraveOpacity, TerrainBrush::RoundedCube);
    PlaySound(SoundType::CoffinBreak, false, false);

    _objectsAfterDestroyParent->SetActive(true);
    for (const Ref<Node>& piece : _objectsAfterDestroy) {
        // Empty entries in the list are skipped.
        if (piece) ThrowOut(*piece);
    }
}

void CoffinObject::ThrowOut(Node& piece) {
    BlowAway(piece, piece.GetComponent<MeshRenderer>()->WorldBounds().center);
    if (const Ref<KeyObject> key = piece.GetComponent<KeyObject>()) {
        // The key must outlast the other pieces, so it is settled where it lands instead of being
        // shrunk.
        key->ComeToRest();
    } else {
        // The node is destroyed only when the shrinking is complete.
        ShrinkAway(piece, RemainsLinger).OnComplete(&piece, [&piece] { piece.Destroy(); });
    }
}

} // namespace underbunk
