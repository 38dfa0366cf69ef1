#pragma once

#include "engine/Scripting.h"
#include "engine/io/VirtualDevice.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeTable.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/driver/Driver.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>

namespace underbunk {

/// A living Engine with an empty scene, the shipped content, all types and a data folder of its own.
class EngineTest : public testing::Test, public Driver {
protected:
    EngineTest() { Restart(); }

    /// A new Engine on the same folders.
    void Restart();

    /// Adds a content file, or hides the shipped one, for this test.
    void WriteContent(const std::string& path, std::string_view text) const { _ownContent.Write(path, text); }
    /// Builds the node that the JSON describes in the main scene.
    Node& Build(std::string_view json);

    void RunSeconds(float seconds) { RunFor(Duration(seconds)); }

    LogRecorder log;
    TemporaryFolder dataFolder;
    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();

private:
    void StepFrame() override { _engine.value().Step(Time::VirtualDeltaTime); }

    TemporaryFolder _ownContent;
    int _builtCount = 0;
    std::optional<Engine> _engine;
};

} // namespace underbunk
