/*
 * Puts damaged files of the player where the game or the engine will load them, uses what was
 * loaded, and checks that storing still works. The save and the preferences are written before the
 * game starts, and the terrain store is replaced before its scene loads. Each target watches the
 * log from the beginning, and lets pass only the errors that it names.
 */
#include "core/saves/Scramble.h"
#include "engine/io/Preferences.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "safety/fuzz/BareEngine.h"
#include "safety/fuzz/FuzzTargets.h"
#include "safety/support/Monkey.h"
#include "services/game/AchievementManager.h"
#include "services/game/AnalyticsSystem.h"
#include "services/plover/PloverSettings.h"
#include "support/driver/GameDriver.h"

namespace underbunk {
namespace {

constexpr auto PlayAfterLoading = 5s;

/// All who read the preferences, without the prison, which takes most of the time of a start.
constexpr std::string_view SceneOfServices = R"({
    "name": "MainScene",
    "components": {"GameManager": {"gameData": "GameData", "terrainSceneIndex": 1, "initializableObjects": [
        "GameSerializationSystem", "ResourcesSystem", "CameraManager", "GameTimeManager", "AudioManager",
        "GameQualityManager", "LocalizationSystem", "GameAdsSystem", "AchievementManager", "AnalyticsSystem"
    ]}},
    "children": [
        {"template": "scenes/core/Managers.json"},
        {"template": "scenes/core/Cameras.json"},
        {"template": "scenes/core/Daylight.json", "components": {"GameTimeManager": {"timeEvents": []}}},
        {"template": "scenes/core/Loading.json"},
        {"template": "scenes/Services.json"}
    ]
})";

std::string AsSaveFile(std::string_view document) {
    try {
        // The fuzzer's input stays readable text, which can be changed as JSON. Scrambling it only
        // here lets the changes get past the unscrambling to the loader.
        return Scramble(document, Save::ShippedKey());
    } catch (const std::invalid_argument&) {
        // A document that cannot be scrambled is written as it is, so the loader also meets files
        // that never were.
        return std::string(document);
    }
}

/// The distances to the dirt that rays find, down the middle of the terrain.
std::vector<float> SoundTunnel() {
    std::vector<float> distances;
    // The heights run from 0.5 to -11.5, which makes 25 of them, with two rays each: 50 distances.
    for (float height = 0.5f; height > -12; height -= 0.5f) {
        for (const Vec3& direction : {Axis::Down, Axis::Forward}) {
            const auto hit = Physics::Raycast({{0.1f, height, 0.1f}, direction}, 20);
            // A miss becomes -1, which no distance can be. Two soundings thus have the same length
            // and compare entry by entry.
            distances.push_back(hit ? hit->distance : -1);
        }
    }
    return distances;
}

} // namespace

void FuzzTargets::SaveFile(std::string_view input) {
    ErrorWatch errors;
    GameDriver game;
    game.options.log = errors.Sink();
    game.DataFolder().Write("Save/SaveDat_0", AsSaveFile(input));

    game.Start();
    // The seed comes from the input, so that the same file is played in the same way when it is
    // run again.
    Monkey monkey(game, std::hash<std::string_view>()(input));
    monkey.mayStartOver = false;
    monkey.mindsLooseThings = false; // They lie wherever the file says.
    monkey.PlayFor(PlayAfterLoading);
    game.Leave();

    Require(!game.NewestSave()["PLAYER_DATA"].is_null(), "the game can be saved again");
    errors.RequireNoneBut({"LOADING ERROR!", "data with id"});
}

void FuzzTargets::PreferenceFile(std::string_view input) {
    ErrorWatch errors;
    GameDriver game;
    game.options.log = errors.Sink();
    game.options.settings = {{"config_server", "https://config.example"}}; // Out of reach: the backup is read.
    game.WriteContent("scenes/MainScene.json", SceneOfServices);
    game.WriteContent("scenes/TerrainScene.json", R"({"name": "TerrainScene"})");
    game.DataFolder().Write("Preferences.json", input);

    game.Start();
    AnalyticsSystem::Instance()->UpdateConversionValue(1);
    AchievementManager::ShowAchievements();
    Preferences::SetInt("LAST_WORD", 7);

    // The file is parsed from the disk, so the check covers the stored text and not just what
    // Preferences remembers.
    const Json stored = ParseJson(Files::Disk().Read(game.DataFolder().Path() + "/Preferences.json"));
    Require(stored.at("LAST_WORD") == 7, "preferences can be written again");
    errors.RequireNoneBut({PloverSettings::LoggerPrefix});
}

void FuzzTargets::TerrainStore(std::string_view input) {
    BareEngine engine;
    const auto loadTerrain = [&] {
        Scenes::Load("TerrainScene");
        engine.RunFrames(1);
    };
    Files::Replace(TunnelStore::Path(), input);
    loadTerrain();

    // Persist asks for the hole to be stored. It lies near the line that SoundTunnel measures, so
    // its loss can show in the distances.
    Terrain::RequestCarve({.position = {0, -3, 0}, .size = 0.5f}, Terrain::Persist);
    // The carve is only requested above, so a frame runs before the ground is measured.
    engine.RunFrames(1);
    const std::vector<float> tunnel = SoundTunnel();
    loadTerrain();

    // The floats are compared exactly: the reload has to rebuild the same ground from the damaged
    // store and the one new carve.
    Require(SoundTunnel() == tunnel, "what is dug after the damage comes back");
    engine.errors.RequireNone();
}

} // namespace underbunk
