#pragma once

#include "engine/scene/Record.h"

#include <vector>

namespace underbunk {

struct OreSpawnData {
    void Describe(Fields& fields);

    int OreId = 0;
    float OreRarity = 0; ///< The chance, from 0 to 100.
};

/// How likely a dig is to turn up each ore.
class OreSpawnDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    const std::vector<OreSpawnData>& GetOreSpawnDatas() const { return _oreSpawnDatas; }

private:
    std::vector<OreSpawnData> _oreSpawnDatas;
};

} // namespace underbunk
