/*
 * Starts the engine for tests and keeps the folders and the device across restarts, so stored data
 * outlives an engine.
 */
#include "support/EngineTest.h"

#include "app/types/Types.h"
#include "engine/io/Files.h"
#include "support/driver/LayeredContent.h"
#include "support/driver/OfflineHttp.h"

namespace underbunk {
void EngineTest::Restart() {
    _engine.reset();
    _engine.emplace();
    Log::AddSink(log.Sink());
    Files::Mount(std::make_shared<LayeredContent>(_ownContent.Path()), _ownContent.Path(), dataFolder.Path());
    Engine::Provide<IDevice>(device);
    // A test that needs a server must provide its own IHttp after each Restart, which puts this
    // one back.
    Engine::Provide<IHttp>(std::make_shared<OfflineHttp>());
    AddAllTypes();
}

Node& EngineTest::Build(std::string_view json) {
    const std::string path = fmt::format("built{}.json", ++_builtCount);
    WriteContent(path, json);
    return Template(path).Instantiate();
}

} // namespace underbunk
