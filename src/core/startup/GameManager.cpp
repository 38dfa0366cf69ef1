/*
 * Drives start-up: Start hands InitializeGame to the loading overlay, which runs it once opaque
 * and polls GetInitializationProgress meanwhile. InitializeGame loads the terrain scene, then
 * awaits the listed objects strictly in order, so a later one may rely on those before it. Only
 * when the whole list has succeeded is the game marked as initialized and the event raised.
 */
#include "core/startup/GameManager.h"

#include "core/startup/LoadingSystem.h"
#include "core/utils/Utils.h"
#include "engine/base/Application.h"

#include <algorithm>
#include <stdexcept>

namespace underbunk {
namespace {

constexpr int TargetFrameRate = 60;
constexpr float StartUpFadeSeconds = 1;
constexpr float StartUpFadeOutDelay = 1.5f;

} // namespace

void GameManager::Describe(Fields& fields) {
    fields.Required("initializableObjects", _initializableObjects);
    fields.Required("gameData", _gameData);
    fields.Required("terrainSceneIndex", _terrainSceneIndex);
}

Task<> GameManager::LoadTerrainScene() {
    if (Scenes::IsLoaded(_terrainSceneIndex)) co_await Scenes::Unload(_terrainSceneIndex);
    co_await Scenes::LoadAdditive(_terrainSceneIndex);
}

void GameManager::Awake() {
    Singleton::Awake();
    Application::Current().targetFrameRate = TargetFrameRate;
}

void GameManager::Start() {
    // A duplicate lives until the end of this frame.
    if (Instance().Get() != this) return;
    const Ref<GameManager> self = this;
    // The final true makes the overlay opaque without a fade-in, so the one second applies to the
    // fade-out alone, which begins 1.5 seconds after the task ends.
    LoadingSystem::Instance()->HandleAsyncLoad([self] { return self->InitializeGame(); },
                                               [self] { return self->GetInitializationProgress(); }, "",
                                               StartUpFadeSeconds, StartUpFadeOutDelay, true);
}

Task<> GameManager::InitializeGame() {
    std::string step = "the terrain scene";
    try {
        co_await LoadTerrainScene();
        for (const Ref<InitializableObject>& object : _initializableObjects) {
            // Noted before the await, so that the message of a failure names the object that was
            // being initialized.
            step = object->GetNode().Name();
            co_await object->Initialize();
        }
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("Start-up failed at {}: {}", step, failure.what()));
    }
    // Set before the event, so that a listener asking IsGameInitialized already gets true.
    _isGameInitialized = true;
    e_OnGameInitialized.Raise();
}

float GameManager::GetInitializationProgress() const {
    const auto done = std::ranges::count_if(_initializableObjects,
                                            [](const auto& object) { return object && object->IsInitialized(); });
    const float fraction =
        Utils::NormalizeValue(static_cast<float>(done), static_cast<float>(_initializableObjects.size()), 0);
    // A fraction of 0.125 becomes 12.5 and then 12, the even neighbour.
    return static_cast<float>(RoundHalfToEven(fraction * 100));
}

bool IsGameInitialized() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->IsGameInitialized();
}

} // namespace underbunk
