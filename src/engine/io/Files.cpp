#include "engine/io/Files.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/IWorker.h"

namespace underbunk {
namespace {

struct MountedDisk {
    std::shared_ptr<IFileSystem> disk;
    std::string contentFolder;
    std::string dataFolder;
};

const EngineLocal<MountedDisk> mounted;

void ReplaceOn(IFileSystem& disk, const std::string& path, std::string_view bytes, std::optional<FileTime> writeTime) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string sibling = path + ".new";
    disk.CreateFolders(folder);
    disk.Write(sibling, bytes);
    if (writeTime) disk.SetWriteTime(sibling, *writeTime);
    disk.Sync(sibling);
    disk.Move(sibling, path);
    disk.Sync(folder);
}

} // namespace

void Files::Mount(std::shared_ptr<IFileSystem> disk, std::string contentFolder, std::string dataFolder) {
    *mounted = {std::move(disk), std::move(contentFolder), std::move(dataFolder)};
}

IFileSystem& Files::Disk() {
    FinishReplacing();
    return *mounted->disk;
}

const std::string& Files::ContentFolder() { return mounted->contentFolder; }

const std::string& Files::DataFolder() { return mounted->dataFolder; }

void Files::Replace(const std::string& path, std::string_view bytes, std::optional<FileTime> writeTime) {
    ReplaceOn(Disk(), path, bytes, writeTime);
}

void Files::ReplaceSoon(const std::string& path, std::string bytes, std::optional<FileTime> writeTime) {
    IWorker* worker = Engine::Find<IWorker>();
    if (!worker) return Replace(path, bytes, writeTime);
    FinishReplacing();
    worker->Start([=, disk = mounted->disk, bytes = std::move(bytes)] { ReplaceOn(*disk, path, bytes, writeTime); });
}

void Files::FinishReplacing() {
    if (IWorker* worker = Engine::Find<IWorker>()) LogFailureOf([worker] { worker->Finish(); });
}

} // namespace underbunk
