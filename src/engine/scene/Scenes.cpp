/*
 * Owns the roots of the loaded scenes and changes that list at one point of the frame. Load,
 * LoadAdditive and Unload put a closure into _changes; Step runs the queue in Phase::SceneChanges,
 * where the closures build, add or drop scenes. Changes that go through AtEndOfFrame report back
 * to their awaiter, whereas a failed Load goes to the Application. The static methods reach the
 * living Scenes through the Engine's state.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Application.h"
#include "engine/io/Content.h"
#include "engine/io/Settings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeBuilder.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {
namespace {

Scenes& LoadedScenes() { return Engine::State<Scenes>(); }

std::unique_ptr<Node> BuildScene(const std::string& name) {
    return NodeBuilder::BuildRoot(Content::Load<Blueprint>(fmt::format("scenes/{}.json", name)));
}

// An index outside the list fails at the setting: with three names, 0 to 2 pass, -1 and 3 do not.
std::string SceneName(int buildIndex) {
    const ContentValue setting = Settings::Value("scenes");
    const auto names = setting.As<std::vector<std::string>>();
    if (buildIndex < 0 || buildIndex >= std::ssize(names))
        setting.Fail(fmt::format("there is no scene {}", buildIndex));
    return names[static_cast<std::size_t>(buildIndex)];
}

} // namespace

Scenes::Scenes() {
    Add("", std::make_unique<Node>("Empty"));
    _survivors->RefreshActivity();
}

void Scenes::Load(const std::string& name) {
    // The name is copied, as the caller's string may be gone when the queue runs.
    LoadedScenes()._changes.emplace_back([name] {
        try {
            LoadedScenes().Replace(name);
        } catch (const std::exception& failure) {
            Application::Current().Fail(failure.what());
        }
    });
}

Task<> Scenes::LoadAdditive(int buildIndex) {
    return AtEndOfFrame([buildIndex] {
        const std::string name = SceneName(buildIndex);
        LoadedScenes().Add(name, BuildScene(name));
    });
}

Task<> Scenes::Unload(int buildIndex) {
    return AtEndOfFrame([buildIndex] {
        Scenes& self = LoadedScenes();
        // Backwards, so that an erased entry shifts none still to be visited. Index 0, the main
        // scene, is left alone.
        for (std::size_t index = self._scenes.size() - 1; index > 0; --index) {
            if (self._scenes[index].name == SceneName(buildIndex)) self.Drop(index);
        }
    });
}

bool Scenes::IsLoaded(int buildIndex) {
    return std::ranges::count(LoadedScenes()._scenes, SceneName(buildIndex), &Scene::name) > 0;
}

Node& Scenes::MainRoot() {
    const Scenes& self = LoadedScenes();
    // Once Shutdown has dropped the scenes, the survivors' root stands in for the main one.
    return self._scenes.empty() ? *self._survivors : *self._scenes.front().root;
}

Node& Scenes::SurvivorsRoot() { return *LoadedScenes()._survivors; }

std::vector<Ref<Node>> Scenes::Roots() {
    std::vector<Ref<Node>> roots;
    for (const Scene& scene : LoadedScenes()._scenes) roots.emplace_back(scene.root.get());
    roots.emplace_back(&SurvivorsRoot());
    return roots;
}

Node& Scenes::CreateNode(std::string name) { return MainRoot().CreateChild(std::move(name)); }

void Scenes::KeepAcrossLoads(Node& node) { node.SetParent(SurvivorsRoot()); }

Ref<Node> Scenes::Find(std::string_view path) {
    for (const Ref<Node>& root : Roots()) {
        if (const Ref<Node> found = root->Find(path)) return found;
    }
    return nullptr;
}

void Scenes::AnnounceFocus(bool hasFocus) {
    for (const Ref<Node>& root : Roots()) Lifecycle::AnnounceFocus(*root, hasFocus);
}

void Scenes::Step(Phase phase) {
    if (phase != Phase::SceneChanges) return;
    // The queue is emptied before it runs: a change may queue another, which would upset a loop
    // over _changes itself and so waits for the next such phase.
    for (const auto& change : std::exchange(_changes, {})) change();
}

void Scenes::Shutdown() {
    while (!_scenes.empty()) Drop(_scenes.size() - 1);
    _survivors->DestroyNow();
    // A fresh root keeps SurvivorsRoot and Roots usable afterwards.
    _survivors = std::make_unique<Node>("Survivors");
}

Task<> Scenes::AtEndOfFrame(std::function<void()> change) {
    // Set once the change has run, to what it threw or to null.
    const auto outcome = std::make_shared<std::optional<std::exception_ptr>>();
    // The closure shares the outcome, so it can still write there if the waiting coroutine is gone
    // by then.
    LoadedScenes()._changes.emplace_back([change = std::move(change), outcome] {
        try {
            change();
            outcome->emplace();
        } catch (const std::exception&) {
            *outcome = std::current_exception();
        }
    });
    // Asked for by a scene that is just waking, the change comes a whole frame later.
    co_await Until{[&] { return outcome->has_value(); }};
    if (const std::exception_ptr failure = outcome->value()) std::rethrow_exception(failure);
}

// Listed before it wakes, so that waking components find their scene through Roots.
void Scenes::Add(const std::string& name, std::unique_ptr<Node> root) {
    _scenes.push_back({name, std::move(root)});
    _scenes.back().root->RefreshActivity();
}

void Scenes::Replace(const std::string& name) {
    // Built first, so that a broken file leaves the old scene standing; it wakes once that is gone.
    std::unique_ptr<Node> root = BuildScene(name);
    while (!_scenes.empty()) Drop(_scenes.size() - 1);
    Add(name, std::move(root));
}

// Destroyed while still listed, so Roots includes it during the teardown; later scenes then move
// down by one index.
void Scenes::Drop(std::size_t index) {
    _scenes[index].root->DestroyNow();
    _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace underbunk
