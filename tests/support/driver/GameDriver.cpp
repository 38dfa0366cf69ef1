/*
 * Starts, steps and ends the whole game within one process, while its folders and its virtual
 * device outlast each run. Launch ends a running game before it makes the next, so a driver has at
 * most one. Stepping or waiting for the load needs a launched game; without one, value() throws.
 */
#include "support/driver/GameDriver.h"

#include "core/startup/GameManager.h"
#include "engine/scene/Scenes.h"
#include "support/driver/LayeredContent.h"
#include "support/driver/OfflineHttp.h"

namespace underbunk {
namespace {

constexpr auto LongestLoad = 60s;
constexpr auto PreferencesFile = "Preferences.json";

bool IsLoaded() {
    const Ref<Node> overlay = Scenes::Find("LoadingCanvas");
    // An overlay that is missing and one that is inactive both count as gone.
    return IsGameInitialized() && !(overlay && overlay->IsActiveInHierarchy());
}

} // namespace

GameDriver::GameDriver() {
    options = {.contentFolder = _ownContent.Path(),
               .dataFolder = _dataFolder.Path(),
               .disk = std::make_shared<LayeredContent>(_ownContent.Path()),
               .device = device,
               .http = std::make_shared<OfflineHttp>()};
    _dataFolder.Write(PreferencesFile, R"({"ANALYTICS_CONSENT": 1, "ADVERTISEMENT_CONSENT": 1, "APPROPRIATE_AGE": 1})");
}

void GameDriver::ForgetConsent() const { PosixFileSystem().Remove(_dataFolder.Path() + "/" + PreferencesFile); }

void GameDriver::Start() {
    Launch();
    RunUntilLoaded();
}

void GameDriver::Start(const Save& save) {
    // Removed first, so that nothing of an earlier save is left beside the new one.
    PosixFileSystem().Remove(_dataFolder.Path() + "/Save");
    save.WriteTo(_dataFolder.Path());
    Start();
}

void GameDriver::Launch() {
    Kill();
    _game.emplace(options);
}

void GameDriver::RunUntilLoaded() {
    const Game& game = _game.value();
    // A failure ends the wait too, so its reason is thrown at once and not hidden behind a
    // timeout.
    RunUntil([&] { return IsLoaded() || !game.Failure().empty(); }, LongestLoad);
    if (!game.Failure().empty()) throw std::runtime_error("The game failed: " + game.Failure());
}

void GameDriver::Leave() {
    if (_game) _game->SetFocus(false);
    Kill();
}

void GameDriver::Kill() {
    if (!_game) return;
    // Read before the game is destroyed and then made the start of the next run, so that the wall
    // clock does not jump back.
    const std::int64_t now = device->MillisecondsSince1970();
    _game.reset();
    device->millisecondsAtStart = now;
}

void GameDriver::Restart() {
    Leave();
    Start();
}

void GameDriver::Resize(Vec2 size) {
    options.screen.size = size;
    // There is a current Screen to change only while a game runs; otherwise the option alone
    // carries the size to the next start.
    if (_game) Screen::Current().size = size;
}

void GameDriver::StepFrame() { _game.value().Step(Time::VirtualDeltaTime); }

} // namespace underbunk
