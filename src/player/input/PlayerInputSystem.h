#pragma once

#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"
#include "player/input/Inputs.h"

#include <optional>

namespace underbunk {

/// Tells the body how the player wants to walk, look and climb, unless his controls are taken away.
class PlayerInputSystem final : public InitializableSingleton<PlayerInputSystem>, public ISerializable {
public:
    static inline const StaticEvent<bool> e_OnControllerTypeChanged;

    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    underbunk::Inputs& Inputs() { return _inputs.value(); }
    void DisposeInputs();

    /// One flag, not a count: the last call wins.
    void HandleInputs(bool areInputsEnabled);
    bool AreInputsEnabled() const { return _areInputsEnabled; }

    Vec2 GetPlayerMovementInput() const;
    Vec2 GetPlayerRotationInput() const;
    /// For the look area, every frame. The input is multiplied by the sensitivity.
    void SetPlayerRotationInput(Vec2 rotationInput) {
        _controllerInputValue = rotationInput * _rotationInputSensitivity;
    }
    bool IsRopeUsed() const;

    float RotationInputSensitivity() const { return _rotationInputSensitivity; }
    void ChangeRotationSensitivity(float newSensitivity) { _rotationInputSensitivity = newSensitivity; }
    bool IsAlternativeRotationControllerEnabled() const { return _isAlternativeRotationControllerEnabled; }
    void ChangeControllerType() { SetControllerType(!_isAlternativeRotationControllerEnabled); }

private:
    static constexpr float DefaultSensitivity = 25;

    void SetControllerType(bool isAlternative);

    std::optional<underbunk::Inputs> _inputs;
    Vec2 _controllerInputValue;
    float _rotationInputSensitivity = DefaultSensitivity;
    bool _isAlternativeRotationControllerEnabled = false;
    bool _areInputsEnabled = false;
};

} // namespace underbunk
