/*
 * Checks how a measured frame rate turns into a quality level, that the player's own choice
 * outlives a restart, and that unusable levels change nothing.
 */
#include "core/quality/GameQualityManager.h"
#include "engine/render/Quality.h"
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

using GameQuality = FrameworkTest;

TEST(DeviceBenchmark, ThirtyFramesAreGoodAndFiftyGreat) {
    using enum BenchmarkResultType;
    // The limits belong to the better class: 30.0 is already Good and 50.0 already Great.
    for (const auto& [rate, result] : {std::pair{29.9f, Poor}, {30.0f, Good}, {49.9f, Good}, {50.0f, Great}}) {
        EXPECT_EQ(DevicePerformanceBenchmark::Classify(rate), result) << rate;
    }
}

TEST_F(GameQuality, TheBenchmarkChoosesOnceAndThenThePlayerDoes) {
    game.Start();
    EXPECT_EQ(Quality::Level(), 0);
    game.RunFor(10s);
    EXPECT_EQ(Quality::Level(), 2);

    GameQualityManager::Instance()->ChangeQualitySettings(QualitySettingsType::Ultra);
    game.Restart();
    // The first benchmark was done within 10 s, so in 12 s a second one would show as another
    // logged result or a changed level.
    game.RunFor(12s);
    EXPECT_EQ(Quality::Level(), 3);
    EXPECT_EQ(log.Count("Device Benchmark Result: Great"), 1);
}

TEST_F(GameQuality, ALevelThatDoesNotExistIsIgnored) {
    game.Start(Save().With("CURRENT_QUALITY_SETTINGS", 4));
    GameQualityManager::Instance()->SetAppropriateQualitySettings(BenchmarkResultType{});

    EXPECT_EQ(GameQualityManager::Instance()->CurrentQualitySettings(), QualitySettingsType::Low);
}

} // namespace

} // namespace underbunk
