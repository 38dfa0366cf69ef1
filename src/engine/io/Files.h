#pragma once

#include "engine/io/IFileSystem.h"

#include <functional>
#include <memory>

/// The player's files: saves, tunnel, preferences.
namespace underbunk::Files {

/// Gives the living Engine its disk, the folder of the game's content and that of the player's data.
void Mount(std::shared_ptr<IFileSystem> disk, std::string contentFolder, std::string dataFolder);

/// Waits for a ReplaceSoon that is under way, so that nothing overtakes it.
IFileSystem& Disk();
const std::string& ContentFolder();
const std::string& DataFolder();

/// Replaces the file whole or not at all, creating its folder when needed. With a time, the file
/// bears it from the moment it appears. Throws FileError.
void Replace(const std::string& path, std::string_view bytes, std::optional<FileTime> writeTime = std::nullopt);
/// Replace, but where there is an IWorker the frame does not wait for the disk. A failure is then not thrown
/// here, but logged once it is known. The action runs only when the file is on the disk.
void ReplaceSoon(
    const std::string& path, std::string bytes, std::optional<FileTime> writeTime = std::nullopt,
    std::function<void()> whenReplaced = [] {});
/// Returns once the last ReplaceSoon is on the disk, or has failed.
void FinishReplacing();

} // namespace underbunk::Files
