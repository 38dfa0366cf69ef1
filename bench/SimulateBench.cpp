#include "LateGame.h"
#include "engine/base/Random.h"
#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/energy/EnergyHandler.h"

#include <benchmark/benchmark.h>

namespace underbunk {
namespace {

/// The guard's walk to the cell takes a little longer.
constexpr int FramesPerRound = 75;
constexpr int DiggingFinger = 0;

/// Leaves the player somewhere in the tunnel, with dirt in the crosshair and his thumb on the button.
void BeginRound(LateGame& late, RandomStream& random) {
    late.game.FingerUp(DiggingFinger, {});
    Player().GetEnergyHandler()->RestoreEnergyByPercentage(1);
    do {
        late.GoUnderground(random.Range(0.1f, 1.0f));
        late.player.LookAt(TestPlayer::Feet() + FromEuler({-45, random.Range(0.0f, 360.0f), 0}) * Axis::Forward);
        late.game.RunFor(0.2s);
    } while (!Player().GetDigHandler()->IsDiggingPossible());
    LateGame::StirUpPrison();
    late.game.FingerDown(DiggingFinger, Driver::PointOn("DigButton"));
}

/// The mean of all frames, those with a stroke in them too.
void Simulate(benchmark::State& state) {
    LateGame late;
    RandomStream random;
    int strokes = 0;
    Player().GetDigHandler()->e_OnPlayerDigged.Subscribe(&Player(), [&] { ++strokes; });

    while (state.KeepRunningBatch(FramesPerRound)) {
        state.PauseTiming();
        BeginRound(late, random);
        state.ResumeTiming();
        late.game.RunFrames(FramesPerRound);
        LateGame::SendGuardAway();
    }
    state.counters["strokes"] = strokes;
    late.RequireNoErrors();
}

BENCHMARK(Simulate)->Name("Frame/Simulate")->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace underbunk
