/*
 * Puts an engine together from GameOptions and steps it. Files, device, network and worker are
 * handed over before the first scene is asked for, so that they are in place when it loads. A
 * failure to load does not leave the constructor: it is kept in Application, where the program
 * finds it through Failure.
 */
#include "app/game/Game.h"

#include "app/types/Types.h"
#include "engine/base/Application.h"
#include "engine/base/Random.h"
#include "engine/gui/text/Label.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace underbunk {
namespace {

std::string FirstSceneName() {
    const ContentValue setting = Settings::Value("scenes");
    const auto names = setting.As<std::vector<std::string>>();
    // Has to come before front(), which is undefined for an empty list.
    if (names.empty()) setting.Fail("there is no scene to start with");
    return names.front();
}

void ShowFailure(const std::string& failure) {
    Template("templates/StartFailure.json").Instantiate().Find("FailureText")->GetComponent<Label>()->SetText(failure);
}

} // namespace

Game::Game(const GameOptions& options) {
    if (options.log) Log::AddSink(options.log);
    Files::Mount(options.disk, options.contentFolder, options.dataFolder);
    Engine::Provide(options.device);
    Engine::Provide(options.http);
    Engine::Provide(options.worker);
    Screen::Current() = options.screen;
    Random::Seed(options.seed);
    AddAllTypes();

    try {
        Settings::Overlay(options.settings);
        Scenes::Load(FirstSceneName());
    } catch (const std::exception& failure) {
        Application::Current().Fail(failure.what());
    }
}

void Game::Step(float seconds) {
    _engine.Step(seconds);
    // A scene shows its own failures; this is for when the first one did not come up.
    if (std::exchange(_isFirstFrame, false) && !Failure().empty() && Scenes::MainRoot().ChildCount() == 0) {
        // The exchange stands first in the condition and clears the flag whatever the other tests
        // say, so this is tried after the first step only.
        LogFailureOf([this] { ShowFailure(Failure()); });
    }
}

void Game::SetFocus(bool hasFocus) {
    // The window's loop calls this every frame; only a change gets past this line.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) InputFeed::ReleaseAll();
    Scenes::AnnounceFocus(hasFocus);
}

const std::string& Game::Failure() const { return Application::Current().failure; }

} // namespace underbunk
