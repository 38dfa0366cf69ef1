// The web build has no main loop of its own: the page calls these functions.

#include "app/game/Game.h"
#include "app/web/Inspection.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Application.h"
#include "engine/render/Renderer.h"
#include "platform/sound/SoundDevice.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebHttp.h"

#include <emscripten.h>

namespace underbunk {
namespace {

const auto disk = std::make_shared<WebFileSystem>();
std::optional<SoundDevice> sound;
std::optional<Game> game;
/// The last text handed to the page, which copies it at once.
std::string answer;

void LogToConsole(LogLevel level, std::string_view message) {
    PageLog(static_cast<int>(level), Log::ForTerminal(message, false).c_str());
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void RestoreFile(const char* path, const char* bytes, std::size_t size, const char* writeTime) {
    disk->Restore(path, {bytes, size}, std::stoll(writeTime));
}

/// Returns why the game cannot start, or the empty text.
EMSCRIPTEN_KEEPALIVE const char* StartGame(const char* content, std::size_t size, const char* language,
                                           const char* country, std::uint32_t seed) {
    try {
        disk->Unpack({content, size});
        OpenCanvas();
        game.emplace(GameOptions{.contentFolder = "/content",
                                 .dataFolder = "/data",
                                 .seed = seed,
                                 .disk = disk,
                                 .device = std::make_shared<WebDevice>(language, country),
                                 .http = std::make_shared<WebHttp>(),
                                 .log = LogToConsole});
        Renderer::SetDrawing(true);
    } catch (const std::exception& failure) {
        answer = failure.what();
    }
    return answer.c_str();
}

/// For every touch and key press: a browser allows sound only then.
EMSCRIPTEN_KEEPALIVE void AllowSound() {
    if (!sound && sound.emplace().IsOpen()) AudioSystem::Current().MakeAudible();
    PageResumeSound();
}

EMSCRIPTEN_KEEPALIVE void StepGame(float seconds) { game.value().Step(seconds); }

/// The page may stop stepping the game once it has no focus.
EMSCRIPTEN_KEEPALIVE void SetFocus(bool hasFocus) {
    game.value().SetFocus(hasFocus);
    if (!hasFocus) AudioSystem::Current().Pause();
}

EMSCRIPTEN_KEEPALIVE int TargetFrameRate() { return Application::Current().targetFrameRate; }

EMSCRIPTEN_KEEPALIVE const char* InspectNode(const char* path) {
    answer = ToJsonText(Inspect(path));
    return answer.c_str();
}
}

} // namespace underbunk
