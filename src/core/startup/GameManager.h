#pragma once

#include "core/records/GameDataSO.h"
#include "core/startup/InitializableObject.h"
#include "core/startup/Singleton.h"

#include <vector>

namespace underbunk {

/// Starts the game behind the loading overlay: the terrain scene, then one manager after another.
class GameManager final : public Singleton<GameManager> {
public:
    static inline const StaticEvent<> e_OnGameInitialized;

    void Describe(Fields& fields) override;

    bool IsGameInitialized() const { return _isGameInitialized; }
    const GameDataSO& GetGameData() const { return *_gameData; }

    /// Adds the terrain scene to the main one, unloading it first when it is there already.
    Task<> LoadTerrainScene();

private:
    void Awake() override;
    void Start() override;

    Task<> InitializeGame();
    /// A whole percentage.
    float GetInitializationProgress() const;

    std::vector<Ref<InitializableObject>> _initializableObjects;
    const GameDataSO* _gameData = nullptr;
    int _terrainSceneIndex = 0;
    bool _isGameInitialized = false;
};

/// False also where there is no GameManager.
bool IsGameInitialized();

inline const GameDataSO& GameData() { return GameManager::Instance()->GetGameData(); }

} // namespace underbunk
