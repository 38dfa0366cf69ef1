#pragma once

#include "engine/scene/Record.h"
#include "engine/scene/Template.h"

#include <string>

namespace underbunk {

/// Something to eat.
class FoodDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    const Template& GetFoodTemplateReference() const { return _foodTemplateReference; }
    int GetFoodId() const { return _foodId; }
    /// A fraction of the maximum energy, from 0 to 1.
    float GetEnergyRestorePercentage() const { return _energyRestorePercentage; }
    /// In the current language.
    std::string GetFoodName() const;

private:
    Template _foodTemplateReference;
    int _foodId = 0;
    float _energyRestorePercentage = 0;
    std::string _foodNameLocalizationKey;
};

} // namespace underbunk
