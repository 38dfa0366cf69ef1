/*
 * Opens the warehouse doors. Interact asks for the key and plays the sound, then calls
 * HandleDoorsOpen, which does the opening and can be called alone.
 */
#include "world/warehouse/WarehouseDoors.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "player/PlayerManager.h"

namespace underbunk {

void WarehouseDoors::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("openedDoorsRotation", _openedDoorsRotation);
}

void WarehouseDoors::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    if (action != InteractionActionType::Open) return;
    // Without the key nothing changes, so the player can try again later.
    if (!PlayerManager::Instance()->HasKey(KeyType::WarehouseKey)) {
        ShowToast("ui_warehouse_key_needed");
        return;
    }
    PlaySound(SoundType::MetalDoorOpen);
    HandleDoorsOpen();
}

void WarehouseDoors::HandleDoorsOpen() {
    constexpr float SwingSeconds = 0.25f;
    // Set before the swing ends, so the doors take no second interaction while they move.
    _areDoorsOpened = true;
    TweenLocalRotation(GetNode(), _openedDoorsRotation, SwingSeconds).ThenKillTweens();
}

} // namespace underbunk
