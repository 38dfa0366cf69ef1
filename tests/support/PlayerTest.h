#pragma once

#include "engine/gui/text/Label.h"
#include "engine/scene/TypeTable.h"
#include "player/PlayerManager.h"
#include "player/interaction/BaseInteractableObject.h"
#include "support/GameTest.h"

namespace underbunk {

/// A usable object that keeps a list of what was done with it. "Dismantle" must be held.
struct TestCrate final : BaseInteractableObject {
    static constexpr float HoldTime = 1.5f;

    bool CanBeInteracted() const override { return isUsable; }
    float GetInteractionActionTime(InteractionActionType action) const override {
        return action == InteractionActionType::Dismantle ? HoldTime : 0;
    }
    void Interact(InteractionActionType action) override {
        BaseInteractableObject::Interact(action);
        done.push_back(action);
        EndInteraction(false);
    }

    bool isUsable = true;
    std::vector<InteractionActionType> done;
};

/// The game after its tutorial, for tests of the player himself and of what his screen shows.
class PlayerTest : public GameTest {
protected:
    /// In plain view and within reach of the spawn point.
    static constexpr Vec3 Ahead{0.3f, 1.6f, -0.5f};
    static constexpr Vec3 AheadRight{1.0f, 1.6f, -0.5f};

    void Start(const Save& save = Save::AfterTutorial()) {
        game.Start(save);
        TypeTable::Add<TestCrate>();
    }

    /// A small crate that floats at the position and offers the records of that name.
    TestCrate& PlaceCrate(Vec3 position, const std::vector<std::string>& actions) {
        const std::string path = fmt::format("Crate{}.json", ++_crateCount);
        const Json crate{{"interactionActions", actions}, {"interactableObjectNameKey", "object_energy_drink"}};
        const Json components{{"TestCrate", crate}, {"BoxCollider", {{"size", 0.3f}}}};
        game.WriteContent(path, Json{{"name", "Crate"}, {"components", components}}.dump());
        return *Template(path).Instantiate(nullptr, Pose{position, {}}).GetComponent<TestCrate>();
    }

    static PlayerManager& Manager() { return *PlayerManager::Instance(); }
    static Node& NodeAt(std::string_view path) { return *Scenes::Find(path); }
    static std::string TextOf(std::string_view path) { return NodeAt(path).GetComponent<Label>()->Text(); }

private:
    int _crateCount = 0;
};

} // namespace underbunk
