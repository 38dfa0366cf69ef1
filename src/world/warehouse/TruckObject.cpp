#include "world/warehouse/TruckObject.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "core/startup/LoadingSystem.h"
#include "core/time/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/interaction/InteractionHandler.h"
#include "player/ports/Screens.h"
#include "services/game/AnalyticsSystem.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {
namespace {

constexpr float DoorRise = 3;

// In seconds.
constexpr float CameraTravel = 6;
constexpr float DoorDelay = 3;
constexpr float DoorTravel = 4;

void BehindOverlay(const std::string& text, std::function<void()> action) {
    constexpr float FadeSeconds = 1;
    constexpr float BlackSeconds = 1;
    LoadingSystem::Instance()->HandleLoad(std::move(action), text, FadeSeconds, BlackSeconds, false);
}

/// Neither the guard nor the hour may break into the cut-scene: a guard who came would look for his windows,
/// and a notice of the hour (dinner, lights out) for its toast, while the interface is hidden and gives none.
void HoldThePrison() {
    GameTimeManager::Instance()->HandleTimeBlock(true);
    Prison().GetPolicemanNpc()->ChangePolicemanState(PolicemanState::ReadyToCall);
    Prison().SetBaseGuardTimeout();
}

void ShowEnding() {
    GameTimeManager::Instance()->HandleTimeBlock(false);
    Port<IScreens>()->HandleMainCanvas(true);
    FindScreen<IEndGameScreen>()->EnableEndGameScreen();
}

} // namespace

void TruckObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("cutsceneCamera", _cutsceneCamera);
    fields.Required("cutsceneCameraTargetPos", _cutsceneCameraTargetPos);
    fields.Required("garageDoors", _garageDoors);
}

// The world comes back after the ending, and the player must see it through his own eyes again.
void TruckObject::OnEnable() { _cutsceneCamera->SetActive(false); }

void TruckObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::Enter) return;
    HandleEscape();
    Player().GetInteractionHandler()->ClearTarget();
}

void TruckObject::HandleEscape() {
    _wasInteracted = true;
    SendAnalyticsEvent("Finished_Game");
    HoldThePrison();
    BehindOverlay("", WhileAlive(this, [this] { PlayCutscene(); }));
}

void TruckObject::PlayCutscene() {
    PlaySound(SoundType::EngineStart);
    PlayerManager::Instance()->HandlePlayerState(false, false);
    Port<IScreens>()->HandleMainCanvas(false);
    _cutsceneCamera->SetActive(true);
    TweenPosition(*_cutsceneCamera, _cutsceneCameraTargetPos->Position(), CameraTravel).ThenKillTweens();
    TweenPositionY(*_garageDoors, _garageDoors->Position().y + DoorRise, DoorTravel)
        .SetDelay(DoorDelay)
        .OnComplete(this, [] { BehindOverlay(Localized("ui_busted"), ShowEnding); });
}

} // namespace underbunk
