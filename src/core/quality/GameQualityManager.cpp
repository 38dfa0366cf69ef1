/*
 * Keeps the chosen graphics level, saves it and passes it to the engine. A loaded level, a
 * benchmark result and a direct choice all go through ChangeQualitySettings, so the stored and the
 * applied level change together.
 */
#include "core/quality/GameQualityManager.h"

#include "core/saves/GameSerializationSystem.h"
#include "engine/render/Quality.h"

namespace underbunk {
namespace {

constexpr std::string_view QualityKey = "CURRENT_QUALITY_SETTINGS";

} // namespace

Task<> GameQualityManager::Initialize() {
    LoadAndRegister(*this);
    co_await InitializableSingleton::Initialize();
}

void GameQualityManager::SaveData(GameSerializationData& data) { data.AddData(QualityKey, _currentQualitySettings); }

void GameQualityManager::LoadData(const GameSerializationData& data) {
    // Without a saved level nothing is applied here, and the member keeps its value.
    if (const auto level = data.GetData<QualitySettingsType>(QualityKey)) ChangeQualitySettings(*level);
}

void GameQualityManager::ChangeQualitySettings(QualitySettingsType qualitySettingsType) {
    _currentQualitySettings = qualitySettingsType;
    ApplyQualitySettings();
}

void GameQualityManager::ApplyQualitySettings() const { Quality::SetLevel(static_cast<int>(_currentQualitySettings)); }

void GameQualityManager::SetAppropriateQualitySettings(BenchmarkResultType benchmarkResult) {
    if (benchmarkResult < BenchmarkResultType::Poor || benchmarkResult > BenchmarkResultType::Great) return;
    // Results count from 1 and levels from 0, so Poor (1) becomes Low (0) and Great (3) becomes
    // High (2). The check above keeps other numbers from becoming a level.
    ChangeQualitySettings(static_cast<QualitySettingsType>(static_cast<int>(benchmarkResult) - 1));
}

void GameQualityManager::OnEnable() {
    // A result raised while this component is disabled does not reach it.
    DevicePerformanceBenchmark::e_OnBenchmarkFinished.SubscribeWhileEnabled(
        this, &GameQualityManager::SetAppropriateQualitySettings);
}

} // namespace underbunk
