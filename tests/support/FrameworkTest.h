#pragma once

#include "engine/scene/TypeTable.h"
#include "support/GameTest.h"

#include <string>
#include <vector>

namespace underbunk {

/// The game with the framework's managers and nothing above them: no player, prison or interface.
class FrameworkTest : public GameTest {
protected:
    FrameworkTest();

    /// For the next start: adds the node that the JSON describes to the main scene.
    void AddNode(std::string_view json);
    /// For the next start: puts the node of that name last in the start-up list.
    void AddStartUpStep(const std::string& nodeName);
    /// For the next start: lays JSON over a node of the main scene.
    void Override(const std::string& nodeName, std::string_view json);
    /// Starts as Start does, with component types of the test's own.
    template <class... Types>
    void StartWithTypes() {
        game.Launch();
        TypeTable::Add<Types...>();
        game.RunUntilLoaded();
    }

private:
    void WriteScene() const { game.WriteContent("scenes/MainScene.json", ToJsonText(_scene)); }

    Json _scene;
};

} // namespace underbunk
