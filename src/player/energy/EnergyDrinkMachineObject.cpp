#include "player/energy/EnergyDrinkMachineObject.h"

#include "core/audio/AudioManager.h"
#include "player/PlayerManager.h"

namespace underbunk {
namespace {

constexpr float DispenseTime = 1;

} // namespace

void EnergyDrinkMachineObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("energyDrinkTemplate", _energyDrinkTemplate);
    fields.Required("energyDrinkSpawnpoint", _energyDrinkSpawnpoint);
}

void EnergyDrinkMachineObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::BuyEnergyDrink) return;
    if (PlayerManager::Instance()->TryPay(PlayerCurrencyType::Premium, ENERGY_DRINK_COST)) Dispense();
}

Task<> EnergyDrinkMachineObject::Dispense() {
    AudioManager::Instance()->StopSound(SoundType::VendingMachine);
    PlaySound(SoundType::VendingMachine, false, false);
    co_await Seconds{DispenseTime};
    _energyDrinkTemplate.Instantiate(nullptr, _energyDrinkSpawnpoint->GetPose());
}

} // namespace underbunk
