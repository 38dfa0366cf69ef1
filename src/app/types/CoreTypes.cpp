/*
 * Enters the core services in TypeTable, grouped by feature, together with the record types that
 * go with them. AddAllTypes calls it right after the engine's own types.
 */
#include "app/types/Types.h"

#include "core/audio/AudioManager.h"
#include "core/cameras/CameraManager.h"
#include "core/cameras/VfxEffectsManager.h"
#include "core/localization/LocalizationDataSO.h"
#include "core/localization/LocalizationSystem.h"
#include "core/quality/GameQualityManager.h"
#include "core/records/OreSpawnDataSO.h"
#include "core/records/ResourcesSystem.h"
#include "core/saves/GameSerializationSystem.h"
#include "core/startup/GameManager.h"
#include "core/startup/LoadingSystem.h"
#include "core/time/GameTimeManager.h"
#include "engine/scene/TypeTable.h"

namespace underbunk {

void AddCoreTypes() {
    TypeTable::Add<GameManager, LoadingSystem, GameSerializationSystem>();
    TypeTable::Add<ResourcesSystem, GameDataSO, SkillDataSO, UpgradeDataSO, ToolUpgradeDataSO>();
    TypeTable::Add<OreDataSO, OreSpawnDataSO, FoodDataSO, FurnitureDataSO>();
    TypeTable::Add<LocalizationSystem, LocalizationDataSO>();
    TypeTable::Add<GameTimeManager>();
    // AudioManager.h only forward-declares SoundDataSO, so a full definition can reach this call
    // only through another include.
    TypeTable::Add<AudioManager, SoundDataSO>();
    // VfxEffectDataSO needs no include here, because VfxEffectsManager.h brings it in.
    TypeTable::Add<CameraManager, VfxEffectsManager, VfxEffectDataSO>();
    TypeTable::Add<GameQualityManager, DevicePerformanceBenchmark>();
}

} // namespace underbunk
