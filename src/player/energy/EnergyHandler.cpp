/*
 * Holds the player's energy and passes every change through ChangeEnergyAmount, which stores the
 * value, raises the event and asks for the popup at zero or below. The maximum is not stored but
 * worked out from the upgrades whenever it is needed.
 */
#include "player/energy/EnergyHandler.h"

#include "core/ports/IScreens.h"
#include "core/saves/GameSerializationSystem.h"
#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/ports/Screens.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view EnergyKey = "ENERGY_VALUE";

} // namespace

void EnergyHandler::OnEnable() {
    for (const UpgradeType type : {UpgradeType::EnergyUpgrade, UpgradeType::BenchPressEnergyUpgrade}) {
        // Sets the energy to the value it already has, just to raise the event with the new
        // maximum. An upgrade therefore does not refill anything.
        Upgrade(type).e_OnUpgradeStateChanged.SubscribeWhileEnabled(
            this, [this] { ChangeEnergyAmount(_currentEnergyValue); });
    }
}

void EnergyHandler::Start() { LoadAndRegister(*this); }

void EnergyHandler::SaveData(GameSerializationData& data) {
    data.AddData(EnergyKey, static_cast<float>(RoundHalfToEven(_currentEnergyValue)));
}

void EnergyHandler::LoadData(const GameSerializationData& data) {
    // Without a saved value the player starts with full energy.
    ChangeEnergyAmount(data.TryGetData<float>(EnergyKey).value_or(GetBaseEnergyValue(false)));
}

float EnergyHandler::GetBaseEnergyValue(bool onlyEnergyUpgradeModifier) const {
    // The upgrade is a fraction on top of the base, the bench press a flat addition: base 100 with
    // 0.5 and 20 gives 150, then 170.
    const float upgraded = (UpgradeValue(UpgradeType::EnergyUpgrade) + 1) * GameData().GetBaseEnergyAmount();
    return onlyEnergyUpgradeModifier ? upgraded : upgraded + UpgradeValue(UpgradeType::BenchPressEnergyUpgrade);
}

void EnergyHandler::ChangeEnergyAmount(float newEnergyAmount) {
    _currentEnergyValue = newEnergyAmount;
    e_OnEnergyValueChanged.Raise(_currentEnergyValue, GetBaseEnergyValue(false));
    if (_currentEnergyValue > 0) return;
    if (const Ref<IOutOfEnergyScreen> screen = FindScreen<IOutOfEnergyScreen>()) screen->ShowOutOfEnergyPopup();
}

void EnergyHandler::RestoreEnergy(float energyToRestore) {
    ChangeEnergyAmount(std::min(_currentEnergyValue + energyToRestore, GetBaseEnergyValue(false)));
}

void EnergyHandler::RestoreEnergyByPercentage(float percentageToRestore) {
    RestoreEnergy(GetBaseEnergyValue(false) * percentageToRestore);
}

} // namespace underbunk
