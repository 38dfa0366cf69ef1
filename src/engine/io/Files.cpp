#include "engine/io/Files.h"

#include "engine/base/Engine.h"

namespace underbunk {
namespace {

struct MountedDisk {
    std::shared_ptr<IFileSystem> disk;
    std::string contentFolder;
    std::string dataFolder;
};

const EngineLocal<MountedDisk> mounted;

} // namespace

void Files::Mount(std::shared_ptr<IFileSystem> disk, std::string contentFolder, std::string dataFolder) {
    *mounted = {std::move(disk), std::move(contentFolder), std::move(dataFolder)};
}

IFileSystem& Files::Disk() { return *mounted->disk; }

const std::string& Files::ContentFolder() { return mounted->contentFolder; }

const std::string& Files::DataFolder() { return mounted->dataFolder; }

void Files::Replace(const std::string& path, std::string_view bytes, std::optional<FileTime> writeTime) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string sibling = path + ".new";
    IFileSystem& disk = Disk();
    disk.CreateFolders(folder);
    disk.Write(sibling, bytes);
    if (writeTime) disk.SetWriteTime(sibling, *writeTime);
    disk.Sync(sibling);
    disk.Move(sibling, path);
    disk.Sync(folder);
}

} // namespace underbunk
