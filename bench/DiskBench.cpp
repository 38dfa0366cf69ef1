#include "LateGame.h"
#include "Stopwatch.h"
#include "core/saves/GameSerializationSystem.h"
#include "engine/io/Files.h"
#include "engine/terrain/Terrain.h"

#include <benchmark/benchmark.h>

namespace underbunk {
namespace {

/// A frame that ends with a save. The counter is how long the disk works on behind the next frames.
void SaveInPlay(benchmark::State& state) {
    LateGame late;
    double secondsBehind = 0;
    for ([[maybe_unused]] const auto& iteration : state) {
        SaveGame();
        state.SetIterationTime(SecondsTakenBy([&] { late.game.RunFrames(1); }));
        secondsBehind += SecondsTakenBy(Files::FinishReplacing);
    }
    state.counters["seconds_behind"] = {secondsBehind, benchmark::Counter::kAvgIterations};
    late.RequireNoErrors();
}

/// The one Persist in thousands that writes the tunnel's journal anew.
void Compaction(benchmark::State& state) {
    LateGame late;
    for ([[maybe_unused]] const auto& iteration : state) {
        for (int carve = 0; carve < TunnelStore::CarveLimit; ++carve) {
            const TerrainAction action = carve % 2 == 0 ? TerrainAction::Dig : TerrainAction::Reset;
            Terrain::RequestCarve({.position = {3.9f, -0.2f, 3.9f}, .action = action, .size = 0.1f});
            late.game.RunFrames(1);
        }
        state.SetIterationTime(SecondsTakenBy(Terrain::Persist));
    }
    late.RequireNoErrors();
}

BENCHMARK(SaveInPlay)->Name("Disk/Save")->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Compaction)->Name("Disk/Compaction")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace underbunk
