/*
 * Adds a Use action to a piece of furniture, which gives the player energy. The furniture handler
 * keeps the list of used ids, not the piece, so the limit outlasts the object and is saved with
 * the rest.
 */
#include "world/furniture/EnergyRenewableFurnitureObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/energy/EnergyHandler.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {

void EnergyRenewableFurnitureObject::Describe(Fields& fields) {
    FurnitureObject::Describe(fields);
    fields.Required("energyRestoredPercentage", _energyRestoredPercentage);
}

InteractionActions EnergyRenewableFurnitureObject::GetInteractionActions() const {
    const InteractionActions actions = FurnitureObject::GetInteractionActions();
    // A lifted piece can't be used until it is put down.
    return IsMoved() ? Without(actions, {InteractionActionType::Use}) : actions;
}

void EnergyRenewableFurnitureObject::Interact(InteractionActionType action) {
    FurnitureObject::Interact(action);
    if (action != InteractionActionType::Use) return;
    // Checked by id, so a second piece of the same id is refused too. The refusal comes before the
    // sound and the energy.
    if (Furniture().WasEnergyRenewableFurnitureUsed(GetFurnitureId())) {
        ShowToast("ui_was_used_today");
        return;
    }
    PlaySound(SoundType::Drink, true);
    Furniture().SetEnergyRenewableFurnitureUsed(GetFurnitureId());
    Player().GetEnergyHandler()->RestoreEnergyByPercentage(_energyRestoredPercentage);
}

} // namespace underbunk
