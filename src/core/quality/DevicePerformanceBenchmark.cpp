/*
 * Averages the frame rate over some seconds, sorts it into three classes, raises the result and
 * stores it. The stored preference is what keeps later starts from measuring again; the component
 * removes itself either way.
 */
#include "core/quality/DevicePerformanceBenchmark.h"

#include "engine/io/Preferences.h"

namespace underbunk {
namespace {

constexpr const char* ResultPreference = "BENCHMARK_RESULT";
constexpr float GoodFrameRate = 30;
constexpr float GreatFrameRate = 50;

} // namespace

BenchmarkResultType DevicePerformanceBenchmark::Classify(float framesPerSecond) {
    // Each limit belongs to the class above it: 30 is Good and 50 is Great.
    if (framesPerSecond < GoodFrameRate) return BenchmarkResultType::Poor;
    return framesPerSecond < GreatFrameRate ? BenchmarkResultType::Good : BenchmarkResultType::Great;
}

void DevicePerformanceBenchmark::Describe(Fields& fields) {
    fields.Optional("isEnabled", _isEnabled);
    fields.Optional("benchmarkDurationInSeconds", _benchmarkDurationInSeconds);
}

void DevicePerformanceBenchmark::Awake() {
    if (_isEnabled && !Preferences::Has(ResultPreference)) {
        Measure();
    } else {
        Remove();
    }
}

Routine DevicePerformanceBenchmark::Measure() {
    float sum = 0;
    for (int sample = 0; sample < _benchmarkDurationInSeconds; ++sample) {
        // One frame is sampled per second, and the rates are averaged, not the times: frames of 20
        // ms and 10 ms count as 50 and 100, which makes 75.
        sum += 1 / Time::DeltaTime();
        co_await Seconds{1};
    }
    const BenchmarkResultType result = Classify(sum / static_cast<float>(_benchmarkDurationInSeconds));
    e_OnBenchmarkFinished.Raise(result);
    Preferences::SetInt(ResultPreference, static_cast<int>(result));
    Log::Warning(fmt::format("Device Benchmark Result: {}", EnumName(result)));
    Remove();
}

} // namespace underbunk
