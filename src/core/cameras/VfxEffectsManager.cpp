/*
 * Looks up an effect's record, awaits its template and places a parentless instance that is
 * destroyed after the record's duration; without a record nothing spawns.
 */
#include "core/cameras/VfxEffectsManager.h"

#include "core/records/ResourcesSystem.h"

namespace underbunk {

Task<> VfxEffectsManager::SpawnEffectAtPosition(VfxEffectType effectType, Vec3 position, Quat rotation) {
    const VfxEffectDataSO* effect = Resources().GetVfxEffectDataByType(effectType);
    if (!effect) co_return;
    const Template effectTemplate = co_await effect->GetEffectTemplate();
    effectTemplate.Instantiate(nullptr, Pose{position, rotation}).Destroy(effect->GetEffectDuration());
}

} // namespace underbunk
