/*
 * Activates the world, restores its parts from the save, starts the music and resets the diggable
 * terrain, before the base class finishes the start-up.
 */
#include "world/environment/EnvironmentManager.h"

#include "core/audio/AudioManager.h"
#include "core/saves/GameSerializationSystem.h"
#include "engine/audio/AudioListener.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/LetterObject.h"
#include "world/warehouse/WarehouseNpc.h"

namespace underbunk {

void EnvironmentManager::Describe(Fields& fields) { fields.Required("worldEnvironment", _worldEnvironment); }

Task<> EnvironmentManager::Initialize() {
    _worldEnvironment->GetNode().SetActive(true);
    const Ref<PrisonBuilding> prison = _worldEnvironment->GetPrisonBuilding();
    LoadAndRegister(*prison);
    // Saved items are spawned through EntitiesManager, which therefore has to be up before this
    // manager.
    LoadAndRegister(*prison->GetItemTableObject());
    AudioManager::Instance()->PlayMusicOfDayState();
    AudioListener::SetVolume(1);
    LoadAndRegister(*prison->GetPlayerCellLetter());
    LoadAndRegister(*prison->GetWarehouseNpc());
    _worldEnvironment->ResetDiggableTerrain(true);
    co_await InitializableSingleton::Initialize();
}

} // namespace underbunk
