/*
 * Moves one can from the world into the backpack, or leaves it standing and shows a toast when the
 * backpack is full.
 */
#include "player/energy/EnergyDrinkObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyDrinkHandler.h"

namespace underbunk {
namespace {

constexpr float TakenCanLifetime = 1;

} // namespace

void EnergyDrinkObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::Take) return;
    BaseInteractableObject::Interact(action);
    EndInteraction(false);

    EnergyDrinkHandler& drinks = *Player().GetEnergyDrinkHandler();
    if (drinks.IsBackpackFull()) {
        ShowToast("ui_inventory_full");
        return;
    }
    drinks.AddEnergyDrinks(1);
    PlaySound(SoundType::Swoosh, true, false);
    GetNode().Destroy(TakenCanLifetime);
    // Hidden at once, though the node lives on for a second; the machine's save leaves out
    // inactive cans.
    GetNode().SetActive(false);
}

} // namespace underbunk
