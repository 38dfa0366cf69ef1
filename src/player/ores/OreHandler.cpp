/*
 * Chooses, places and keeps the finds of the world. A dig draws an id for its depth, works out a
 * spot, checks it and then creates the ore a frame later. CreateOre is the one place where ores
 * join the list, and saving, removing and clearing work from that list. Dummies are made the same
 * way but stay out of it.
 */
#include "player/ores/OreHandler.h"

#include "core/records/ResourcesSystem.h"
#include "core/utils/Utils.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"

#include <algorithm>
#include <cmath>

namespace underbunk {
namespace {

constexpr std::string_view OresKey = "Spawned_Ores_Datas";

constexpr Vec3 OutOfSight{0, -100, 0};
constexpr float LeastOffset = 0.3f;
constexpr float MostOffset = 0.6f;
constexpr float FarthestWall = 1;
constexpr float FoundationClearance = 0.1f;
constexpr int AngleCount = 359;
constexpr float RemovedOreLifetime = 0.25f;

/// A strong tool bites deeper than the offset, which would leave the find hanging in the air: it
/// goes on to the wall then.
Vec3 SpotBeyond(Vec3 digPosition, Vec3 direction) {
    const Vec3 spot = digPosition + direction * Random::Range(LeastOffset, MostOffset);
    // Zero or less means that the spot is still in the ground. Otherwise a ray looks up to 1
    // further on, and if it meets no wall the first spot stands.
    if (Terrain::SignedDistance(spot) <= 0) return spot;
    const std::optional<RaycastHit> wall = Physics::Raycast({spot, direction}, FarthestWall);
    return wall ? wall->point : spot;
}

Quat RandomTumble() {
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random::Range(0, AngleCount));
    return FromEuler(angles);
}

} // namespace

void OreHandler::Describe(Fields& fields) {
    fields.Required("oreSpawnData", _oreSpawnData);
    fields.Required("oreSpawnCheckRadius", _oreSpawnCheckRadius);
    fields.Required("maxSpawnY", _maxSpawnY);
}

void OreHandler::SaveData(GameSerializationData& data) {
    std::vector<OreSerializationData> saved;
    for (const Ref<OreEntity>& ore : _spawnedOres) {
        if (ore) saved.push_back(ore->GetOreSerializationData());
    }
    data.AddData(OresKey, saved);
}

// Adds to the finds already kept and does not clear them. CreateOre is called directly because
// SpawnOreEntity would wait a frame.
void OreHandler::LoadData(const GameSerializationData& data) {
    const auto saved = data.TryGetData<std::vector<OreSerializationData>>(OresKey);
    if (!saved) return;
    for (const OreSerializationData& each : *saved) {
        if (const Ref<OreEntity> ore = CreateOre(each.OreId, false)) ore->LoadOreSerializationData(each);
    }
}

Task<> OreHandler::TrySpawnOre(Ref<Node> playerPosition, Vec3 digPosition, bool addPosOffset) {
    const int oreId = DrawOreId(digPosition.y);
    // The direction is read before the wait for the next frame, so a player who turns meanwhile
    // does not move the spot.
    const Vec3 spot = addPosOffset ? SpotBeyond(digPosition, playerPosition->Forward()) : digPosition;
    if (!CheckIfCanSpawnOreInThisPos(spot)) co_return;

    const Ref<OreEntity> ore = co_await SpawnOreEntity(oreId);
    if (ore) ore->GetNode().SetPose({spot, RandomTumble()});
}

// Works on a shuffled copy, since the first candidate left wins and a fixed order would favour the
// early rows. A candidate stays if its rarity draw succeeds and the dig is further from height 0
// than its minimum: with a minimum of -10, a dig at -12 passes and one at -10 does not. The
// fallback takes the first row of the unshuffled list, whatever its depth, so that list must not
// be empty.
int OreHandler::DrawOreId(float height) const {
    std::vector<OreSpawnData> candidates = _oreSpawnData->GetOreSpawnDatas();
    Utils::ShuffleList(candidates);
    std::erase_if(candidates, [height](const OreSpawnData& candidate) {
        const OreDataSO* ore = Resources().GetItemDataById(candidate.OreId);
        const bool isDrawn = Utils::HandleRngDraw(candidate.OreRarity);
        return !isDrawn || !ore || std::abs(height) <= std::abs(ore->GetOreMinYToSpawn());
    });
    return (candidates.empty() ? _oreSpawnData->GetOreSpawnDatas() : candidates).at(0).OreId;
}

bool OreHandler::CheckIfCanSpawnOreInThisPos(Vec3 spawnPos) const {
    const auto isOre = [](const Ref<Collider>& collider) {
        return static_cast<bool>(collider->GetNode().GetComponent<OreEntity>());
    };
    const LayerMask foundations = LayerMask::Only(LayerByName("Foundation"));
    return std::ranges::none_of(Physics::OverlapSphere(spawnPos, _oreSpawnCheckRadius), isOre) &&
           Physics::OverlapSphere(spawnPos, FoundationClearance, foundations).empty() && spawnPos.y > _maxSpawnY;
}

Task<Ref<OreEntity>> OreHandler::SpawnOreEntity(int oreId) {
    co_await NextFrame{};
    co_return CreateOre(oreId, false);
}

Task<Ref<OreEntity>> OreHandler::SpawnItemDummy(int itemId) {
    co_await NextFrame{};
    co_return CreateOre(itemId, true);
}

// The template must carry an OreEntity, as the result is used unchecked. A real ore is listed
// before it has its place, so the caller should set its pose at once: a save in between would
// record the spot out of sight.
Ref<OreEntity> OreHandler::CreateOre(int oreId, bool isDummy) {
    const OreDataSO* record = Resources().GetItemDataById(oreId);
    if (!record) return nullptr;

    const Node& copy = record->GetOreTemplateReference().Instantiate(nullptr, Pose{OutOfSight, {}});
    const Ref<OreEntity> ore = copy.GetComponent<OreEntity>();
    ore->PrepareOre(oreId, isDummy);
    if (!isDummy) _spawnedOres.push_back(ore);
    return ore;
}

void OreHandler::RemoveOre(Ref<OreEntity> oreEntity) {
    // Erasing comes before the null test, so that an entry whose ore is already gone still leaves
    // the list. A second call for the same ore finds nothing to erase and stops here.
    if (std::erase(_spawnedOres, oreEntity) == 0 || !oreEntity) return;
    // Hidden at once, though the node itself lives on for RemovedOreLifetime.
    oreEntity->GetNode().SetActive(false);
    oreEntity->GetNode().Destroy(RemovedOreLifetime);
}

void OreHandler::ClearAllOres() {
    // Walks a copy, because RemoveOre erases from the list and would invalidate the loop's
    // iterators.
    for (const Ref<OreEntity>& ore : std::vector(_spawnedOres)) RemoveOre(ore);
}

} // namespace underbunk
