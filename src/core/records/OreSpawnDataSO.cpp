/*
 * Describes the spawn table: a required list whose entries pair an ore id with its chance.
 */
#include "core/records/OreSpawnDataSO.h"

namespace underbunk {

void OreSpawnData::Describe(Fields& fields) {
    fields.Required("oreId", OreId);
    fields.Required("oreRarity", OreRarity);
}

void OreSpawnDataSO::Describe(Fields& fields) { fields.Required("oreSpawnDatas", _oreSpawnDatas); }

} // namespace underbunk
