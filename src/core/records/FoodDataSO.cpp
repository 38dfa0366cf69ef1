/*
 * Reads a food's fields from its record and looks its name up on each call, so that the name
 * follows a change of language.
 */
#include "core/records/FoodDataSO.h"

#include "core/localization/LocalizationSystem.h"

namespace underbunk {

void FoodDataSO::Describe(Fields& fields) {
    fields.Required("foodTemplateReference", _foodTemplateReference);
    fields.Required("foodId", _foodId);
    fields.Required("energyRestorePercentage", _energyRestorePercentage);
    fields.Required("foodNameLocalizationKey", _foodNameLocalizationKey);
}

std::string FoodDataSO::GetFoodName() const { return Localized(_foodNameLocalizationKey); }

} // namespace underbunk
