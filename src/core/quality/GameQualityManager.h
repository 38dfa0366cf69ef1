#pragma once

#include "core/quality/DevicePerformanceBenchmark.h"
#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"

#include <cstdint>

namespace underbunk {

/// In the order of the engine's quality levels.
enum class QualitySettingsType : std::uint8_t { Low, Medium, High, Ultra };

/// The level of graphics: the benchmark's choice on the first run, the player's afterwards.
class GameQualityManager final : public InitializableSingleton<GameQualityManager>, public ISerializable {
public:
    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    QualitySettingsType CurrentQualitySettings() const { return _currentQualitySettings; }
    static int GetQualitySettingsTypesCount() { return EnumCount<QualitySettingsType>(); }

    void ChangeQualitySettings(QualitySettingsType qualitySettingsType);
    void ApplyQualitySettings() const;
    /// Never Ultra, which is for the player to choose.
    void SetAppropriateQualitySettings(BenchmarkResultType benchmarkResult);

private:
    void OnEnable() override;

    QualitySettingsType _currentQualitySettings = QualitySettingsType::Low;
};

} // namespace underbunk
