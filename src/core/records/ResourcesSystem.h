#pragma once

#include "core/records/FoodDataSO.h"
#include "core/records/FurnitureDataSO.h"
#include "core/records/OreDataSO.h"
#include "core/records/SkillDataSO.h"
#include "core/records/SoundDataSO.h"
#include "core/records/UpgradeDataSO.h"
#include "core/records/VfxEffectDataSO.h"
#include "core/startup/InitializableSingleton.h"

#include <vector>

namespace underbunk {

/// Loads the families of records and hands them out. A look-up gives the first match; when there
/// is none it logs an error and gives null.
class ResourcesSystem final : public InitializableSingleton<ResourcesSystem> {
public:
    Task<> Initialize() override;

    /// The first effect of all stands in for a missing one.
    const VfxEffectDataSO* GetVfxEffectDataByType(VfxEffectType type) const;
    const OreDataSO* GetItemDataById(int itemId) const;
    const SoundDataSO* GetSoundDataByType(SoundType soundType) const;
    const SkillDataSO* GetSkillDataByType(SkillType skillType) const;
    const UpgradeDataSO* GetUpgradeDataByType(UpgradeType upgradeType) const;
    const FurnitureDataSO* GetFurnitureDataById(int furnitureId) const;
    const FoodDataSO* GetFoodDataById(int foodId) const;
    const std::vector<const OreDataSO*>& GetItemDatas() const { return _oreDatas; }

private:
    std::vector<const VfxEffectDataSO*> _vfxEffectsDatas;
    std::vector<const OreDataSO*> _oreDatas;
    std::vector<const SoundDataSO*> _soundDatas;
    std::vector<const SkillDataSO*> _skillDatas;
    std::vector<const UpgradeDataSO*> _upgradeDatas;
    std::vector<const FurnitureDataSO*> _furnitureDatas;
    std::vector<const FoodDataSO*> _foodDatas;
};

inline const ResourcesSystem& Resources() { return *ResourcesSystem::Instance(); }

} // namespace underbunk
