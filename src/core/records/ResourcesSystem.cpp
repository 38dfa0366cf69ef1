/*
 * Loads seven families of records into vectors of pointers and answers look-ups by id or type with
 * a linear search. Initialize fills the vectors; a look-up made before that finds them empty, logs
 * an error and gives null. The look-ups share FindRecord, which differs between them just in the
 * getter to compare and the error text.
 */
#include "core/records/ResourcesSystem.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr auto VFX_EFFECTS_DATAS_PATH = "VfxEffectsDatas";
constexpr auto ORE_DATAS_PATH = "OreDatas";
constexpr auto SOUND_DATAS_PATH = "SoundDatas";
constexpr auto SKILL_DATAS_PATH = "SkillDatas";
constexpr auto UPGRADE_DATAS_PATH = "UpgradeDatas";
constexpr auto FURNITURE_DATAS_PATH = "FurnitureDatas";
constexpr auto FOOD_DATAS_PATH = "FoodDatas";

// Compares the key with what the getter returns for each record, using the getter as the
// projection of the search. The complaint is a format string checked at run time, so it may hold
// no placeholder beyond the single {} for the key, or fmt throws.
template <class T, class Key>
const T* FindRecord(const std::vector<const T*>& records, Key (T::*keyOf)() const, Key key,
                    std::string_view complaint) {
    const auto found = std::ranges::find(records, key, keyOf);
    if (found != records.end()) return *found;
    // An enum key is logged by name and other keys as they are. The branch not taken is not
    // instantiated, so an int key never needs EnumName.
    if constexpr (std::is_enum_v<Key>) {
        Log::Error(fmt::format(fmt::runtime(complaint), EnumName(key)));
    } else {
        Log::Error(fmt::format(fmt::runtime(complaint), key));
    }
    return nullptr;
}

} // namespace

// The base class's Initialize comes last, so that all the vectors are filled before it runs.
Task<> ResourcesSystem::Initialize() {
    _vfxEffectsDatas = Records::LoadAll<VfxEffectDataSO>(VFX_EFFECTS_DATAS_PATH);
    _oreDatas = Records::LoadAll<OreDataSO>(ORE_DATAS_PATH);
    _soundDatas = Records::LoadAll<SoundDataSO>(SOUND_DATAS_PATH);
    _skillDatas = Records::LoadAll<SkillDataSO>(SKILL_DATAS_PATH);
    _upgradeDatas = Records::LoadAll<UpgradeDataSO>(UPGRADE_DATAS_PATH);
    _furnitureDatas = Records::LoadAll<FurnitureDataSO>(FURNITURE_DATAS_PATH);
    _foodDatas = Records::LoadAll<FoodDataSO>(FOOD_DATAS_PATH);
    co_await InitializableSingleton::Initialize();
}

const VfxEffectDataSO* ResourcesSystem::GetVfxEffectDataByType(VfxEffectType type) const {
    const auto* found =
        FindRecord(_vfxEffectsDatas, &VfxEffectDataSO::GetVfxEffectType, type, "VFX Effect of type {} not found!");
    // Null comes back just when no effect is loaded at all. If Explosion is missing and the first
    // record is Dust, the error is logged and Dust is returned.
    return found || _vfxEffectsDatas.empty() ? found : _vfxEffectsDatas.front();
}

const OreDataSO* ResourcesSystem::GetItemDataById(int itemId) const {
    return FindRecord(_oreDatas, &OreDataSO::GetOreId, itemId, "Item data with id {} does not exists!");
}

const SoundDataSO* ResourcesSystem::GetSoundDataByType(SoundType soundType) const {
    return FindRecord(_soundDatas, &SoundDataSO::GetSoundType, soundType, "Sound data of type {} does not exists!");
}

const SkillDataSO* ResourcesSystem::GetSkillDataByType(SkillType skillType) const {
    return FindRecord(_skillDatas, &SkillDataSO::GetSkillType, skillType, "Skill data of type {} does not exists!");
}

const UpgradeDataSO* ResourcesSystem::GetUpgradeDataByType(UpgradeType upgradeType) const {
    return FindRecord(_upgradeDatas, &UpgradeDataSO::GetUpgradeType, upgradeType,
                      "Upgrade data of type {} does not exists!");
}

const FurnitureDataSO* ResourcesSystem::GetFurnitureDataById(int furnitureId) const {
    return FindRecord(_furnitureDatas, &FurnitureDataSO::GetFurnitureId, furnitureId,
                      "Furniture data with id {} does not exists!");
}

const FoodDataSO* ResourcesSystem::GetFoodDataById(int foodId) const {
    return FindRecord(_foodDatas, &FoodDataSO::GetFoodId, foodId, "Food data with id {} does not exists!");
}

} // namespace underbunk
