#include "LateGame.h"
#include "core/startup/GameManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace underbunk {
namespace {

/// The real program without a window, from its start until it is initialised, and then has saved and left.
void StartLateGame(benchmark::State& state) {
    LateGame late;
    late.game.Launch();
    late.game.RunUntil(IsGameInitialized, 10s);
    const auto frames = Time::FrameCount();
    late.game.Kill();

    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("underbunk");
    const std::string command = fmt::format("'{}' --headless --frames {} --data-dir '{}' >/dev/null 2>&1",
                                            program.string(), frames, late.game.DataFolder().Path());
    for ([[maybe_unused]] const auto& iteration : state) {
        if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
    }
    state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK(StartLateGame)->Name("Start/LateGame")->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace underbunk
