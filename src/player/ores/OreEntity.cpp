/*
 * Takes a find from its id to its pickup. The id, set by PrepareOre or by loading, selects the
 * record that gives name and rarity. Interact leads to the virtual PickUp, and that to
 * LeaveGround, which clears the dirt, has the OreHandler drop the find and tells the player.
 */
#include "player/ores/OreEntity.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "core/records/ResourcesSystem.h"
#include "core/startup/GameManager.h"
#include "engine/physics/Collider.h"
#include "player/PlayerManager.h"
#include "player/digging/Impacts.h"
#include "player/ores/OreHandler.h"
#include "player/ports/IEntities.h"
#include "services/game/GameAdsSystem.h"

namespace underbunk {
namespace {

constexpr float SocketRadius = 0.3f;
constexpr float SocketOpacity = 5;

} // namespace

void OreSerializationData::ListSavedMembers(SavedMembers& members) {
    members.Add("OreId", OreId);
    members.Add("OrePos", OrePos);
    members.Add("OreRot", OreRot);
}

const OreDataSO* OreEntity::GetOreData() const { return Resources().GetItemDataById(_oreId); }

void OreEntity::PrepareOre(int oreId, bool isDummy) {
    _oreId = oreId;
    _isDummy = isDummy;
    // The ray of NodeUnderFinger finds things by their colliders, so without this one a dummy does
    // not answer it.
    if (isDummy) GetNode().GetComponent<Collider>()->Remove();
}

std::string OreEntity::GetObjectName() const {
    const OreDataSO& ore = *GetOreData();
    const Color color = GameData().GetAppropriateColorForRarity(ore.GetOreRarity());
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), ore.GetOreName());
}

bool OreEntity::CanBeInteracted() const { return Tutorial::AllowsPickingUpOres(); }

bool OreEntity::LetsLookPast() const { return Inventory().IsFull(); }

void OreEntity::Interact(InteractionActionType action) {
    if (action != InteractionActionType::Take) return;
    // Ended first, while the node is still active: PickUp may have it switched off.
    EndInteraction(false);
    PickUp();
}

void OreEntity::PickUp() {
    // RemoveOre destroys the node only after a delay, so this can be called again in between. The
    // flag keeps the ore from being added twice.
    if (_isPickedUp) return;
    // On false nothing has changed yet, so the find stays where it is and can be tried again.
    if (!Inventory().TryAddOreToInventory(_oreId)) {
        PlaySound(SoundType::CardGameLose, true, true);
        ShowToast("ui_inventory_full");
        return;
    }
    LeaveGround(GetObjectName());
    GameAdsSystem::Instance()->ShowInterstitial();
}

void OreEntity::LeaveGround(const std::string& shownName) {
    _isPickedUp = true;
    ClearDirt(GetNode().Position(), SocketRadius, SocketOpacity);
    Port<IEntities>()->GetOreHandler()->RemoveOre(this);
    PlaySound(SoundType::OrePickup, true, false);
    PlaySound(SoundType::Swoosh, true, false);
    AnnounceFind(shownName);
}

// The picked-up flag is left out: a taken find is dropped from the handler's list, and saving
// walks only that list.
OreSerializationData OreEntity::GetOreSerializationData() const {
    return {_oreId, SerializableVector3(GetNode().Position()), SerializableVector3(GetNode().EulerAngles())};
}

// Runs after CreateOre, which leaves a new ore out of sight; the saved pose brings it to its
// place.
void OreEntity::LoadOreSerializationData(const OreSerializationData& data) {
    _oreId = data.OreId;
    GetNode().SetPose({data.OrePos.GetVector3(), FromEuler(data.OreRot.GetVector3())});
}

void AnnounceFind(const std::string& name) { ShowToastText(Localized("ui_you_found") + " " + name); }

} // namespace underbunk
