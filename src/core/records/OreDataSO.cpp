/*
 * Describes one ore's record, whose stored name is a localisation key rather than display text.
 */
#include "core/records/OreDataSO.h"

#include "core/localization/LocalizationSystem.h"

namespace underbunk {

void OreDataSO::Describe(Fields& fields) {
    fields.Required("oreTemplateReference", _oreTemplateReference);
    fields.Required("oreRarity", _oreRarity);
    fields.Required("oreId", _oreId);
    fields.Required("oreCost", _oreCost);
    fields.Required("oreMinYToSpawn", _oreMinYToSpawn);
    fields.Required("oreName", _oreName);
}

// Looked up anew at each call, so the result follows a change of language.
std::string OreDataSO::GetOreName() const { return Localized(_oreName); }

} // namespace underbunk
