#pragma once

#include "engine/async/Task.h"
#include "engine/base/System.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace underbunk {

/// The loaded scenes: a main one, those added to it, and the nodes that survive a change. The scene
/// "Name" is content/scenes/Name.json; the setting "scenes" lists them by build index. Every change
/// waits for the end of the frame.
class Scenes final : public System {
public:
    Scenes();

    /// Replaces all loaded scenes. One that cannot be loaded is an Application failure.
    static void Load(const std::string& name);
    /// Throws ContentError to the awaiter.
    static Task<> LoadAdditive(int buildIndex);
    static Task<> Unload(int buildIndex);
    static bool IsLoaded(int buildIndex);

    static Node& MainRoot();
    /// The parent of the nodes that outlast a change of scene.
    static Node& SurvivorsRoot();
    /// The main scene, the added ones, then the survivors.
    static std::vector<Ref<Node>> Roots();

    /// A new node in the main scene.
    static Node& CreateNode(std::string name);
    static void KeepAcrossLoads(Node& node);

    /// The first node of that name or path in any scene, active or not.
    static Ref<Node> Find(std::string_view path);

    /// The first T in any scene. It searches: keep the result.
    template <class T>
    static Ref<T> FindComponent(bool includeInactive = false) {
        for (const Ref<Node>& root : Roots()) {
            if (const Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    /// Calls OnApplicationFocus on every active component, at once.
    static void AnnounceFocus(bool hasFocus);

    void Step(Phase phase) override;
    void Shutdown() override;

private:
    struct Scene {
        std::string name;
        std::unique_ptr<Node> root;
    };

    static Task<> AtEndOfFrame(std::function<void()> change);
    void Add(const std::string& name, std::unique_ptr<Node> root);
    void Replace(const std::string& name);
    void Drop(std::size_t index);

    std::vector<Scene> _scenes; ///< The main one first; never empty while the Engine runs.
    std::unique_ptr<Node> _survivors = std::make_unique<Node>("Survivors");
    std::vector<std::function<void()>> _changes;
};

} // namespace underbunk
