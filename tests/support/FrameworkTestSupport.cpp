/*
 * Keeps a reduced main scene as JSON and writes it to the game's content after each change, so a
 * change must come before the start that should see it.
 */
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

// The start-up list refers to nodes by name. They come from the templates and children below.
constexpr std::string_view FrameworkScene = R"({
    "name": "MainScene",
    "components": {"GameManager": {"gameData": "GameData", "terrainSceneIndex": 1, "initializableObjects": [
        "GameSerializationSystem", "ResourcesSystem", "CameraManager", "GameTimeManager", "AudioManager",
        "GameQualityManager", "LocalizationSystem", "TutorialManager"
    ]}},
    "children": [
        {"template": "scenes/core/Managers.json"},
        {"template": "scenes/core/Cameras.json"},
        {"template": "scenes/core/Daylight.json", "components": {"GameTimeManager": {"timeEvents": []}}},
        {"template": "scenes/core/Loading.json"},
        {"name": "TutorialManager", "components": {"TutorialManager": {"tutorialObjectives": []}}}
    ]
})";

} // namespace

FrameworkTest::FrameworkTest() : _scene(ParseJson(FrameworkScene)) {
    game.WriteContent("scenes/TerrainScene.json", R"({"name": "TerrainScene", "children": [{"name": "Dirt"}]})");
    WriteScene();
}

void FrameworkTest::AddNode(std::string_view json) {
    _scene["children"].push_back(ParseJson(json));
    WriteScene();
}

// This only lists the name. A node that the scene lacks has to be added with AddNode.
void FrameworkTest::AddStartUpStep(const std::string& nodeName) {
    _scene["components"]["GameManager"]["initializableObjects"].push_back(nodeName);
    WriteScene();
}

void FrameworkTest::Override(const std::string& nodeName, std::string_view json) {
    // A second call for the same node replaces the first one's JSON and does not merge with it.
    _scene["nodes"][nodeName] = ParseJson(json);
    WriteScene();
}

} // namespace underbunk
