#include "LateGame.h"
#include "core/quality/GameQualityManager.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"
#include "player/PlayerManager.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <limits>

namespace underbunk {
namespace {

constexpr Vec2 PictureSize{1280, 720};
/// Timed frames between two calls of the guard. He reaches the cell some two seconds after a call, and
/// then the bribe screen darkens the view that was to be timed.
constexpr int FramesBetweenCalls = 20;

struct Viewpoint {
    const char* name;
    Vec3 feet;
    float pitch;
    float yaw;
};

/// Of some 800 views all over the prison, those with the most draws, triangles or work for each pixel.
constexpr std::array HeavyViewpoints{
    Viewpoint{"cell", {0, 0, 2}, 10, 180},          Viewpoint{"hole", {1.2f, 0, 0.3f}, 50, 225},
    Viewpoint{"hall", {-6, 0, -6.2f}, 10, 90},      Viewpoint{"warehouse", {16, 0, -12}, 10, 270},
    Viewpoint{"shaft", {-1.5f, -2, -1.5f}, 10, 45}, Viewpoint{"tunnel", {-2.1f, -3, 2.8f}, 10, 135}};

/// A whole frame, until its last pixel is done.
void DrawWholeFrame(GameDriver& game) {
    Renderer::SetDrawing(true);
    game.RunFrames(1);
    Renderer::SetDrawing(false);
    glFinish();
}

/// Leaves the guard on his way, and all that the view needs on the graphics chip.
void TakeUp(const Viewpoint& viewpoint, LateGame& late) {
    late.player.PlaceAt(viewpoint.feet, viewpoint.yaw);
    const Vec3 farAhead = FromEuler({viewpoint.pitch, viewpoint.yaw, 0}) * Axis::Forward * 50.0f;
    late.player.LookAt(Player().GetCameraTransform().Position() + farAhead);
    LateGame::StirUpPrison();
    late.game.RunFor(0.8s);
    DrawWholeFrame(late.game);
}

/// The first frames render the letters and compile the shaders, which is not what is to be timed.
void WarmUp(GameDriver& game) {
    constexpr int WarmUpFrames = 100;
    game.Resize(PictureSize / 20.0f);
    for (int frame = 0; frame < WarmUpFrames; ++frame) DrawWholeFrame(game);
    game.Resize(PictureSize);
}

struct Survey {
    Viewpoint slowest = HeavyViewpoints.front();
    DrawCounts most;
};

/// The quickest of a few frames, which others' work on the machine has disturbed least.
std::clock_t TimeOfView(GameDriver& game) {
    constexpr int Tries = 3;
    std::clock_t quickest = std::numeric_limits<std::clock_t>::max();
    for (int frame = 0; frame < Tries; ++frame) {
        const std::clock_t start = std::clock();
        DrawWholeFrame(game);
        quickest = std::min(quickest, std::clock() - start);
    }
    return quickest;
}

Survey SurveyViewpoints(LateGame& late) {
    Survey survey;
    std::clock_t longest = 0;
    for (const Viewpoint& viewpoint : HeavyViewpoints) {
        TakeUp(viewpoint, late);
        if (const std::clock_t taken = TimeOfView(late.game); taken > longest) {
            longest = taken;
            survey.slowest = viewpoint;
        }
        const DrawCounts counts = Renderer::LastFrameCounts();
        survey.most = {std::max(survey.most.draws, counts.draws), std::max(survey.most.triangles, counts.triangles)};
        LateGame::SendGuardAway();
    }
    return survey;
}

/// Times the slowest view, with the guard always on his way. The counters are the highest of any.
void Draw(benchmark::State& state, QualitySettingsType quality) {
    const Window surface(Window::Kind::Offscreen, PictureSize);
    LateGame late;
    WarmUp(late.game);
    GameQualityManager::Instance()->ChangeQualitySettings(quality);
    const Survey survey = SurveyViewpoints(late);

    while (state.KeepRunningBatch(FramesBetweenCalls)) {
        state.PauseTiming();
        TakeUp(survey.slowest, late);
        state.ResumeTiming();
        for (int frame = 0; frame < FramesBetweenCalls; ++frame) DrawWholeFrame(late.game);
        LateGame::SendGuardAway();
    }
    state.SetLabel(survey.slowest.name);
    state.counters["draws"] = survey.most.draws;
    state.counters["triangles"] = survey.most.triangles;
    late.RequireNoErrors();
}

void AsDraw(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->MeasureProcessCPUTime()->Iterations(FramesBetweenCalls)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Draw, Low, QualitySettingsType::Low)->Name("Frame/Draw/Low")->Apply(AsDraw);
BENCHMARK_CAPTURE(Draw, Medium, QualitySettingsType::Medium)->Name("Frame/Draw/Medium")->Apply(AsDraw);
BENCHMARK_CAPTURE(Draw, High, QualitySettingsType::High)->Name("Frame/Draw/High")->Apply(AsDraw);
BENCHMARK_CAPTURE(Draw, Ultra, QualitySettingsType::Ultra)->Name("Frame/Draw/Ultra")->Apply(AsDraw);

} // namespace
} // namespace underbunk
