/*
 * Loads the player's record and inventory, then makes the body and hangs the cameras on it.
 * Currency changes meet in ChangeCurrency, which updates the record, raises the event and asks for
 * a save. Being caught runs in two halves: HandlePlayerGameOver marks it at once, and Punish is
 * handed to the loading system to run behind the black screen.
 */
#include "player/PlayerManager.h"

#include "core/cameras/CameraManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IAchievements.h"
#include "core/ports/IToast.h"
#include "core/saves/GameSerializationSystem.h"
#include "core/startup/GameManager.h"
#include "core/startup/LoadingSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/PlayerHands.h"
#include "player/energy/EnergyHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "player/ports/IPrison.h"

namespace underbunk {
namespace {

// Saving and loading share these keys. Under a changed key, an existing save would no longer be
// found and the present values would stay.
constexpr std::string_view PlayerDataKey = "PLAYER_DATA";
constexpr std::string_view InventoryKey = "PLAYER_INVENTORY";

constexpr float BelongingsSaveDelay = 0.1f;
constexpr float TeleportSettleTime = 0.05f;

constexpr float CaughtFadeTime = 2;
constexpr float ExhaustedFadeTime = 1;
constexpr float BlackScreenTime = 2;
constexpr float EnergyShareAfterCatch = 0.25f;

} // namespace

void SaveBelongingsSoon() { GameSerializationSystem::Instance()->HandleSaveWithDelay(BelongingsSaveDelay); }

void PlayerManager::Describe(Fields& fields) {
    fields.Required("playerObjectTemplateReference", _playerObjectTemplateReference);
    fields.Required("playerSpawnpoint", _playerSpawnpoint);
}

Task<> PlayerManager::Initialize() {
    co_await InitializableSingleton::Initialize();
    // The record is loaded before the body is made, so whatever starts up with the body finds the
    // saved values.
    GameSerializationSystem::Instance()->LoadObjectData(*this);

    const Ref<Node> body =
        co_await _playerObjectTemplateReference.InstantiateAsync(nullptr, _playerSpawnpoint->GetPose());
    _spawnedPlayerObject = body->GetComponent<PlayerObject>();
    ResetPlayerPosToDefaultPoint();
    LoadAndRegister(*_spawnedPlayerObject);

    AttachPlayerCamera();
    Node& toolCamera = CameraManager::Instance()->GetToolCamera()->GetNode();
    toolCamera.SetParent(_spawnedPlayerObject->GetCameraTransform());
    // Zero offsets put the tool camera exactly on the body's camera mount, so both move and turn
    // as one.
    toolCamera.SetLocalPosition({});
    toolCamera.SetLocalRotation({});

    GameSerializationSystem::Instance()->RegisterObjectToSerialize(*this);
}

void PlayerManager::SaveData(GameSerializationData& data) {
    data.AddData(PlayerDataKey, _playerData);
    data.AddData(InventoryKey, _playerInventory);
}

void PlayerManager::LoadData(const GameSerializationData& data) {
    // Without saved data the present value stays, so a new game keeps its defaults.
    _playerData = data.TryGetData<PlayerData>(PlayerDataKey).value_or(_playerData);
    _playerData.RaiseLevelsToNotOwned();
    _playerInventory = data.TryGetData<PlayerInventory>(InventoryKey).value_or(_playerInventory);
}

float PlayerManager::GetPlayerCurrencyValue(PlayerCurrencyType currencyType) const {
    // Any currency other than toilet paper is read as the premium one.
    return currencyType == PlayerCurrencyType::ToiletPaper ? _playerData.PlayerToiletPaperCurrency()
                                                           : _playerData.PlayerPremiumCurrency();
}

bool PlayerManager::CanPlayerBuy(PlayerCurrencyType currencyType, float cost) const {
    // A cost equal to the whole balance can still be paid.
    return cost <= GetPlayerCurrencyValue(currencyType);
}

void PlayerManager::AddPlayerCurrency(PlayerCurrencyType currencyType, float amountToAdd) {
    ChangeCurrency(currencyType, false, amountToAdd);
}

void PlayerManager::RemovePlayerCurrency(PlayerCurrencyType currencyType, float amountToRemove) {
    ChangeCurrency(currencyType, true, amountToRemove);
}

// On false the balance is untouched and no save is asked for.
bool PlayerManager::TryPay(PlayerCurrencyType currencyType, float cost) {
    if (!CanPlayerBuy(currencyType, cost)) {
        ShowToast("ui_insufficient_funds");
        return false;
    }
    RemovePlayerCurrency(currencyType, cost);
    return true;
}

void PlayerManager::ChangeCurrency(PlayerCurrencyType currencyType, bool isRemoved, float amount) {
    // The record takes a new total, not a difference: removing 3 from 10 sets 7.
    _playerData.ChangeCurrencyValue(currencyType,
                                    GetPlayerCurrencyValue(currencyType) + (isRemoved ? -amount : amount));
    // Raised after the record has changed, so listeners read the new total. They get a whole
    // number: a change of 2.5 is announced as 2, though the record moves by 2.5.
    e_OnPlayerCurrencyChanged.Raise(currencyType, isRemoved, RoundHalfToEven(amount));
    SaveBelongingsSoon();
}

void PlayerManager::ActivateCompass() {
    // Set before the event, so a listener that asks HasCompass gets true. Unlike a currency
    // change, this asks for no save.
    _playerData.SetCompassBought(true);
    e_OnCompassBought.Raise();
}

void PlayerManager::SetPlayerPositionAndRotation(Vec3 playerPos, Quat playerRot) {
    // Does nothing while there is no body. The routine is not awaited, so the body has not moved
    // yet when this returns.
    if (_spawnedPlayerObject) Teleport({playerPos, playerRot});
}

void PlayerManager::ResetPlayerPosToDefaultPoint() {
    SetPlayerPositionAndRotation(_playerSpawnpoint->Position(), _playerSpawnpoint->Rotation());
}

// The pose is taken by value because the routine outlives the call that started it.
Routine PlayerManager::Teleport(Pose pose) {
    const Ref<Rigidbody> body = _spawnedPlayerObject->GetRigidbody();
    // Interpolation would draw the jump as a fast glide between the two places, so it is off until
    // the body has settled. The speeds are cleared so that the body does not carry its old motion
    // along.
    body->SetInterpolation(false);
    body->SetAngularVelocity({});
    body->SetVelocity({});
    co_await Seconds{TeleportSettleTime};
    body->GetNode().SetPose(pose);
    co_await Seconds{TeleportSettleTime};
    body->SetInterpolation(true);
}

// Needs the spawned body, so it may only be called after Initialize. The two flags are
// independent: a player can be active with his interactions blocked.
void PlayerManager::HandlePlayerState(bool isPlayerActive, bool areInteractionsEnabled) {
    _spawnedPlayerObject->GetNode().SetActive(isPlayerActive);
    e_OnPlayerActiveStateChanged.Raise(isPlayerActive);
    _spawnedPlayerObject->GetInteractionHandler()->HandleInteractionBlock(!areInteractionsEnabled);
    // When the player is switched off, the camera keeps the targets it had.
    if (isPlayerActive) AttachPlayerCamera();
}

void PlayerManager::AttachPlayerCamera() const {
    Node& mount = _spawnedPlayerObject->GetCameraTransform();
    CameraManager::Instance()->SetCameraFollowTarget(GameCameraType::PlayerCamera, &mount);
    CameraManager::Instance()->SetCameraLookAtTarget(GameCameraType::PlayerCamera, &mount);
}

// The text and the action are taken by value, since the task can pause and outlive the caller's
// arguments.
Task<> PlayerManager::HandlePlayerGameOver(std::function<void()> actionAfterBlackScreen, bool isEnergyGameOver,
                                           bool resetHole, bool removePlayerItems,
                                           std::string gameoverLocalizationKey) {
    // Checked once, before the wait, so a later SetCanGameover does not stop a game over already
    // under way.
    if (!_canGameover) co_return;
    co_await Until{IsGameInitialized};

    UnlockAchievement(AchievementType::FirstTime);
    // The mark and the event come at once, while the penalty waits for the black screen.
    _playerData.SetHasBeenCaught(true);
    e_OnPlayerCatched.Raise();

    // Captures copies, because this may run after the task and its parameters are gone. The action
    // comes after Punish, so it finds the prison already reset.
    const auto behindBlackScreen = WhileAlive(this, [=, this] {
        Punish(resetHole, removePlayerItems);
        if (actionAfterBlackScreen) actionAfterBlackScreen();
    });
    // Not awaited, so the end of this task does not promise that the penalty has been applied.
    // Exhaustion fades in 1 second, any other catch in 2.
    LoadingSystem::Instance()->HandleLoad(behindBlackScreen, Localized(gameoverLocalizationKey),
                                          isEnergyGameOver ? ExhaustedFadeTime : CaughtFadeTime, BlackScreenTime,
                                          isEnergyGameOver);
}

// Applies the whole penalty in one go, without pausing. The flags decide only about the hole and
// the items; energy and tool are affected in either case.
void PlayerManager::Punish(bool resetHole, bool removePlayerItems) {
    const Ref<IPrison> prison = Port<IPrison>();
    PlayerObject& player = *_spawnedPlayerObject;

    prison->ResetPrison(resetHole);
    player.ResetPlayerHead();
    if (removePlayerItems) {
        _playerInventory.ClearInventory();
        prison->ClearItemTable();
    }
    EnergyHandler& energy = *player.GetEnergyHandler();
    // Energy is set, not reduced, so what he had left does not matter: a base value of 100 leaves
    // him 25.
    energy.ForceEnergy(energy.GetBaseEnergyValue(false) * EnergyShareAfterCatch);
    if (resetHole) prison->FillInHole();

    PlayerUpgrade& tool = GetUpgradeByType(UpgradeType::ToolUpgrade);
    // A hidden tool is spared, and level 0 is the floor: level 3 falls to 2, while 0 stays 0.
    if (!player.GetDigHandler()->IsToolHidden() && tool.UpgradeLevel() > 0) {
        tool.ChangeUpgradeLevel(tool.UpgradeLevel() - 1, true);
    }

    // The tool was slid down if he was carrying dirt, and only comes up once the hands are empty.
    player.GetPlayerHands()->HandleHandsVisibility(false);
    player.GetDigHandler()->HandleDigToolVisibility(true);
}

} // namespace underbunk
