/*
 * Lists and reads the fuzz inputs straight from the disk, without the mounts of Files. The path
 * climbs one level from the shipped content, so that folder and tests must share a parent.
 */
#pragma once

#include "platform/desktop/Process.h"
#include "platform/posix/PosixFileSystem.h"

#include <fmt/format.h>

/// The inputs under tests/safety/corpus, by fuzz target.
namespace underbunk::Corpus {

inline std::string FolderOf(std::string_view target) {
    return fmt::format("{}/../tests/safety/corpus/{}", Process::ShippedContentFolder(), target);
}

inline std::vector<std::string> NamesIn(std::string_view target) { return PosixFileSystem().List(FolderOf(target)); }

inline std::string Read(std::string_view target, const std::string& name) {
    return PosixFileSystem().Read(FolderOf(target) + "/" + name);
}

} // namespace underbunk::Corpus
