#pragma once

#include "core/records/OreSpawnDataSO.h"
#include "core/saves/ISerializable.h"
#include "player/ores/OreEntity.h"

#include <vector>

namespace underbunk {

/// Places finds where the player digs, and keeps and saves those that he has not taken yet.
class OreHandler final : public Component, public ISerializable {
public:
    void Describe(Fields& fields) override;
    void SaveData(GameSerializationData& data) override;
    /// Restores all finds before it returns, so that no save can miss one. Skips an id that no ore has.
    void LoadData(const GameSerializationData& data) override;

    /// Draws a find for the depth, and places it if the spot is free. With the offset it lies a
    /// little further along the way that `playerPosition` faces.
    Task<> TrySpawnOre(Ref<Node> playerPosition, Vec3 digPosition, bool addPosOffset);
    bool CheckIfCanSpawnOreInThisPos(Vec3 spawnPos) const;

    /// A find that is kept and saved, out of sight until the caller places it. Absent for an unknown id.
    Task<Ref<OreEntity>> SpawnOreEntity(int oreId);
    /// A copy to look at, which belongs to the caller. Absent for an unknown id.
    Task<Ref<OreEntity>> SpawnItemDummy(int itemId);

    /// In the order of their appearing.
    const std::vector<Ref<OreEntity>>& SpawnedOres() const { return _spawnedOres; }
    /// Leaves alone a find that is not kept here.
    void RemoveOre(Ref<OreEntity> oreEntity);
    void ClearAllOres();

private:
    int DrawOreId(float height) const;
    Ref<OreEntity> CreateOre(int oreId, bool isDummy);

    const OreSpawnDataSO* _oreSpawnData = nullptr; ///< Its first ore is the one found when no draw succeeds.
    float _oreSpawnCheckRadius = 0;                ///< How far a new find keeps from the others.
    float _maxSpawnY = 0;                          ///< Finds lie above this height.

    std::vector<Ref<OreEntity>> _spawnedOres;
};

} // namespace underbunk
