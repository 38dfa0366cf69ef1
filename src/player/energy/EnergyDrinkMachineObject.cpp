/*
 * Takes payment for a can, lets it appear on the tray after a delay, and carries the number of
 * untaken cans through saves. A paid can is either counted as on its way or held in the list of
 * cans on the tray, and a save writes the sum of both. Loading puts that many straight onto the
 * tray, without sound or wait.
 */
#include "player/energy/EnergyDrinkMachineObject.h"

#include "core/audio/AudioManager.h"
#include "core/saves/GameSerializationSystem.h"
#include "player/PlayerManager.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view UntakenCansKey = "ENERGY_DRINKS_IN_MACHINE";
/// Keeps a damaged save from flooding the scene.
constexpr int MostRestoredCans = 100;
constexpr float DispenseTime = 1;

} // namespace

void EnergyDrinkMachineObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("energyDrinkTemplate", _energyDrinkTemplate);
    fields.Required("energyDrinkSpawnpoint", _energyDrinkSpawnpoint);
}

void EnergyDrinkMachineObject::Start() { LoadAndRegister(*this); }

void EnergyDrinkMachineObject::SaveData(GameSerializationData& data) {
    // A can that is taken is switched off at once and destroyed a little later, so an inactive
    // node counts as taken just like a vanished one.
    std::erase_if(_cans, [](const Ref<Node>& can) { return !can || !can->IsActiveSelf(); });
    data.AddData(UntakenCansKey, _cansOnTheirWay + static_cast<int>(_cans.size()));
}

void EnergyDrinkMachineObject::LoadData(const GameSerializationData& data) {
    // A save without the entry gives 0 cans, and 250 would be cut to 100.
    const int count = std::min(data.TryGetData<int>(UntakenCansKey).value_or(0), MostRestoredCans);
    for (int can = 0; can < count; ++can) PutCanOnTray();
}

void EnergyDrinkMachineObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::BuyEnergyDrink) return;
    if (PlayerManager::Instance()->TryPay(PlayerCurrencyType::Premium, ENERGY_DRINK_COST)) Dispense();
    BaseInteractableObject::Interact(action);
}

Task<> EnergyDrinkMachineObject::Dispense() {
    AudioManager::Instance()->StopSound(SoundType::VendingMachine);
    PlaySound(SoundType::VendingMachine, false, false);
    // Counted before the wait, so that a save made during it still includes the can.
    ++_cansOnTheirWay;
    co_await Seconds{DispenseTime};
    --_cansOnTheirWay;
    PutCanOnTray();
}

void EnergyDrinkMachineObject::PutCanOnTray() {
    _cans.emplace_back(&_energyDrinkTemplate.Instantiate(nullptr, _energyDrinkSpawnpoint->GetPose()));
}

} // namespace underbunk
