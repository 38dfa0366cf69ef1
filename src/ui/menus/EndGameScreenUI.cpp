/*
 * Swaps the running world for an end screen and later brings the player back into a reset prison.
 * Opening hides the world, sets the player's state, shows the playtime and unlocks achievements.
 * Continuing hands the return to the loading system as a callback, which undoes the swap and
 * resets terrain, prison and playtime.
 */
#include "ui/menus/EndGameScreenUI.h"

#include "core/ports/IAchievements.h"
#include "core/startup/LoadingSystem.h"
#include "core/utils/Utils.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/WorldEnvironment.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {

void EndGameScreenUI::Describe(Fields& fields) {
    fields.Required("screenContent", _screenContent);
    fields.Required("playtimeText", _playtimeText);
}

void EndGameScreenUI::Offer(Operations& operations) {
    operations.Add("OnContinueClicked", this, &EndGameScreenUI::OnContinueClicked);
}

void EndGameScreenUI::EnableEndGameScreen() {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    _screenContent->SetActive(true);
    EnvironmentManager::Instance()->GetWorldEnvironment()->GetNode().SetActive(false);
    player->HandlePlayerState(false, false);

    const int playtime = RoundHalfToEven(player->GetTotalPlayerPlaytime());
    _playtimeText->SetText(Utils::GetTimeStringFromSeconds(playtime, R"(hh\:mm\:ss)"));
    UnlockAchievement(AchievementType::Fugitive);
    // Depends on the player's record at this moment; one who has been caught gets Fugitive alone.
    if (!player->HasBeenCaught()) UnlockAchievement(AchievementType::CriminalMastermind);
}

void EndGameScreenUI::OnContinueClicked() {
    constexpr float FadeTime = 1;
    constexpr float FadeOutDelay = 1;
    // The callback is tied to this screen's life, so it does not run on a screen that is gone.
    LoadingSystem::Instance()->HandleLoad(WhileAlive(this, [this] { ReturnToPrison(); }), "", FadeTime, FadeOutDelay,
                                          false);
}

void EndGameScreenUI::ReturnToPrison() {
    const Ref<WorldEnvironment> world = EnvironmentManager::Instance()->GetWorldEnvironment();
    world->GetNode().SetActive(true);
    PlayerManager::Instance()->HandlePlayerState(true, true);
    world->ResetDiggableTerrain(false);
    Prison().ResetPrison(true);
    PlayerManager::Instance()->ResetPlaytime();
    // Switched off last, so the content stays active until everything behind it has been reset.
    _screenContent->SetActive(false);
}

} // namespace underbunk
