#pragma once

#include "core/saves/ISerializable.h"
#include "engine/Scripting.h"

namespace underbunk {

/// The energy that digging uses up. Running out of it opens the popup that offers more.
class EnergyHandler final : public Component, public ISerializable {
public:
    /// The energy and its maximum; also raised when only the maximum has changed.
    Event<float, float> e_OnEnergyValueChanged;

    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    /// It may lie below zero.
    float CurrentEnergyValue() const { return _currentEnergyValue; }
    /// The maximum; without what the bench press adds, if asked.
    float GetBaseEnergyValue(bool onlyEnergyUpgradeModifier) const;

    /// Sets the energy, without bounds.
    void ChangeEnergyAmount(float newEnergyAmount);
    void ForceEnergy(float energyAmountToForce) { ChangeEnergyAmount(energyAmountToForce); }
    void TakeEnergy(float energyToTakeAmount) { ChangeEnergyAmount(_currentEnergyValue - energyToTakeAmount); }
    /// Adds up to the maximum.
    void RestoreEnergy(float energyToRestore);
    /// Takes a fraction of the maximum: 0.4 for 40 %.
    void RestoreEnergyByPercentage(float percentageToRestore);

private:
    void OnEnable() override;
    void Start() override;

    float _currentEnergyValue = 0;
};

} // namespace underbunk
