#pragma once

#include "core/records/RarityType.h"
#include "engine/scene/Record.h"
#include "engine/scene/Template.h"

#include <string>

namespace underbunk {

/// Something to be found in the dirt.
class OreDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    const Template& GetOreTemplateReference() const { return _oreTemplateReference; }
    RarityType GetOreRarity() const { return _oreRarity; }
    int GetOreId() const { return _oreId; }
    /// What the guard pays, in toilet paper.
    float GetOreCost() const { return _oreCost; }
    float GetOreMinYToSpawn() const { return _oreMinYToSpawn; }
    /// In the current language.
    std::string GetOreName() const;

private:
    Template _oreTemplateReference;
    RarityType _oreRarity{};
    int _oreId = 0;
    float _oreCost = 0;
    float _oreMinYToSpawn = 0;
    std::string _oreName;
};

} // namespace underbunk
