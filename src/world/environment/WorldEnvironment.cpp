/*
 * Serves the player's side as the IPrison port and forwards nearly all requests to objects inside
 * the prison building. Only the ground is handled here: a task reloads the terrain, waits for it
 * to settle and then carves at the hole. Awake provides the port, so callers can reach it only
 * after that.
 */
#include "world/environment/WorldEnvironment.h"

#include "core/ports/Port.h"
#include "core/startup/GameManager.h"
#include "engine/terrain/Terrain.h"
#include "world/cell/BedObject.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/floor/ChairObject.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {
namespace {

constexpr float TerrainSettleSeconds = 0.25f;
constexpr float HoleResetRadius = 2;

} // namespace

void WorldEnvironment::Describe(Fields& fields) {
    fields.Required("prisonBuilding", _prisonBuilding);
    fields.Required("digPosTransform", _digPosTransform);
    fields.Required("holeResetPos", _holeResetPos);
}

void WorldEnvironment::Awake() { ProvidePort<IPrison>(this); }

// For a full reset the stored terrain goes first, so that the scene loaded next can't bring the
// old tunnel back.
Task<> WorldEnvironment::ResetDiggableTerrain(bool onlyRefresh) {
    if (!onlyRefresh) {
        Terrain::DeletePersistedData();
        co_await GameManager::Instance()->LoadTerrainScene();
    }
    co_await Seconds{TerrainSettleSeconds};
    const Vec3 hole = _holeResetPos->Position();
    // A dig of zero opacity removes nothing, yet is still a request that has the terrain rebuild
    // its meshes. The full reset restores the ground within a size of 2 around the hole.
    Terrain::RequestCarve(onlyRefresh
                              ? Carve{.position = hole, .action = TerrainAction::Dig, .opacity = 0}
                              : Carve{.position = hole, .action = TerrainAction::Reset, .size = HoleResetRadius});
}

void WorldEnvironment::ResetPrison(bool resetHole) { _prisonBuilding->ResetPrison(resetHole); }

void WorldEnvironment::FillInHole() {
    // Not awaited, so the carpet is handled without waiting for the terrain.
    ResetDiggableTerrain(false);
    _prisonBuilding->GetPlayerCellCarpet()->HandleCarpet(false);
}

void WorldEnvironment::ClearItemTable() { _prisonBuilding->GetItemTableObject()->ClearItemTable(); }

Ref<DirtMoundObject> WorldEnvironment::GetDirtMoundObject() const { return _prisonBuilding->GetDirtMoundObject(); }

Ref<ToiletObject> WorldEnvironment::GetCurrentToilet() const { return _prisonBuilding->GetCurrentToilet(); }

Ref<Node> WorldEnvironment::GetHiddenToolTransform() const {
    return _prisonBuilding->GetPlayerBedObject()->GetHiddenToolTransform();
}

void WorldEnvironment::ResetStool() { _prisonBuilding->GetChairObject()->ResetStool(); }

bool WorldEnvironment::IsGuardIdle() const {
    // Any other state, whatever the guard is doing in it, counts as busy.
    return _prisonBuilding->GetPolicemanNpc()->CurrentPolicemanState() == PolicemanState::ReadyToCall;
}

void WorldEnvironment::SetHoleCheckingFlag(bool isHoleCheckOff) {
    _prisonBuilding->GetPolicemanNpc()->SetHoleCheckingFlag(isHoleCheckOff);
}

} // namespace underbunk
