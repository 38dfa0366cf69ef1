#include "support/EngineTest.h"

#include "app/types/Types.h"
#include "engine/io/Files.h"
#include "platform/posix/PosixFileSystem.h"

#include <algorithm>
#include <filesystem>

namespace underbunk {
namespace {

/// Finds in the shipped content what a test's own content folder lacks.
class LayeredContent final : public PosixFileSystem {
public:
    explicit LayeredContent(std::string ownFolder) : _ownFolder(std::move(ownFolder)) {}

    bool Exists(const std::string& path) override { return PosixFileSystem::Exists(Resolve(path)); }
    std::string Read(const std::string& path) override { return PosixFileSystem::Read(Resolve(path)); }
    std::vector<std::string> List(const std::string& folder) override { return PosixFileSystem::List(Resolve(folder)); }

private:
    std::string Resolve(const std::string& path) {
        const bool isShipped = path.starts_with(_ownFolder) && !PosixFileSystem::Exists(path);
        return isShipped ? ShippedContentFolder() + path.substr(_ownFolder.size()) : path;
    }

    std::string _ownFolder;
};

} // namespace

std::string ShippedContentFolder() {
    const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return buildFolder.parent_path().parent_path() / "content";
}

void EngineTest::Restart() {
    _engine.reset();
    _engine.emplace();
    log.Attach();
    Files::Mount(std::make_shared<LayeredContent>(_ownContent.Path()), _ownContent.Path(), dataFolder.Path());
    Engine::Provide<IDevice>(device);
    AddAllTypes();
}

Node& EngineTest::Build(std::string_view json) {
    const std::string path = fmt::format("built{}.json", ++_builtCount);
    WriteContent(path, json);
    return Template(path).Instantiate();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine.value().Step(Time::VirtualDeltaTime);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundHalfToEven(seconds / Time::VirtualDeltaTime)); }

} // namespace underbunk
