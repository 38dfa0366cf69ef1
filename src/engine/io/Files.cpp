/*
 * Gives access to the mounted disk and replaces files whole, on the worker where there is one. At
 * most one replacement is under way, and its stored action doubles as the mark that it is. Disk
 * and ReplaceSoon finish it before they go on.
 */
#include "engine/io/Files.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/IWorker.h"

#include <utility>

namespace underbunk {
namespace {

struct MountedDisk {
    std::shared_ptr<IFileSystem> disk;
    std::string contentFolder;
    std::string dataFolder;
};

const EngineLocal<MountedDisk> mounted;

/// Tells how the worker's replacement went in the first frame after it has ended.
struct ReplacementUnderWay final : System {
    void Step(Phase phase) override {
        // Waits for the worker to be idle, so that finishing does not hold up the frame.
        if (phase == Phase::Completions && whenReplaced && !Engine::Find<IWorker>()->IsBusy()) Files::FinishReplacing();
    }
    void Shutdown() override { Files::FinishReplacing(); }

    std::function<void()> whenReplaced; ///< Empty while there is none.
};

// The bytes are synced under another name before the move, so a power cut leaves either the old
// file or the new one. Syncing the folder last makes the move itself endure. The path needs a
// folder part: "data/a.json" gives "data".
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

void Files::ReplaceSoon(const std::string& path, std::string bytes, std::optional<FileTime> writeTime,
                        std::function<void()> whenReplaced) {
    IWorker* worker = Engine::Find<IWorker>();
    if (!worker) {
        Replace(path, bytes, writeTime);
        whenReplaced();
        return;
    }
    // The earlier action must have run before the next line overwrites it, and the worker takes
    // one job at a time.
    FinishReplacing();
    Engine::State<ReplacementUnderWay>().whenReplaced = std::move(whenReplaced);
    // The job owns its bytes and a share of the disk, so it needs nothing from the Engine.
    worker->Start([=, disk = mounted->disk, bytes = std::move(bytes)] { ReplaceOn(*disk, path, bytes, writeTime); });
}

void Files::FinishReplacing() {
    // Taken out first, so that an action which calls Disk finds nothing under way and does not
    // come back here.
    const auto whenReplaced = std::exchange(Engine::State<ReplacementUnderWay>().whenReplaced, nullptr);
    if (!whenReplaced) return;
    LogFailureOf([&] {
        // Throws what the job threw, which skips the action.
        Engine::Find<IWorker>()->Finish();
        whenReplaced();
    });
}

} // namespace underbunk
