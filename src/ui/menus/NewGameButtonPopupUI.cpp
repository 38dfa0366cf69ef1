/*
 * Deletes the saved game and the persisted terrain and then loads the main scene; both deletions
 * come first, so that the scene does not start from the old progress.
 */
#include "ui/menus/NewGameButtonPopupUI.h"

#include "core/saves/GameSerializationSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"

namespace underbunk {

void NewGameButtonPopupUI::Offer(Operations& operations) {
    operations.Add("OnNewGameClicked", this, &NewGameButtonPopupUI::OnNewGameClicked);
    operations.Add("OnCloseClicked", this, &NewGameButtonPopupUI::OnCloseClicked);
}

void NewGameButtonPopupUI::OnNewGameClicked() {
    GameSerializationSystem::Instance()->ClearSave();
    Terrain::DeletePersistedData();
    Scenes::Load("MainScene");
}

} // namespace underbunk
