/*
 * Runs the game from its switches to its exit code, in one of two loops. PlayUnseen steps in
 * virtual time without waiting between frames, while PlayInWindow is paced by a clock and follows
 * the window's visibility and focus. Both build the Game from OptionsFrom, go on until IsOver or a
 * reason of their own, and finish through Leave. Exceptions that get out of either are printed by
 * RunProgram and become a failing exit code.
 */
#include "app/desktop/Program.h"

#include "app/game/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/io/VirtualDevice.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/FrameClock.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/ThreadWorker.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/sound/SoundDevice.h"

#include <cstdlib>
#include <filesystem>
#include <random>

namespace underbunk {
namespace {

constexpr const char* IconPath = "interface/icon.png";
/// How often a window that cannot be seen looks whether it can again.
constexpr int IdleFrameRate = 10;

Json ReadSettingsOverlay(const std::string& path) {
    Json settings;
    try {
        settings = ParseJson(PosixFileSystem().Read(path));
    } catch (const std::exception& failure) {
        // Thrown anew with the switch and the path in front, as the reason alone would not tell
        // which file is meant.
        throw std::runtime_error("--settings " + path + ": " + failure.what());
    }
    if (!settings.is_object()) throw std::runtime_error("--settings " + path + ": an object is expected");
    return settings;
}

GameOptions OptionsFrom(const CommandLine& line) {
    using std::filesystem::absolute;
    GameOptions options{
        .disk = std::make_shared<PosixFileSystem>(), .http = std::make_shared<CurlHttp>(), .log = Process::Print};
    options.contentFolder = absolute(line.contentFolder.empty() ? Process::ShippedContentFolder() : line.contentFolder);
    options.dataFolder = absolute(line.dataFolder.empty() ? Process::UserDataFolder() : line.dataFolder);
    if (!line.settingsFile.empty()) options.settings = ReadSettingsOverlay(line.settingsFile);
    options.screen.size = line.size;
    // Without --seed a scripted run takes 0, so that two such runs are alike, while a run for a
    // player draws a new seed.
    options.seed = line.seed.value_or(line.IsScripted() ? 0 : std::random_device()());
    // A scripted run is left without a worker, which GameOptions allows.
    if (line.IsScripted()) {
        options.device = std::make_shared<VirtualDevice>();
    } else {
        options.device = std::make_shared<DesktopDevice>(options.contentFolder);
        options.worker = std::make_shared<ThreadWorker>();
    }
    return options;
}

bool IsOver(const CommandLine& line) {
    return Process::IsAskedToLeave() || (line.frames && Time::FrameCount() >= *line.frames);
}

int Leave(Game& game) {
    // Both loops have to end here, as losing focus is the game's chance to save.
    game.SetFocus(false);
    return game.Failure().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PlayUnseen(const CommandLine& line) {
    // Stands before the game, so that the surface exists when the game is built and is still there
    // when it is destroyed.
    std::optional<Window> surface;
    if (!line.screenshotFile.empty()) surface.emplace(Window::Kind::Offscreen, line.size);

    Game game(OptionsFrom(line));
    // A failure ends the run at once unless a picture is wanted; then it goes on to its last
    // frame, and the picture can show the failure.
    while (!IsOver(line) && (game.Failure().empty() || surface)) {
        // With 600 frames, drawing is on only for the step that begins with 599 counted. The
        // frames before are not drawn.
        const bool isPictured = surface && Time::FrameCount() + 1 == line.frames;
        Renderer::SetDrawing(isPictured);
        game.Step(Time::VirtualDeltaTime);
    }
    const int exitCode = Leave(game);
    // Drawing is still on only if the loop got to the pictured frame. A run asked to leave sooner
    // writes no picture.
    if (Renderer::IsDrawing()) Files::Disk().Write(line.screenshotFile, Renderer::ReadFrame().ToPng());
    return exitCode;
}

void ShowFrame(Game& game, Window& window, float seconds) {
    window.FitScreen();
    game.Step(seconds);
    window.Present();
    window.SetCursorLocked(Application::Current().isCursorLocked);
    // The last resort, for when the content lacks even the font to say it with.
    if (!game.Failure().empty()) window.SetTitle(game.Failure());
}

int PlayInWindow(const CommandLine& line) {
    Window window(Window::Kind::OnDisplay, line.size);
    SoundDevice sound;
    Game game(OptionsFrom(line));
    Renderer::SetDrawing(true);
    if (sound.IsOpen()) AudioSystem::Current().MakeAudible();
    LogFailureOf([&] { window.SetIcon(Bitmap(IconPath)); });

    WindowEvents events;
    FrameClock clock;
    while (!IsOver(line) && !events.IsClosing()) {
        // A scripted run counts as shown even when its window is hidden. Otherwise its frames
        // would stand still and --frames would not be reached.
        const bool isShown = window.IsVisible() || line.IsScripted();
        const float seconds = clock.AwaitFrame(isShown ? Application::Current().targetFrameRate : IdleFrameRate);
        events.Poll();
        // Comes before the branch, so that a window just hidden takes the focus from the game,
        // which can then save before its steps stop.
        game.SetFocus(isShown && events.HasFocus());
        sound.SetAsleep(!isShown);
        if (isShown) {
            // The fixed step keeps a scripted run independent of how long its frames really took.
            ShowFrame(game, window, line.IsScripted() ? Time::VirtualDeltaTime : seconds);
        } else {
            AudioSystem::Current().Pause();
        }
    }
    return Leave(game);
}

} // namespace

int RunProgram(const CommandLine& commandLine) {
    try {
        Process::CatchRequestsToLeave();
        // A screenshot is taken offscreen, so --screenshot goes this way without --headless too.
        const bool isUnseen = commandLine.isHeadless || !commandLine.screenshotFile.empty();
        return isUnseen ? PlayUnseen(commandLine) : PlayInWindow(commandLine);
    } catch (const std::exception& failure) {
        Process::Print(LogLevel::Error, failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace underbunk
