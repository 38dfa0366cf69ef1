#pragma once

#include "engine/Scripting.h"

#include <cstdint>

namespace underbunk {

enum class BenchmarkResultType : std::uint8_t { Poor = 1, Good, Great };

/// Measures the frame rate while the game starts for the very first time, then removes itself.
class DevicePerformanceBenchmark final : public Component {
public:
    static inline const StaticEvent<BenchmarkResultType> e_OnBenchmarkFinished;

    static BenchmarkResultType Classify(float framesPerSecond);

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Routine Measure();

    bool _isEnabled = true;
    int _benchmarkDurationInSeconds = 10;
};

} // namespace underbunk
