/*
 * Turns the player's actions into movement, look and rope values, and keeps the look settings with
 * the save. Movement and rope are read live, while the look value is pushed in already scaled and
 * held until the next push. One flag gates all three, so with the controls off they read as zero
 * or false.
 */
#include "player/input/PlayerInputSystem.h"

#include "core/ports/Port.h"
#include "core/saves/GameSerializationSystem.h"
#include "player/ports/IFurniture.h"

namespace underbunk {
namespace {

constexpr std::string_view ControllerTypeKey = "CONTROLLER_TYPE";
constexpr std::string_view SensitivityKey = "ROTATION_SENSITIVITY";

} // namespace

Task<> PlayerInputSystem::Initialize() {
    LoadAndRegister(*this);
    // Must come before HandleInputs, because reading the empty optional with value() throws.
    // HandleInputs never touches the UI map, so the interface keeps its input while the player's
    // controls are off.
    _inputs.emplace().UI().Enable();
    HandleInputs(true);
    co_await InitializableSingleton::Initialize();
}

void PlayerInputSystem::SaveData(GameSerializationData& data) {
    data.AddData(ControllerTypeKey, _isAlternativeRotationControllerEnabled ? 1 : 0);
    data.AddData(SensitivityKey, _rotationInputSensitivity);
}

void PlayerInputSystem::LoadData(const GameSerializationData& data) {
    // A stored 1 selects the alternative controller, any other number the standard one.
    if (const std::optional<int> type = data.TryGetData<int>(ControllerTypeKey)) {
        SetControllerType(*type == 1);
    } else if (data.HasData(ControllerTypeKey)) {
        _isAlternativeRotationControllerEnabled = false;
    }
    _rotationInputSensitivity = data.TryGetData<float>(SensitivityKey).value_or(_rotationInputSensitivity);
}

void PlayerInputSystem::DisposeInputs() {
    // The optional stays filled after this; the cleared flag keeps the getters away from the
    // disposed actions.
    if (_inputs) _inputs->Dispose();
    _areInputsEnabled = false;
}

void PlayerInputSystem::HandleInputs(bool areInputsEnabled) {
    if (areInputsEnabled) {
        Inputs().Player().Enable();
    } else {
        Inputs().Player().Disable();
    }
    _areInputsEnabled = areInputsEnabled;
}

Vec2 PlayerInputSystem::GetPlayerMovementInput() const {
    return _areInputsEnabled ? _inputs.value().Player().Move->ReadValue() : Vec2();
}

Vec2 PlayerInputSystem::GetPlayerRotationInput() const {
    const Ref<IFurniture> furniture = Port<IFurniture>();
    // The stored look value is hidden, not cleared, while furniture is being rotated.
    return !_areInputsEnabled || (furniture && furniture->IsRotatingFurniture()) ? Vec2() : _controllerInputValue;
}

bool PlayerInputSystem::IsRopeUsed() const {
    return _areInputsEnabled && _inputs.value().Player().Jetpack->IsPressed();
}

void PlayerInputSystem::SetControllerType(bool isAlternative) {
    _isAlternativeRotationControllerEnabled = isAlternative;
    e_OnControllerTypeChanged.Raise(isAlternative);
}

} // namespace underbunk
