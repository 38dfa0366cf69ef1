/*
 * Prepares the heavy game that other benchmarks start from. The constructor starts it from a
 * furnished save, digs and persists the tunnel, and restarts it so that it comes up from what it
 * wrote. InTunnel turns a fraction into a point on the line through TunnelCorners, and serves both
 * the digging and the placing of the player. Logged errors are only remembered, and surface when
 * RequireNoErrors is called. StirUpPrison and SendGuardAway belong together: the second throws
 * unless the guard is still on his call.
 */
#include "LateGame.h"

#include "core/quality/DevicePerformanceBenchmark.h"
#include "core/records/ResourcesSystem.h"
#include "core/time/GameTimeManager.h"
#include "engine/io/Preferences.h"
#include "engine/terrain/Terrain.h"
#include "platform/desktop/ThreadWorker.h"
#include "player/PlayerManager.h"
#include "player/ores/OreHandler.h"
#include "world/cell/CarpetObject.h"
#include "world/environment/EntitiesManager.h"
#include "world/environment/EnvironmentManager.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/guard/PolicemanNpc.h"
#include "world/inmates/PrisonerState.h"

namespace underbunk {
namespace {

// GoUnderground lowers the player by this much too, from the middle of the tunnel to its floor, so
// the two change together.
constexpr float TunnelRadius = 0.8f;
constexpr int FurnitureCount = 12;

/// In two rows along the side walls of the largest cell.
std::vector<FurnitureSerializationData> OneOfEachPiece() {
    std::vector<FurnitureSerializationData> pieces;
    for (int id = 0; id < FurnitureCount; ++id) {
        // Even and odd ids share a row: 0 and 1 stand at x -1.8 and 1.8 with z 2.6, and 10 and 11
        // in the last row with z 5.6.
        const int row = id / 2;
        const float side = id % 2 == 0 ? -1 : 1;
        pieces.push_back({id, SerializableVector3({1.8f * side, 0, 2.6f + 0.6f * static_cast<float>(row)}),
                          SerializableVector3({0, -90 * side, 0})});
    }
    return pieces;
}

Save FurnishedCell() {
    constexpr int TileCount = 4;
    constexpr int EnoughPunches = 10;
    Save save = Save::AfterTutorial();
    for (int tile = 0; tile < TileCount; ++tile)
        save = save.With(fmt::format("TILE_DESTROY_VALUE_{}", tile), EnoughPunches);
    return save
        .With("PLAYER_DATA", ParseJson(R"({
            "PlayerUpgrades": [{"UpgradeType": 0, "UpgradeLevel": 5}],
            "PlayerKeys": [0, 1]
        })"))
        .With("PLAYER_CELL_UPGRADE_LEVEL", 3)
        .With("Furniture_Data", OneOfEachPiece())
        .With("CELL_DOORS_STATE", 1)
        .With("GUARD_TIMEOUT", 9999)
        .With("ENERGY_DRINKS_COUNT", 1)
        .With("DYNAMITES_COUNT", 1)
        .With("GLOWSTICKS_COUNT", 1);
}

/// Three storeys, each of three galleries from side to side: about 80 metres.
std::vector<Vec3> TunnelCorners() {
    std::vector<Vec3> corners{Vec3()};
    Vec3 corner(-2.8f, -2.2f, -2.8f);
    for (int storey = 0; storey < 3; ++storey) {
        // A storey starts on the side where the one above ended. The first runs through z -2.8, 0
        // and 2.8, the second back from 2.8 to -2.8. As x and z stay the same between storeys, the
        // leg that joins them is a vertical shaft. With the origin this makes 1 + 3 * 3 * 2 = 19
        // corners.
        const float onward = corner.z < 0 ? 2.8f : -2.8f;
        for (int gallery = 0; gallery < 3; ++gallery) {
            if (gallery > 0) corner.z += onward;
            corners.push_back(corner);
            corner.x = -corner.x;
            corners.push_back(corner);
        }
        corner.y -= 3.2f;
    }
    return corners;
}

} // namespace

LateGame::LateGame() {
    // The sink holds this object's address, so a LateGame must stay where it was built. The first
    // error is kept, and later ones do not replace it.
    game.options.log = [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error && _firstError.empty()) _firstError = message;
    };
    game.options.worker = std::make_shared<ThreadWorker>();
    game.Start(FurnishedCell());
    // Or the first run's trial of the device would change the quality level in mid-benchmark.
    Preferences::SetInt("BENCHMARK_RESULT", static_cast<int>(BenchmarkResultType::Poor));
    // Set before the thousands of frames of digging, so that no game time passes in them, and once
    // more after the restart.
    GameTimeManager::Instance()->HandleTimeBlock(true);
    DigTunnel();

    game.Restart();
    GameTimeManager::Instance()->HandleTimeBlock(true);
    Prison().SetCurrentPrisonState(PrisonState::DinnerTime); // When the player may be anywhere.
    Prison().GetPlayerCellCarpet()->HandleCarpet(true);
    RequireNoErrors();
}

Vec3 LateGame::InTunnel(float fraction) {
    const std::vector<Vec3> corners = TunnelCorners();
    // Each leg gets an equal share of the fraction, however long it is. With 19 corners, 0.5 gives
    // 9, which is corner 9 itself. For 1 the leg is held at 17 and the blend is 1, which gives the
    // last corner without reading past it. A negative fraction must not come in, as the cast to an
    // unsigned type cannot hold it.
    const float along = fraction * static_cast<float>(corners.size() - 1);
    const std::size_t leg = std::min(static_cast<std::size_t>(along), corners.size() - 2);
    return glm::mix(corners[leg], corners[leg + 1], along - static_cast<float>(leg));
}

void LateGame::GoUnderground(float fraction) { player.PlaceAt(InTunnel(fraction) + Axis::Down * TunnelRadius); }

void LateGame::StirUpPrison() {
    Prison().GetPolicemanNpc()->ChangePolicemanState(PolicemanState::Called);
    Prison().SetPrisonersState(PrisonerState::Selling);
}

void LateGame::SendGuardAway() {
    PolicemanNpc& guard = *Prison().GetPolicemanNpc();
    // Had he got further than his walk, the frames just timed would have shown something else than
    // they were meant to.
    if (guard.CurrentPolicemanState() != PolicemanState::Called) throw std::logic_error("The guard was not walking");
    guard.ChangePolicemanState(PolicemanState::ReadyToCall);
}

void LateGame::RequireNoErrors() const {
    if (!_firstError.empty()) throw std::runtime_error(_firstError);
}

void LateGame::DigTunnel() {
    Node& digger = Scenes::MainRoot().CreateChild("Digger");
    for (int stroke = 0; stroke < LongTunnelStrokes; ++stroke) {
        digger.SetRotation(FromEuler({Random::Range(-90.0f, 90.0f), Random::Range(0.0f, 360.0f), 0}));
        // The cast keeps this from being an integer division, which would give 0 for each stroke.
        // The centre lies 0.3 off the middle line in a random direction, which roughens the walls,
        // yet with a radius of 0.8 the middle itself is still cut free.
        const Vec3 point = InTunnel(static_cast<float>(stroke) / LongTunnelStrokes) + digger.Forward() * 0.3f;
        Terrain::RequestCarve({.position = point, .size = TunnelRadius});
        game.RunFrames(1);
        Terrain::Persist();
        // With so many strokes to the metre, only a few would meet fresh dirt.
        if (stroke % 10 == 0) EntitiesManager::Instance()->GetOreHandler()->TrySpawnOre(&digger, point, true);
    }
}

} // namespace underbunk
