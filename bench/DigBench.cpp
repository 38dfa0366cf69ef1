/*
 * Measures how long the terrain takes to take in a cut, with or without persisting it. Each
 * benchmark builds its own DigSite, so no run inherits the holes of another, and hands over to
 * TimeCuts. That carves at a random place under the stopwatch and then fills the place in again
 * off the clock. Only what SetIterationTime reports counts, which is why AsDig asks for manual
 * time.
 */
#include "LateGame.h"
#include "Stopwatch.h"
#include "app/types/Types.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/terrain/Terrain.h"
#include "platform/desktop/Process.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace underbunk {
namespace {

constexpr float StrokeRadius = 0.5f;
constexpr float BlastRadius = 1.5f;

/// The shipped terrain, alone in an Engine.
class DigSite {
public:
    DigSite() {
        Files::Mount(std::make_shared<PosixFileSystem>(), Process::ShippedContentFolder(), _data.Path());
        AddAllTypes();
        Scenes::Load("TerrainScene");
        _engine.Step(Time::VirtualDeltaTime);
    }

    /// Returns when look and collider are ready.
    void Apply(const Carve& carve) {
        Terrain::RequestCarve(carve);
        _engine.Step(Time::VirtualDeltaTime);
    }

    /// Keeps to the lower half, so that the ground above stays fresh.
    void DigLongTunnel() {
        Vec3 face(0, -8, 0);
        for (int stroke = 0; stroke < LateGame::LongTunnelStrokes; ++stroke) {
            // The highest face, -6.5, with a stroke's radius of 0.5 reaches up to -6. The lowest
            // timed stroke, at -3.5, is reset with radius 1.5 and so reaches down to -5. The
            // tunnel and the timed cuts therefore do not meet.
            face = glm::clamp(face + PointBetween(Vec3(-0.4f), Vec3(0.4f)), Vec3(-4, -10, -4), Vec3(4, -6.5f, 4));
            Apply({.position = face, .size = StrokeRadius});
            Terrain::Persist();
        }
    }

    /// Times spheres all over the upper half, across the borders of chunks too, filling each in again.
    void TimeCuts(benchmark::State& state, float radius, bool shouldPersist) {
        for ([[maybe_unused]] const auto& iteration : state) {
            const Vec3 position = PointBetween({-3, -3.5f, -3}, {3, -0.125f, 3});
            state.SetIterationTime(SecondsTakenBy([&] {
                Apply({.position = position, .size = radius});
                if (shouldPersist) Terrain::Persist();
            }));
            // One unit wider than the cut, so that its rim is restored too: a stroke of 0.5 is
            // reset with 1.5. It stands outside the stopwatch and adds nothing to the result.
            Apply({.position = position, .action = TerrainAction::Reset, .size = radius + 1});
        }
    }

private:
    Vec3 PointBetween(Vec3 low, Vec3 high) {
        // Braces evaluate from left to right, so the stream is drawn from in the order x, y, z.
        return {_random.Range(low.x, high.x), _random.Range(low.y, high.y), _random.Range(low.z, high.z)};
    }

    // Declared before the engine, so that the folder is there first and outlives it.
    TemporaryFolder _data;
    Engine _engine;
    RandomStream _random;
};

void Stroke(benchmark::State& state) { DigSite().TimeCuts(state, StrokeRadius, false); }

void Blast(benchmark::State& state) { DigSite().TimeCuts(state, BlastRadius, false); }

void PersistFresh(benchmark::State& state) { DigSite().TimeCuts(state, StrokeRadius, true); }

void PersistAfterLongTunnel(benchmark::State& state) {
    DigSite site;
    // Dug before the loop and so not timed; what differs from PersistFresh is the carves already
    // made.
    site.DigLongTunnel();
    site.TimeCuts(state, StrokeRadius, true);
}

void AsDig(benchmark::internal::Benchmark* run) {
    run->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Stroke)->Name("Dig/Stroke")->Apply(AsDig);
BENCHMARK(Blast)->Name("Dig/Blast")->Apply(AsDig);
BENCHMARK(PersistFresh)->Name("Dig/PersistFresh")->Apply(AsDig);
BENCHMARK(PersistAfterLongTunnel)->Name("Dig/PersistAfterLongTunnel")->Apply(AsDig);

} // namespace
} // namespace underbunk
